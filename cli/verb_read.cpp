// vormelctl read PORT [-o FILE]: the Read exchange with the tracker on PORT; the dump goes to
// FILE ("config.qcf" unless told), and the settings are printed as `vormelctl show` prints them.

#include "cli_output.h"
#include "terminal_progress.h"
#include "tracker_connection.h"
#include "verbs.h"

#include "config/decode_image.h"
#include "link/dump_file.h"
#include "link/tracker_session.h"

#include <cstdio>

namespace vormel::cli {

namespace {
constexpr const char* ReadUsage = "usage: vormelctl read PORT [-o FILE]\n";

int UsageError(const char* why) {
    std::fprintf(stderr, "vormelctl: %s\n%s", why, ReadUsage);
    return 2;
}
} // namespace

int RunRead(const TArgs& args) {
    std::string port;
    std::string output = DumpFileName;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" || args[i] == "--output") {
            if (i + 1 == args.size())
                return UsageError("-o needs a file name");
            output = args[++i];
        } else if (args[i] == "--help") {
            std::fputs(ReadUsage, stdout);
            return 0;
        } else if (port.empty() && !args[i].starts_with("-")) {
            port = args[i];
        } else {
            return UsageError(("unexpected argument '" + args[i] + "'").c_str());
        }
    }
    if (port.empty())
        return UsageError("missing PORT");

    TTrackerConnection tracker;
    TConfigImage image;
    TTerminalProgress progress("Reading");
    TSessionHooks hooks;
    hooks.Progress = progress.Callback();
    if (ReadTracker(tracker.Link(), port, image, hooks) == ESessionResult::NoTracker) {
        std::fputs("device not connected ?!?\n", stderr);
        return 3;
    }
    progress.End();

    const std::size_t size = std::size_t(tracker.Link().LastAddress()) + 1;
    try {
        SaveDump(output, image.Bytes().first(size));
    } catch (const EFileError& fileError) {
        std::fprintf(stderr, "vormelctl: %s: %s\n", output.c_str(), fileError.what());
        return 1;
    }
    PrintFields(stdout, DecodeImage(image));
    return 0;
}

} // namespace vormel::cli
