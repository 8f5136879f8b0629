/*
 * Finds the detail by the error's dynamic type, since std::exception offers no more than what().
 */
#include "app/error_detail.h"

#include "link/vacomm_error.h"
#include "store/file_error.h"

namespace vormel {

QString ErrorDetail(const std::exception& error) {
    // A pointer cast gives nullptr on a mismatch instead of throwing.
    if (const auto* serial = dynamic_cast<const EVaCommError*>(&error))
        return QString::fromStdString(serial->Detail());
    if (const auto* file = dynamic_cast<const EFileError*>(&error))
        return QString::fromStdString(file->Detail());
    return {};
}

} // namespace vormel
