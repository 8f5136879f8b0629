#include "dump_input.h"

#include "dump_file.h"

#include <cerrno>
#include <stdexcept>

namespace vormel {

std::vector<std::uint8_t> LoadDumpInput(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = LoadDump(path); // anything but a regular file is refused unopened
    } catch (const std::length_error&) {
        throw EFileError("holds more than 128 bytes, so no dump of the tracker's memory", EFBIG);
    }
    if (bytes.empty())
        throw EFileError("is empty, not a dump file", EINVAL);
    return bytes;
}

} // namespace vormel
