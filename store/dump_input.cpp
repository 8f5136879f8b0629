#include "dump_input.h"

#include "dump_file.h"

#include "config/request_refused.h"

#include <cerrno>

namespace vormel {

std::vector<std::uint8_t> LoadDumpInput(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = LoadDump(path); // anything but a regular file is refused unopened
    } catch (const ERequestRefused&) {
        throw EFileError("holds more than 128 bytes, so no dump of the tracker's memory", EFBIG);
    }
    if (bytes.empty())
        throw EFileError("is empty, not a dump file", EINVAL);
    return bytes;
}

} // namespace vormel
