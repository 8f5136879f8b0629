// vormelctl write PORT FILE: stores a dump file into the tracker on PORT, over the range the
// tracker reports. A file over 128 bytes is refused before the port is opened; one shorter
// than the tracker's range is refused after the hello, so that the tracker receives nothing
// but the hello and the end byte; a longer one stores its first bytes.

#include "terminal_progress.h"
#include "tracker_connection.h"
#include "verbs.h"

#include "link/dump_file.h"
#include "link/tracker_session.h"

#include <cstdio>
#include <stdexcept>

namespace vormel::cli {

namespace {
constexpr const char* WriteUsage = "usage: vormelctl write PORT FILE\n";

int UsageError(const char* why) {
    std::fprintf(stderr, "vormelctl: %s\n%s", why, WriteUsage);
    return 2;
}

std::string ShortDumpMessage(const std::string& path, std::size_t size, int lastAddress) {
    return path + " holds " + std::to_string(size) + " bytes, but the tracker's memory has " +
           std::to_string(lastAddress + 1) + " (addresses 0 to " + std::to_string(lastAddress) +
           "); nothing was stored";
}
} // namespace

int RunWrite(const TArgs& args) {
    std::vector<std::string> operands;
    for (const std::string& arg : args) {
        if (arg == "--help") {
            std::fputs(WriteUsage, stdout);
            return 0;
        }
        if (arg.starts_with("-") && arg != "-")
            return UsageError(("unknown option '" + arg + "'").c_str());
        operands.push_back(arg);
    }
    if (operands.size() != 2)
        return UsageError(operands.size() < 2 ? "missing PORT or FILE" : "too many arguments");
    const std::string& port = operands[0];
    const std::string& path = operands[1];

    std::vector<std::uint8_t> bytes;
    try {
        bytes = LoadDump(path);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vormelctl: %s: %s\n", path.c_str(), error.what());
        return 1;
    }
    TConfigImage image;
    for (std::size_t address = 0; address < bytes.size(); ++address)
        image.Set(address, bytes[address]);

    TTrackerConnection tracker;
    TTerminalProgress progress("Writing");
    TSessionHooks hooks;
    hooks.Progress = progress.Callback();
    hooks.BeforeStore = [&](std::uint8_t lastAddress) {
        if (bytes.size() < std::size_t(lastAddress) + 1)
            throw std::length_error(ShortDumpMessage(path, bytes.size(), lastAddress));
    };
    if (WriteTracker(tracker.Link(), port, image, hooks) == ESessionResult::NoTracker) {
        std::fputs("device not connected ?!?\n", stderr);
        return 3;
    }
    return 0;
}

} // namespace vormel::cli
