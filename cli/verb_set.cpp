// vormelctl set PORT Name=value ...: read, change, write, verify. The tracker is read (the dump
// and its backup kept as by `read`), the named members are changed and only their bytes
// replaced, the image is written over the tracker's range and read back for comparison. The
// members that changed are printed with their old and new values.

#include "cli_messages.h"
#include "cli_output.h"
#include "dump_image.h"
#include "field_assignments.h"
#include "tracker_transfers.h"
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
// Fields every number of which converts, so that encoding them with the assignments applied
// fails exactly on a named value that does not.
TConfigFields ConvertibleFields() {
    TConfigFields fields = StartFields();
    for (std::string* number :
         {&fields.BeaconInterval, &fields.BeaconTextInterval, &fields.LowSpeed, &fields.HighSpeed,
          &fields.SlowBeaconRate, &fields.FastBeaconRate})
        number->assign(1, '0');
    return fields;
}

std::vector<std::string> MemberNames(const std::vector<std::string>& assignments) {
    std::vector<std::string> names;
    for (const std::string& assignment : assignments)
        names.push_back(assignment.substr(0, assignment.find('=')));
    return names;
}
} // namespace

int RunSet(const TVerbArgs& args) {
    const std::string& port = args.Operands().front();
    const std::string output = args.Value("output").value_or(DumpFileName);
    const std::vector<std::string> assignments(args.Operands().begin() + 1, args.Operands().end());
    if (assignments.empty())
        return args.UsageError("nothing to set");
    const bool fast = !args.Flag("paced");
    // Every value is stored as the window stores it, which is all that --lenient asks.
    [[maybe_unused]] const bool lenient = args.Flag("lenient");

    // Every named value is checked before the port is opened.
    std::string error;
    TConfigFields probe = ConvertibleFields();
    if (!ApplyAssignments(assignments, probe, error))
        return args.UsageError(error);
    try {
        EncodeImage(probe);
    } catch (const EConvertError& convertError) {
        PrintMessage(Latin8ToUtf8(convertError.what()));
        return 1;
    }
    if (!OutputPlaceFits(output))
        return 1;

    TTrackerConnection tracker;
    TConfigImage before;
    if (const int code = ReadImage(tracker, port, before, fast); code != 0)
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
        PrintAbout(port,
                   "the tracker's settings do not encode: " + Latin8ToUtf8(convertError.what()));
        return 1;
    }

    if (const int code = WriteImage(tracker, port, after); code != 0)
        return code;
    if (const int code = VerifyImage(tracker, port, after); code != 0)
        return code;
    PrintMemberChanges(stdout, DiffImages(before, after).Members);
    return 0;
}

} // namespace vormel::cli
