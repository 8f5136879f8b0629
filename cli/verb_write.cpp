// vormelctl write [--verify] PORT FILE: stores a dump file into the tracker on PORT, over the
// range the tracker reports. A file over 128 bytes is refused before the port is opened; one
// shorter than the tracker's range is refused after the hello, so that the tracker receives
// nothing but the hello and the end byte; a longer one stores its first bytes. With --verify
// the range is read back and every address that differs is listed.

#include "dump_image.h"
#include "tracker_transfers.h"
#include "usage_error.h"
#include "verbs.h"

#include <cstdio>
#include <stdexcept>

namespace vormel::cli {

namespace {
constexpr const char* WriteUsage = "usage: vormelctl write [--verify] PORT FILE\n";

std::string ShortDumpMessage(const std::string& path, std::size_t size, int lastAddress) {
    return path + " holds " + std::to_string(size) + " bytes, but the tracker's memory has " +
           std::to_string(lastAddress + 1) + " (addresses 0 to " + std::to_string(lastAddress) +
           "); nothing was stored";
}
} // namespace

int RunWrite(const TArgs& args) {
    std::vector<std::string> operands;
    bool verify = false;
    for (const std::string& arg : args) {
        if (arg == "--help") {
            std::fputs(WriteUsage, stdout);
            return 0;
        }
        if (arg == "--verify") {
            verify = true;
            continue;
        }
        if (arg.starts_with("-") && arg != "-")
            return UsageError("unknown option '" + arg + "'", WriteUsage);
        operands.push_back(arg);
    }
    if (operands.size() != 2)
        return UsageError(operands.size() < 2 ? "missing PORT or FILE" : "too many arguments",
                          WriteUsage);
    const std::string& port = operands[0];
    const std::string& path = operands[1];

    std::size_t size = 0;
    TConfigImage image;
    try {
        image = LoadDumpImage(path, &size);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vormelctl: %s: %s\n", path.c_str(), error.what());
        return 1;
    }

    TTrackerConnection tracker;
    const auto refuseShortDump = [&](std::uint8_t lastAddress) {
        if (size < std::size_t(lastAddress) + 1)
            throw std::length_error(ShortDumpMessage(path, size, lastAddress));
    };
    if (const int code = WriteImage(tracker, port, image, refuseShortDump); code != 0)
        return code;
    return verify ? VerifyImage(tracker, port, image) : 0;
}

} // namespace vormel::cli
