#include "file_error.h"

#include "config/user_text.h"

#include <cerrno>

namespace vormel {

namespace {

std::string IoErrorMessage(int code) {
    return Fill(Tr("Store", "I/O error %1"), {std::to_string(code)});
}

} // namespace

std::string FileErrorMessage(int code) {
    switch (code) {
    case ENOENT:
        return Tr("Store", "File not found");
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return Tr("Store", "Invalid filename");
    case EMFILE:
    case ENFILE:
        return Tr("Store", "Too many open files");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: // a file cannot be made where a folder is, as on the tool's first platform
        return Tr("Store", "File access denied");
    case ENOSPC:
    case EDQUOT:
        return Tr("Store", "Disk full");
    case EFBIG: // a file-size limit (ulimit -f) reached, or the file system's largest file
        return Tr("Store", "File size limit reached");
    default:
        return IoErrorMessage(code);
    }
}

std::string FileErrorText(const EFileError& error) {
    return error.Detail().empty() ? error.what()
                                  : error.what() + std::string(": ") + error.Detail();
}

bool IsBareIoError(const EFileError& error) {
    // Code 0 has no system error behind it and never counts. Code 5 has no case above, so its
    // message "I/O error 5" matches, also with more text after it.
    return error.Code() != 0 &&
           std::string_view(error.what()).starts_with(IoErrorMessage(error.Code()));
}

void ThrowFileError(int code, std::string detail) {
    throw EFileError(FileErrorMessage(code), code, std::move(detail));
}

} // namespace vormel
