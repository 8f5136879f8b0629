// vormelctl check FILE | --port PORT [--paced]: warnings about settings that would put a bad
// frame on the air. With --port the tracker is read first, confirmed (its dump is not written;
// a backup is kept).

#include "check_report.h"
#include "dump_image.h"
#include "tracker_transfers.h"
#include "verbs.h"

#include <algorithm>
#include <cstdio>

namespace vormel::cli {

namespace {
constexpr const char* CheckUsage = "usage: vormelctl check FILE | --port PORT [--paced]\n";
}

int RunCheck(const TArgs& argsGiven) {
    TArgs args = argsGiven;
    const auto pacedFlag = std::find(args.begin(), args.end(), "--paced");
    const bool paced = pacedFlag != args.end();
    if (paced)
        args.erase(pacedFlag);
    const bool fromPort = args.size() == 2 && args[0] == "--port";
    if (!fromPort && (args.size() != 1 || args[0].starts_with("-"))) {
        std::fprintf(stderr, "vormelctl: %s", CheckUsage);
        return 2;
    }
    TConfigImage image;
    if (fromPort) {
        TTrackerConnection tracker;
        if (const int code = ReadImage(tracker, args[1], image, paced); code != 0)
            return code;
        KeepBackupOf(image, tracker.Link().LastAddress());
    } else {
        try {
            image = LoadDumpImage(args[0]);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "vormelctl: %s: %s\n", args[0].c_str(), error.what());
            return 1;
        }
    }
    return ReportChecks(stdout, CheckImage(image));
}

} // namespace vormel::cli
