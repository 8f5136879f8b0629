// vormelctl set [--fast|--paced] [--no-record] [--json] PORT [--from TEXT] Name=value ...: read,
// change, store, verify, all in one exchange with the tracker. The tracker is read, confirmed (the
// dump and its backup kept as by `read`); the named members are changed, a flag in its own bits
// only; only the addresses whose bytes change are stored (at the fixed pauses unless --fast asks
// for answer-paced stores), and those are read back, confirmed (each read the other way round,
// until two in a row agree), for comparison. Every setting whose stored value changed is printed
// with its old and new value, or that nothing changed; with --json one object says what changed,
// the addresses stored, the verification and the dump's path. A member beyond the tracker's range
// is refused before anything is stored, as is a set that cannot keep its record, unless
// --no-record is given.

#include "cli_messages.h"
#include "cli_output.h"
#include "dump_image.h"
#include "field_assignments.h"
#include "interrupted_write_notice.h"
#include "setting_change.h"
#include "settings_text.h"
#include "tracker_json.h"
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
    if (IsStandardOutput(output))
        return args.UsageError(Tr("Vormelctl", "-o takes a FILE here: the changes are printed "
                                               "on standard output"));
    const std::optional<std::string> from = args.Value("from");
    if (args.Operands().size() == 1 && !from)
        return args.UsageError(Tr("Vormelctl", "nothing to set"));
    const bool paced = args.Flag("paced"); // reply-paced reads are the default
    // A few stores at the fixed pauses cost little, and answer-paced ones would be read back
    // over the whole range: only --fast asks for them.
    const EStorePaceAsked stores =
        args.Flag("fast") ? EStorePaceAsked::Fast : EStorePaceAsked::Fixed;
    const bool lenient = args.Flag("lenient");
    const bool keepRecord = !args.Flag("no-record");
    const bool json = args.Flag("json");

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

    std::string again = "vormelctl set ";
    if (paced)
        again += "--paced ";
    // What the command was allowed is allowed the same command again: a value stored as its
    // nearest without --lenient, or a set without a record without --no-record, is refused.
    if (lenient)
        again += "--lenient ";
    if (!keepRecord)
        again += "--no-record ";
    again += ShellWord(port);

    TTrackerConnection tracker(args);
    // What to store is worked out on the confirmed read, the port still open; a refusal, or
    // nothing to change, stores nothing and leaves the exit status in `ended`.
    std::optional<int> ended;
    std::vector<TAssignment> named;
    TConfigImage after;
    TSetReport report{.DumpPath = output};
    const auto change = [&](const TConfigImage& before) -> TTrackerChange {
        const std::uint8_t lastAddress = tracker.Link().LastAddress();
        TBackupResult backup;
        const int code = KeepDump(output, before, lastAddress, port, &backup);
        report.BackupPath = backup.Kept ? backup.Path : std::string();
        if (code != 0) {
            ended = code;
            return {};
        }
        // A setting of the text that reads as the tracker holds it is left alone, as if it were
        // not named: its bytes stay as they are, and one beyond the tracker's range (shown as
        // empty or 0) does not refuse the command.
        TConfigFields fields = DecodeImage(before);
        named = WithOverrides(WhereDiffering(fromText, fields, given), given);
        const std::vector<std::string> members = MemberNames(named);
        if (const std::string beyond = MemberBeyondRange(members, lastAddress); !beyond.empty()) {
            PrintMessage(beyond);
            ended = 1;
            return {};
        }
        ApplyAssignments(named, fields);
        try {
            after = ChangedImage(before, fields, members);
        } catch (const EConvertError& convertError) {
            // A value the tracker holds, not one of the named ones: nothing has been stored.
            PrintAbout(port, Fill(Tr("Vormelctl", "the tracker's settings do not encode: %1: %2"),
                                  {convertError.Setting(), convertError.Message()}));
            ended = 1;
            return {};
        }
        const std::vector<std::uint8_t> changed = ChangedAddresses(before, after, lastAddress);
        if (changed.empty()) {
            if (json)
                std::fputs(SetJson({.Verification = "nothing stored",
                                    .DumpPath = output,
                                    .BackupPath = report.BackupPath})
                               .c_str(),
                           stdout);
            else
                std::puts(Tr("Vormelctl", "nothing changed: the tracker holds these values already")
                              .c_str());
            ended = 0;
            return {};
        }
        for (const TAssignment& assignment : named)
            again += " " + ShellWord(assignment.Text());
        report.Stored = changed;
        return {after, changed};
    };
    TConfigImage before, held;
    if (const int code =
            ChangeImage(tracker, port, before, held, change, again,
                        {.Pace = LinePace(paced), .Stores = stores, .KeepRecord = keepRecord});
        code != 0 || ended)
        return code != 0 ? code : *ended;
    const std::uint8_t lastAddress = tracker.Link().LastAddress();
    const int verified = ReportDifferences(port, after, held, lastAddress, again);
    report.Changes = DiffImages(before, held).Members;
    if (json) {
        // A tracker that holds something else is said so on standard output too, so that a
        // script reading the object alone does not take it for a success.
        report.Verification = verified == 0 ? "verified" : "differs";
        if (verified != 0) {
            report.DifferingMembers = DiffImages(after, held).Members;
            report.DifferingBytes = DifferingBytes(after, held, lastAddress);
        }
        std::fputs(SetJson(report).c_str(), stdout);
    }
    if (verified != 0)
        return verified;
    // A record of this image goes; one of another image stays, and is said to.
    EndRecordOfStoredImage(port, after, lastAddress, SayJournalWarning);
    if (json)
        return 0;
    const std::vector<TMemberChange>& changes = report.Changes;
    if (changes.empty())
        std::puts(Tr("Vormelctl", "nothing changed: the settings read the same as before").c_str());
    PrintMemberChanges(stdout, changes);
    return 0;
}

} // namespace vormel::cli
