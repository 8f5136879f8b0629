#include "app/error_text.h"

#include "link/vacomm_error.h"

namespace vormel {

QString ErrorText(const std::exception& error) {
    const auto* linkError = dynamic_cast<const EVaCommError*>(&error);
    // What is known beyond the message (how far a write got, what to do) on lines of its own.
    if (linkError && !linkError->Detail().empty())
        return QString::fromUtf8(error.what()) + QStringLiteral("\n\n") +
               QString::fromStdString(linkError->Detail());
    return QString::fromUtf8(error.what());
}

} // namespace vormel
