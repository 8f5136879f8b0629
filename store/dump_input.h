#pragma once
// A dump file to be read: a regular file of 1 to 128 bytes. Anything else is refused at once,
// and nothing is opened in a way that could block (a FIFO, a serial device).

#include "config/config_image.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vormel {

// The bytes of the dump at `path`, as LoadDump reads them. Throws EFileError (store/dump_file.h):
// the file message for a file that is missing, cannot be read or is no regular file ("File not
// found", "File access denied" with "a directory, not a dump file" beside it), and a message in
// words for one that is no dump ("is empty, not a dump file", "holds more than 128 bytes, so no
// dump of the tracker's memory").
std::vector<std::uint8_t> LoadDumpInput(const std::string& path);

// The dump at `path` as an image: its bytes from address 0 on, the addresses it does not hold
// read as 0, as after a short Read. Throws as LoadDumpInput does. `size`, when given, receives
// the number of bytes the file holds.
TConfigImage LoadDumpImage(const std::string& path, std::size_t* size = nullptr);

} // namespace vormel
