// vormelctl read [--paced] PORT [-o FILE]: a confirmed read of the tracker on PORT, reply-paced
// (--fast, the default) or at the window's fixed pauses (--paced); the dump goes to FILE
// ("config.qcf" unless told) with a backup beside the user's data, and the settings are
// printed as `vormelctl show` prints them. A read that is not confirmed leaves FILE as it was.

#include "cli_output.h"
#include "tracker_transfers.h"
#include "usage_error.h"
#include "verbs.h"

#include "config/decode_image.h"
#include "store/dump_file.h"

#include <cstdio>

namespace vormel::cli {

namespace {
constexpr const char* ReadUsage = "usage: vormelctl read [--paced|--fast] PORT [-o FILE]\n";
} // namespace

int RunRead(const TArgs& args) {
    std::string port;
    std::string output = DumpFileName;
    bool paced = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" || args[i] == "--output") {
            if (i + 1 == args.size())
                return UsageError("-o needs a file name", ReadUsage);
            output = args[++i];
        } else if (args[i] == "--fast" || args[i] == "--paced") {
            paced = args[i] == "--paced";
        } else if (args[i] == "--help") {
            std::fputs(ReadUsage, stdout);
            return 0;
        } else if (port.empty() && !args[i].starts_with("-")) {
            port = args[i];
        } else {
            return UsageError("unexpected argument '" + args[i] + "'", ReadUsage);
        }
    }
    if (port.empty())
        return UsageError("missing PORT", ReadUsage);

    TTrackerConnection tracker;
    TConfigImage image;
    if (const int code = ReadImage(tracker, port, image, paced); code != 0)
        return code;
    if (const int code = KeepDump(output, image, tracker.Link().LastAddress()); code != 0)
        return code;
    PrintFields(stdout, DecodeImage(image));
    return 0;
}

} // namespace vormel::cli
