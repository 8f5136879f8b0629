// vormelctl set [--paced] PORT Name=value ...: read, change, store, verify. The tracker is read,
// confirmed (the dump and its backup kept as by `read`); the named members are changed, a flag
// in its own bits only; only the addresses whose bytes change are stored, and the range is read
// back, confirmed, for comparison. Every setting whose stored value changed is printed with its
// old and new value, or that nothing changed. A member beyond the tracker's range is refused
// before anything is stored.

#include "field_assignments.h"
#include "setting_change.h"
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
#include <stdexcept>

namespace vormel::cli {

namespace {
constexpr const char* SetUsage =
    "usage: vormelctl set [--lenient] [--paced] PORT [-o FILE] Name=value ...\n";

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
    bool paced = false;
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
        } else if (args[i] == "--paced" || args[i] == "--fast") {
            paced = args[i] == "--paced";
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
    if (const int code = ReadImage(tracker, port, before, paced); code != 0)
        return code;
    const std::uint8_t lastAddress = tracker.Link().LastAddress();
    if (const int code = KeepDump(output, before, lastAddress); code != 0)
        return code;
    const std::vector<std::string> members = MemberNames(assignments);
    if (const std::string beyond = MemberBeyondRange(members, lastAddress); !beyond.empty()) {
        std::fprintf(stderr, "vormelctl: %s\n", beyond.c_str());
        return 1;
    }

    TConfigFields fields = DecodeImage(before);
    ApplyAssignments(assignments, fields, error);
    TConfigImage after;
    try {
        after = ChangedImage(before, fields, members);
    } catch (const EConvertError& convertError) {
        // A value the tracker holds, not one of the named ones: nothing has been stored.
        std::fprintf(stderr, "vormelctl: the tracker's settings do not encode: %s: %s\n",
                     convertError.Setting().c_str(), convertError.what());
        return 1;
    }
    const std::vector<std::uint8_t> changed = ChangedAddresses(before, after, lastAddress);
    if (changed.empty()) {
        std::puts("nothing changed: the tracker holds these values already");
        return 0;
    }

    // The range read is the range stored: a tracker that now reports another is not written.
    const auto sameRange = [&](std::uint8_t nowLast) {
        if (nowLast != lastAddress)
            throw std::length_error("the tracker now reports addresses 0 to " +
                                    std::to_string(nowLast) + ", not 0 to " +
                                    std::to_string(lastAddress) + " as read; nothing was stored");
    };
    if (const int code = StoreImage(tracker, port, after, changed, paced, sameRange); code != 0)
        return code;
    std::string again = "vormelctl set ";
    if (paced)
        again += "--paced ";
    again += ShellWord(port);
    for (const std::string& assignment : assignments)
        again += " " + ShellWord(assignment);
    TConfigImage held;
    if (const int code = VerifyImage(tracker, port, after, paced, again, &held); code != 0)
        return code;
    const std::vector<TMemberChange> changes = DiffImages(before, held).Members;
    if (changes.empty())
        std::puts("nothing changed: the settings read the same as before");
    for (const TMemberChange& change : changes)
        std::printf("%s: %s -> %s\n", change.Member.c_str(), Latin8ToUtf8(change.Old).c_str(),
                    Latin8ToUtf8(change.New).c_str());
    return 0;
}

} // namespace vormel::cli
