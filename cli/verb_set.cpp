// vormelctl set PORT Name=value ...: read, change, write, verify. The tracker is read (the dump
// and its backup kept as by `read`), the named members are changed and only their bytes
// replaced, the image is written over the tracker's range and read back for comparison. The
// members that changed are printed with their old and new values.

#include "field_assignments.h"
#include "tracker_transfers.h"
#include "usage_error.h"
#include "verbs.h"

#include "config/convert_error.h"
#include "config/decode_image.h"
#include "config/encode_image.h"
#include "config/image_diff.h"
#include "config/member_edit.h"
#include "config/text_codec.h"
#include "store/dump_file.h"

#include <cstdio>

namespace vormel::cli {

namespace {
constexpr const char* SetUsage = "usage: vormelctl set [--lenient] PORT [-o FILE] Name=value ...\n";

std::vector<std::string> MemberNames(const std::vector<std::string>& assignments) {
    std::vector<std::string> names;
    for (const std::string& assignment : assignments)
        names.push_back(assignment.substr(0, assignment.find('=')));
    return names;
}
} // namespace

int RunSet(const TArgs& args) {
    std::string port;
    std::string output = DumpFileName;
    bool lenient = false;
    std::vector<std::string> assignments;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help") {
            std::fputs(SetUsage, stdout);
            return 0;
        } else if (args[i] == "--lenient") {
            lenient = true;
        } else if (args[i] == "-o" || args[i] == "--output") {
            if (i + 1 == args.size())
                return UsageError("-o needs a file name", SetUsage);
            output = args[++i];
        } else if (port.empty()) {
            port = args[i];
        } else {
            assignments.push_back(args[i]);
        }
    }
    if (port.empty() || assignments.empty())
        return UsageError(port.empty() ? "missing PORT" : "nothing to set", SetUsage);

    // Every named value is checked before the port is opened.
    std::string error;
    TConfigFields probe;
    if (!ApplyAssignments(assignments, probe, error))
        return UsageError(error, SetUsage);
    if (const int code = CheckAssignedValues(assignments, lenient); code != 0)
        return code;

    TTrackerConnection tracker;
    TConfigImage before;
    if (const int code = ReadImage(tracker, port, before, true); code != 0)
        return code;
    if (const int code = KeepDump(output, before, tracker.Link().LastAddress()); code != 0)
        return code;

    TConfigFields fields = DecodeImage(before);
    ApplyAssignments(assignments, fields, error);
    TConfigImage after;
    try {
        after = ReplaceMembers(before, fields, MemberNames(assignments));
    } catch (const EConvertError& convertError) {
        // A value the tracker holds, not one of the named ones: nothing has been stored.
        std::fprintf(stderr, "vormelctl: the tracker's settings do not encode: %s: %s\n",
                     convertError.Setting().c_str(), convertError.what());
        return 1;
    }

    if (const int code = WriteImage(tracker, port, after); code != 0)
        return code;
    if (const int code = VerifyImage(tracker, port, after); code != 0)
        return code;
    for (const TMemberChange& change : DiffImages(before, after).Members)
        std::printf("%s: %s -> %s\n", change.Member.c_str(), Latin8ToUtf8(change.Old).c_str(),
                    Latin8ToUtf8(change.New).c_str());
    return 0;
}

} // namespace vormel::cli
