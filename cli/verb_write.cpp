// vormelctl write [--verify] PORT FILE: stores a dump file into the tracker on PORT, over the
// range the tracker reports. A file over 128 bytes is refused before the port is opened; one
// shorter than the tracker's range is refused after the hello, so that the tracker receives
// nothing but the hello and the end byte; a longer one stores its first bytes. With --verify
// the range is read back and every address that differs is listed.

#include "dump_image.h"
#include "tracker_transfers.h"
#include "verbs.h"

#include <cstdio>
#include <stdexcept>

namespace vormel::cli {

namespace {
std::string ShortDumpMessage(const std::string& path, std::size_t size, int lastAddress) {
    return path + " holds " + std::to_string(size) + " bytes, but the tracker's memory has " +
           std::to_string(lastAddress + 1) + " (addresses 0 to " + std::to_string(lastAddress) +
           "); nothing was stored";
}
} // namespace

int RunWrite(const TVerbArgs& args) {
    const std::string& port = args.Operands()[0];
    const std::string& path = args.Operands()[1];
    if (args.Flag("verify") && args.Flag("no-verify"))
        return args.UsageError("--verify or --no-verify, not both");
    const bool verify = args.Flag("verify");

    std::size_t size = 0;
    TConfigImage image;
    if (!LoadDumpImage(path, image, size))
        return 1;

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
