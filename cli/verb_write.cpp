// vormelctl write [--no-verify] [--paced] PORT FILE: stores a dump file into the tracker on PORT,
// over the range the tracker reports, then reads the range back (confirmed) and lists every
// setting and address that differs (--no-verify skips this; --verify, the default, is
// accepted). A file over 128 bytes is refused before the port is opened; one whose length is
// not the tracker's range, shorter or longer, is refused after the hello, so that the tracker
// receives nothing but the hello and the end byte. --paced reads back at the window's pauses.

#include "dump_image.h"
#include "tracker_transfers.h"
#include "usage_error.h"
#include "verbs.h"

#include <cstdio>
#include <stdexcept>

namespace vormel::cli {

namespace {
constexpr const char* WriteUsage = "usage: vormelctl write [--no-verify] [--paced] PORT FILE\n";

std::string DumpLengthMessage(const std::string& path, std::size_t size, int lastAddress) {
    return path + " holds " + std::to_string(size) + " bytes, but the tracker's memory has " +
           std::to_string(lastAddress + 1) + " (addresses 0 to " + std::to_string(lastAddress) +
           "); nothing was stored";
}
} // namespace

int RunWrite(const TArgs& args) {
    std::vector<std::string> operands;
    bool verify = true;
    bool paced = false;
    for (const std::string& arg : args) {
        if (arg == "--help") {
            std::fputs(WriteUsage, stdout);
            return 0;
        }
        if (arg == "--verify" || arg == "--no-verify") {
            verify = arg == "--verify";
            continue;
        }
        if (arg == "--paced") {
            paced = true;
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
    const auto refuseOtherLength = [&](std::uint8_t lastAddress) {
        if (size != std::size_t(lastAddress) + 1)
            throw std::length_error(DumpLengthMessage(path, size, lastAddress));
    };
    if (const int code = WriteImage(tracker, port, image, paced, refuseOtherLength); code != 0)
        return code;
    if (!verify)
        return 0;
    std::string again = "vormelctl write ";
    if (paced)
        again += "--paced ";
    return VerifyImage(tracker, port, image, paced,
                       again + ShellWord(port) + " " + ShellWord(path));
}

} // namespace vormel::cli
