// vormelctl check FILE... | --port PORT [--paced]: warnings about settings that would put a bad
// frame on the air. With --port the tracker is read first, confirmed (its dump is not written;
// a backup is kept).

#include "check_report.h"
#include "dump_image.h"
#include "several_files.h"
#include "tracker_transfers.h"
#include "verbs.h"

#include "config/config_checks.h"
#include "config/user_text.h"

#include <cstdio>

namespace vormel::cli {

int RunCheck(const TVerbArgs& args) {
    const std::optional<std::string> port = args.Value("port");
    if (port.has_value() == !args.Operands().empty())
        return args.UsageError(port ? Tr("Vormelctl", "FILE or --port PORT, not both")
                                    : Tr("Vormelctl", "missing FILE or --port PORT"));
    TConfigImage image;
    std::size_t addresses = 0;
    if (port) {
        TTrackerConnection tracker;
        // As cmp: a port that fails is trouble (2), apart from warnings; no tracker stays 3.
        if (const int code = ReadImage(tracker, *port, image, LinePace(args.Flag("paced")));
            code != 0)
            return code == 1 ? args.Verb().TroubleExit : code;
        KeepBackupOf(image, tracker.Link().LastAddress());
        addresses = std::size_t(tracker.Link().LastAddress()) + 1;
        return ReportChecks(stdout, CheckImage(image), args.Flag("json"), addresses);
    }
    const bool json = args.Flag("json");
    return ForEachFile(args.Operands(), json, [&](const std::string& path, std::FILE* out) {
        if (!LoadDumpImage(path, image, addresses))
            return args.Verb().TroubleExit;
        NoteShortDump(path, addresses);
        return ReportChecks(out, CheckImage(image), json, addresses);
    });
}

} // namespace vormel::cli
