// vormelctl preview FILE... | --port PORT: the frames the tracker sends with these settings,
// their airtime, the symbol by name, SmartBeaconing as a table, and check's warnings.

#include "cli_messages.h"
#include "dump_image.h"
#include "frame_sample_options.h"
#include "preview_report.h"
#include "tracker_transfers.h"
#include "verbs.h"

#include "config/number_rules.h"
#include "config/user_text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace vormel::cli {

namespace {

struct TLoaded {
    TConfigImage Image;
    // How many addresses the image covers, counted from 0: a port's last address of 255 gives 256.
    std::size_t Addresses = 0;
};

// The image on the port or in the file, or the exit code of why not.
int Load(const TVerbArgs& args, const std::string& file, TLoaded& loaded) {
    // With --port the file name is ignored. ReadImage's exit code is passed on unchanged, where
    // check turns a 1 into its own trouble code.
    if (const std::optional<std::string> port = args.Value("port")) {
        TTrackerConnection tracker(args);
        if (const int code = ReadImage(tracker, *port, loaded.Image, LinePace(args.Flag("paced")));
            code != 0)
            return code;
        KeepBackupOf(loaded.Image, tracker.Link().LastAddress(), *port);
        loaded.Addresses = std::size_t(tracker.Link().LastAddress()) + 1;
        return 0;
    }
    if (!LoadDumpImage(file, loaded.Image, loaded.Addresses))
        return 1;
    NoteShortDump(file, loaded.Addresses);
    return 0;
}

} // namespace

int RunPreview(const TVerbArgs& args) {
    const bool port = args.Value("port").has_value();
    // True when both a port and files are given, or neither; exactly one source gets past this.
    if (port == !args.Operands().empty())
        return args.UsageError(port ? Tr("Vormelctl", "FILE or --port PORT, not both")
                                    : Tr("Vormelctl", "missing FILE or --port PORT"));
    int code = 0;
    const std::optional<TFrameSamples> samples = FrameSamplesOf(args, code);
    if (!samples)
        return code;
    int trackers = 1;
    if (const std::optional<std::string> text = args.Value("trackers")) {
        const char* end = text->data() + text->size();
        // from_chars skips no blanks and stops at the first character that is no digit, so "3x"
        // leaves stop short of end and is refused. An empty or overflowing number comes back as an
        // error.
        const auto [stop, error] = std::from_chars(text->data(), end, trackers);
        if (error != std::errc() || stop != end || trackers < 1 || trackers > MostTrackers)
            return args.UsageError(Fill(Tr("Vormelctl", "--trackers takes a whole number from 1 "
                                                        "to %1"),
                                        {ToDecimal(MostTrackers)}));
    }
    PrintMessage(SamplesNote(*samples));

    const bool json = args.Flag("json");
    // A port stands as one empty name, so the loop below runs once for it.
    const std::vector<std::string> sources = port ? std::vector<std::string>{""} : args.Operands();
    const bool headed = sources.size() > 1;
    std::vector<std::string> objects;
    int worst = 0;
    bool printed = false;
    for (const std::string& file : sources) {
        TLoaded loaded;
        if (const int failed = Load(args, file, loaded); failed != 0) {
            // A source that fails does not end the run: the others are still previewed, and the
            // highest code is returned.
            worst = std::max(worst, failed);
            continue;
        }
        const TTrackerPreview preview = PreviewImage(loaded.Image, *samples, trackers);
        if (json) {
            objects.push_back(PreviewJson(preview, loaded.Addresses, headed ? file : ""));
            continue;
        }
        // The blank line depends on an earlier preview having been printed, not on position: if
        // the first file fails, the second's heading starts without one.
        if (headed)
            std::printf("%s%s:\n", printed ? "\n" : "", ShownName(file).c_str());
        PrintPreview(stdout, preview);
        printed = true;
    }
    // The form follows how many sources were named, not how many loaded: two files of which one
    // fails still give an array, of one object. If none loads, standard output stays empty.
    if (json && !objects.empty()) {
        if (!headed) {
            std::printf("%s\n", objects.front().c_str());
        } else {
            std::string joined;
            for (const std::string& object : objects)
                joined += (joined.empty() ? "[\n" : ",\n") + object;
            std::printf("%s\n]\n", joined.c_str());
        }
    }
    return worst;
}

} // namespace vormel::cli
