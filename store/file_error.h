#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace vormel {

// A file error with the user's message ("File access denied", "Disk full", ...). `Detail` says,
// where it is known, why: "a directory, not a regular file", "read-only", the folder that does
// not exist. It is shown beside the message, never in place of it.
class EFileError : public std::runtime_error {
  public:
    EFileError(const std::string& message, int code, std::string detail = {})
        : std::runtime_error(message), Code_(code), Detail_(std::move(detail)) {}
    int Code() const noexcept { return Code_; } // the system's errno, or 0 for a short write
    // Empty when nothing more is known than the message.
    const std::string& Detail() const noexcept { return Detail_; }

  private:
    int Code_;
    std::string Detail_;
};

// The message for a system error code: ENOENT "File not found", ENOTDIR/ENAMETOOLONG/ELOOP
// "Invalid filename", EMFILE/ENFILE "Too many open files", EACCES/EPERM/EROFS/EISDIR "File
// access denied", ENOSPC/EDQUOT "Disk full", anything else "I/O error <code>"; each in the
// user's language.
std::string FileErrorMessage(int errnoCode);

// The message followed by the detail, for a line of text: "File access denied: the file is
// read-only".
std::string FileErrorText(const EFileError& error);

// Whether the message of `error` is only "I/O error <code>" (perhaps with more after it), for a
// code without a message of its own: the system's words for the code then tell the user more.
// Compared with the message made for that code, so that it holds in every language.
bool IsBareIoError(const EFileError& error);

// The error for a system error code, with `detail` beside its message.
[[noreturn]] void ThrowFileError(int errnoCode, std::string detail = {});

} // namespace vormel
