#include "file_error.h"

#include <cerrno>

namespace vormel {

std::string FileErrorMessage(int code) {
    switch (code) {
    case ENOENT:
        return "File not found";
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: // a file cannot be made where a folder is, as on the tool's first platform
        return "File access denied";
    case ENOSPC:
    case EDQUOT:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(code);
    }
}

std::string FileErrorText(const EFileError& error) {
    return error.Detail().empty() ? error.what()
                                  : error.what() + std::string(": ") + error.Detail();
}

void ThrowFileError(int code, std::string detail) {
    throw EFileError(FileErrorMessage(code), code, std::move(detail));
}

} // namespace vormel
