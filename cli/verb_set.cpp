// vormelctl set [--paced] PORT [--from TEXT] Name=value ...: read, change, store, verify. The
// tracker is read, confirmed (the dump and its backup kept as by `read`); the named members are
// changed, a flag in its own bits only; only the addresses whose bytes change are stored, and the
// range is read back, confirmed, for comparison. Every setting whose stored value changed is
// printed with its old and new value, or that nothing changed. A member beyond the tracker's range
// is refused before anything is stored.

#include "cli_messages.h"
#include "cli_output.h"
#include "dump_image.h"
#include "field_assignments.h"
#include "interrupted_write_notice.h"
#include "setting_change.h"
#include "settings_text.h"
#include "tracker_transfers.h"
#include "verbs.h"

#include "config/convert_error.h"
#include "config/decode_image.h"
#include "config/encode_image.h"
#include "config/image_diff.h"
#include "config/member_edit.h"
#include "config/request_refused.h"
#include "config/text_codec.h"
#include "config/user_text.h"
#include "link/tracker_session.h"
#include "store/dump_file.h"
#include "store/interrupted_write.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace vormel::cli {

namespace {

std::vector<std::string> MemberNames(const std::vector<TAssignment>& assignments) {
    std::vector<std::string> names;
    for (const TAssignment& assignment : assignments)
        names.emplace_back(assignment.Field->Name);
    return names;
}
// The assignments of `text` that are not overridden by `given` and differ from what
// `fields` hold.
std::vector<TAssignment> WhereDiffering(const std::vector<TAssignment>& text,
                                        const TConfigFields& fields,
                                        const std::vector<TAssignment>& given) {
    std::vector<TAssignment> differing;
    for (const TAssignment& assignment : text) {
        TConfigFields changed = fields;
        ApplyAssignments({assignment}, changed);
        const bool overridden =
            std::any_of(given.begin(), given.end(),
                        [&](const TAssignment& later) { return later.Field == assignment.Field; });
        if (!overridden && !(changed == fields))
            differing.push_back(assignment);
    }
    return differing;
}

} // namespace

int RunSet(const TVerbArgs& args) {
    const std::string& port = args.Operands().front();
    const std::string output = args.Value("output").value_or(DumpFileName);
    const std::optional<std::string> from = args.Value("from");
    if (args.Operands().size() == 1 && !from)
        return args.UsageError(Tr("Vormelctl", "nothing to set"));
    const bool paced = args.Flag("paced"); // reply-paced (--fast) is the default
    const bool lenient = args.Flag("lenient");
    const bool keepRecord = !args.Flag("no-record");

    // Every named value is checked before the port is opened.
    std::vector<TAssignment> given, fromText;
    if (std::string error; !ParseAssignments(
            std::vector<std::string>(args.Operands().begin() + 1, args.Operands().end()), given,
            error))
        return args.UsageError(error);
    if (from && ReadSettingsFile(*from, fromText) != 0)
        return 1;
    const std::vector<TAssignment> assignments = WithOverrides(fromText, given);
    if (assignments.empty()) {
        PrintAbout(*from, Tr("Vormelctl", "holds no settings; nothing to set"));
        return 1;
    }
    if (const int code = CheckAssignedValues(assignments, lenient); code != 0)
        return code;
    if (!OutputPlaceFits(output))
        return 1;

    TTrackerConnection tracker;
    TConfigImage before;
    if (const int code = ReadImage(tracker, port, before, paced); code != 0)
        return code;
    const std::uint8_t lastAddress = tracker.Link().LastAddress();
    if (const int code = KeepDump(output, before, lastAddress); code != 0)
        return code;
    // A setting of the text that reads as the tracker holds it is left alone, as if it were
    // not named: its bytes stay as they are, and one beyond the tracker's range (shown as
    // empty or 0) does not refuse the command.
    TConfigFields fields = DecodeImage(before);
    const std::vector<TAssignment> named =
        WithOverrides(WhereDiffering(fromText, fields, given), given);
    const std::vector<std::string> members = MemberNames(named);
    if (const std::string beyond = MemberBeyondRange(members, lastAddress); !beyond.empty()) {
        PrintMessage(beyond);
        return 1;
    }
    ApplyAssignments(named, fields);
    TConfigImage after;
    try {
        after = ChangedImage(before, fields, members);
    } catch (const EConvertError& convertError) {
        // A value the tracker holds, not one of the named ones: nothing has been stored.
        PrintAbout(port, Fill(Tr("Vormelctl", "the tracker's settings do not encode: %1: %2"),
                              {convertError.Setting(), convertError.what()}));
        return 1;
    }
    const std::vector<std::uint8_t> changed = ChangedAddresses(before, after, lastAddress);
    if (changed.empty()) {
        std::puts(
            Tr("Vormelctl", "nothing changed: the tracker holds these values already").c_str());
        return 0;
    }

    // The range read is the range stored: a tracker that now reports another is not written.
    const auto sameRange = [&](std::uint8_t nowLast) {
        if (nowLast != lastAddress)
            throw ERequestRefused(Fill(Tr("Vormelctl", "the tracker now reports addresses 0 to %1, "
                                                       "not 0 to %2 as read; nothing was stored"),
                                       {std::to_string(nowLast), std::to_string(lastAddress)}));
    };
    if (const int code = StoreImage(tracker, port, after, changed, paced, sameRange, keepRecord);
        code != 0)
        return code;
    std::string again = "vormelctl set ";
    if (paced)
        again += "--paced ";
    again += ShellWord(port);
    for (const TAssignment& assignment : named)
        again += " " + ShellWord(assignment.Text());
    TConfigImage held;
    const std::vector<std::size_t> stored(changed.begin(), changed.end());
    if (const int code =
            VerifyImage(tracker, port, after, paced, again, AddressList(stored), &held);
        code != 0)
        return code;
    // A record of this image goes; one of another image stays, and is said to.
    EndRecordOfStoredImage(port, after, lastAddress, SayJournalWarning);
    const std::vector<TMemberChange> changes = DiffImages(before, held).Members;
    if (changes.empty())
        std::puts(Tr("Vormelctl", "nothing changed: the settings read the same as before").c_str());
    PrintMemberChanges(stdout, changes);
    return 0;
}

} // namespace vormel::cli
