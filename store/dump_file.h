#pragma once
// The dump file: the raw bytes of addresses 0..LastAddress, nothing else. Written to a
// temporary file in the same folder and renamed over the old one when complete, so that a
// failure leaves an earlier dump whole.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vormel {

// A file error with the user's message ("File access denied", "Disk full", ...).
class EFileError : public std::runtime_error {
  public:
    EFileError(const std::string& message, int code) : std::runtime_error(message), Code_(code) {}
    int Code() const noexcept { return Code_; } // the system's errno, or 0 for a short write

  private:
    int Code_;
};

inline constexpr const char* DumpFileName = "config.qcf";

// The message for a system error code: ENOENT "File not found", ENOTDIR/ENAMETOOLONG
// "Invalid filename", EMFILE/ENFILE "Too many open files", EACCES/EPERM/EROFS "File access
// denied", ENOSPC/EDQUOT "Disk full", anything else "I/O error <code>".
std::string FileErrorMessage(int errnoCode);

// Writes `bytes` to `path` atomically. A read-only existing file is not replaced (EACCES).
// Throws EFileError.
void SaveDump(const std::string& path, std::span<const std::uint8_t> bytes);

// Reads a dump of 0 to 128 bytes. Throws EFileError for a missing or unreadable file and
// std::length_error for a file over 128 bytes.
std::vector<std::uint8_t> LoadDump(const std::string& path);

} // namespace vormel
