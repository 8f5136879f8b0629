#include "app/error_text.h"

#include "config/convert_error.h"
#include "config/text_codec.h"

namespace vormel {

QString ErrorText(const std::exception& error) {
    if (dynamic_cast<const EConvertError*>(&error))
        return QString::fromStdString(Latin8ToUtf8(error.what()));
    return QString::fromUtf8(error.what());
}

} // namespace vormel
