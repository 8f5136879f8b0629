#include "app/error_detail.h"

#include "link/vacomm_error.h"

namespace vormel {

QString ErrorDetail(const std::exception& error) {
    if (const auto* serial = dynamic_cast<const EVaCommError*>(&error))
        return QString::fromStdString(serial->Detail());
    return {};
}

} // namespace vormel
