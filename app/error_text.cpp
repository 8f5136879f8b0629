/*
 * Decodes what() as UTF-8; malformed bytes become replacement characters.
 */
#include "app/error_text.h"

namespace vormel {

QString ErrorText(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

} // namespace vormel
