#include "dump_image.h"

#include "store/dump_file.h"

namespace vormel::cli {

TConfigImage LoadDumpImage(const std::string& path, std::size_t* size) {
    const std::vector<std::uint8_t> bytes = LoadDump(path);
    if (size != nullptr)
        *size = bytes.size();
    TConfigImage image;
    for (std::size_t address = 0; address < bytes.size(); ++address)
        image.Set(address, bytes[address]);
    return image;
}

} // namespace vormel::cli
