#pragma once
// The dump file: the raw bytes of addresses 0..LastAddress, nothing else. Written to a
// temporary file in the same folder and renamed over the old one when complete, so that a
// failure leaves an earlier dump whole.

#include "file_error.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vormel {

inline constexpr const char* DumpFileName = "config.qcf";

// Writes `bytes` to `path` atomically, after CheckOutputPlace(path): only a regular file is
// replaced, a read-only one is not (EACCES), and a symbolic link is followed so that the file
// it leads to is replaced and the link stays. The new file keeps the permissions of the one it
// replaces. Throws EFileError.
void SaveDump(const std::string& path, std::span<const std::uint8_t> bytes);

// Reads a dump of 0 to 128 bytes. Anything but a regular file (a device, a FIFO, a directory)
// is refused without being opened, so a swapped argument never blocks or touches a port.
// Throws EFileError for a missing, unreadable or irregular file and ERequestRefused for a
// file over 128 bytes.
std::vector<std::uint8_t> LoadDump(const std::string& path);

} // namespace vormel
