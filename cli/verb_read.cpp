// vormelctl read [--paced] PORT [-o FILE]: a confirmed read of the tracker on PORT, reply-paced
// (--fast, the default) or at the window's fixed pauses (--paced); the dump goes to FILE
// ("config.qcf" unless told; "-" for standard output, the dump alone) with a backup beside
// the user's data, and the settings are printed as `vormelctl show` prints them, or with --json
// as one object with the paths of the dump and its backup. A read that is not confirmed leaves
// FILE as it was. The dump's place is checked before the port is opened.

#include "cli_messages.h"
#include "cli_output.h"
#include "dump_image.h"
#include "tracker_json.h"
#include "tracker_transfers.h"
#include "verbs.h"

#include "config/decode_image.h"
#include "config/user_text.h"
#include "store/dump_file.h"

#include <cstdio>

namespace vormel::cli {

int RunRead(const TVerbArgs& args) {
    const std::string& port = args.Operands().front();
    const std::string output = args.Value("output").value_or(DumpFileName);
    const bool paced = args.Flag("paced"); // reply-paced (--fast) is the default
    const bool json = args.Flag("json");
    if (json && IsStandardOutput(output))
        return args.UsageError(Tr("Vormelctl", "--json and -o - would both write to standard "
                                               "output; name a FILE with -o"));
    if (!OutputPlaceFits(output))
        return 1;

    TTrackerConnection tracker(args);
    TConfigImage image;
    if (const int code = ReadImage(tracker, port, image, LinePace(paced)); code != 0)
        return code;
    TBackupResult backup;
    if (IsStandardOutput(output)) {
        // The dump alone on standard output, for a pipe; the backup is kept all the same.
        KeepBackupOf(image, tracker.Link().LastAddress(), port, &backup);
        PutDumpOnStandardOutput(image, std::size_t(tracker.Link().LastAddress()) + 1);
        std::fflush(stdout);
        SayWhereKept(Tr("Vormelctl", "the dump is on standard output"), backup);
        return 0;
    }
    if (const int code = KeepDump(output, image, tracker.Link().LastAddress(), port, &backup);
        code != 0)
        return code;
    if (json)
        std::fputs(
            ReadJson(DecodeImage(image), output, backup.Kept ? backup.Path : std::string()).c_str(),
            stdout);
    else
        PrintFields(stdout, DecodeImage(image));
    std::fflush(stdout);
    SayWhereKept(Fill(Tr("Vormelctl", "the dump is in %1"), {output}), backup);
    return 0;
}

} // namespace vormel::cli
