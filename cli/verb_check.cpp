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

namespace {

// The line that ends a check of several files: "30 files, no warnings".
std::string CheckVerdict(std::size_t files, std::size_t warnings, std::size_t warned,
                         std::size_t unchecked) {
    const auto number = [](std::size_t n) { return std::to_string(n); };
    std::string verdict =
        warnings == 0 ? Fill(Tr("Vormelctl", "%1 files, no warnings"), {number(files)})
        : warnings == 1
            ? Fill(Tr("Vormelctl", "%1 files, 1 warning in one of them"), {number(files)})
            : Fill(Tr("Vormelctl", "%1 files, %2 warnings in %3 of them"),
                   {number(files), number(warnings), number(warned)});
    if (unchecked > 0)
        verdict += Fill(Tr("Vormelctl", "; %1 not checked"), {number(unchecked)});
    return verdict;
}

} // namespace

int RunCheck(const TVerbArgs& args) {
    const std::optional<std::string> port = args.Value("port");
    if (port.has_value() == !args.Operands().empty())
        return args.UsageError(port ? Tr("Vormelctl", "FILE or --port PORT, not both")
                                    : Tr("Vormelctl", "missing FILE or --port PORT"));
    TConfigImage image;
    std::size_t addresses = 0;
    if (port) {
        TTrackerConnection tracker(args);
        // As cmp: a port that fails is trouble (2), apart from warnings; no tracker stays 3.
        if (const int code = ReadImage(tracker, *port, image, LinePace(args.Flag("paced")));
            code != 0)
            return code == 1 ? args.Verb().TroubleExit : code;
        KeepBackupOf(image, tracker.Link().LastAddress(), *port);
        addresses = std::size_t(tracker.Link().LastAddress()) + 1;
        return ReportChecks(stdout, CheckImage(image), args.Flag("json"), addresses);
    }
    const bool json = args.Flag("json");
    std::size_t warnings = 0, warned = 0, unchecked = 0;
    const int code =
        ForEachFile(args.Operands(), json, [&](const std::string& path, std::FILE* out) {
            if (!LoadDumpImage(path, image, addresses)) {
                ++unchecked;
                return args.Verb().TroubleExit;
            }
            NoteShortDump(path, addresses);
            const auto found = CheckImage(image);
            warnings += found.size();
            warned += found.empty() ? 0 : 1;
            return ReportChecks(out, found, json, addresses);
        });
    if (args.Operands().size() > 1 && !json)
        std::printf("\n%s\n",
                    CheckVerdict(args.Operands().size(), warnings, warned, unchecked).c_str());
    return code;
}

} // namespace vormel::cli
