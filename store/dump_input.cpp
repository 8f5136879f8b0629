/*
 * Loads a dump file as bytes or as an image, giving a file that is too long or empty an error in
 * words of its own. LoadDumpImage reads through LoadDumpInput, so both refuse the same files.
 */
#include "dump_input.h"

#include "dump_file.h"

#include "config/request_refused.h"
#include "config/user_text.h"

#include <cerrno>

namespace vormel {

std::vector<std::uint8_t> LoadDumpInput(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = LoadDump(path); // anything but a regular file is refused unopened
    } catch (const ERequestRefused&) {
        throw EFileError(
            Tr("Store", "holds more than 128 bytes, so no dump of the tracker's memory"), EFBIG);
    }
    if (bytes.empty())
        throw EFileError(Tr("Store", "is empty, not a dump file"), EINVAL);
    return bytes;
}

TConfigImage LoadDumpImage(const std::string& path, std::size_t* size) {
    const std::vector<std::uint8_t> bytes = LoadDumpInput(path);
    // Set only after the load has succeeded, so a throw leaves the caller's value alone.
    if (size != nullptr)
        *size = bytes.size();
    TConfigImage image;
    for (std::size_t address = 0; address < bytes.size(); ++address)
        image.Set(address, bytes[address]);
    return image;
}

} // namespace vormel
