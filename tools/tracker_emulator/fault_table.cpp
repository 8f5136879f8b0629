/*
 * Holds the faults as rows of one constant table, from which both the parser and the help text are
 * made. ParseFault splits NAME=VALUE, finds the row whose name and need for a value both fit, and
 * calls that row's Set function, which checks the value and writes it to the caller's
 * TTrackerFaults. FaultHelpText walks the same rows in table order, so a new row appears in --help
 * without further work. Calls of ParseFault add up: address sets grow, while most single values
 * are replaced by the later one.
 */
#include "tools/tracker_emulator/fault_table.h"

#include "tools/tracker_emulator/number_argument.h"

#include <limits>

namespace vormel {

namespace {

// The longest delay a fault takes, in ms.
constexpr std::uint64_t MaxDelayMs = 600'000;

// Names a number for ParseNumber's messages: "the delay" and "late-reply" give "the delay of
// late-reply".
std::string Of(std::string_view what, std::string_view name) {
    return std::string(what) + " of " + std::string(name);
}

// The member is a template argument, not a capture, so each instance is a plain function that fits
// the Set pointer. The value can be ignored because ParseFault lets none through to a row without
// an Argument.
template <bool TTrackerFaults::*Member>
void SetFlag(std::string_view, std::string_view, TTrackerFaults& faults) {
    faults.*Member = true;
}

// A fault at one address; given again with another address, at both.
template <std::set<std::uint8_t> TTrackerFaults::*Member>
void AddAddress(std::string_view name, std::string_view value, TTrackerFaults& faults) {
    (faults.*Member).insert(ParseAddress(value, name));
}

// An Argument left out stays empty, which marks a fault that takes no value. The lambdas below
// capture nothing, as they must to convert to the Set function pointer.
constexpr TFaultInfo Faults[] = {
    {.Name = "silent", .Help = "never answer anything", .Set = SetFlag<&TTrackerFaults::Silent>},
    {.Name = "silent-after-hello",
     .Help = "answer the hello, then nothing at all",
     .Set = SetFlag<&TTrackerFaults::SilentAfterHello>},
    {.Name = "extra-after-identity",
     .Argument = "N",
     .Help = "N extra bytes 0xEE right after the identity bytes (for extra\n"
             "bytes between the hello text and the identity: --hello ATX)",
     .Set =
         [](std::string_view name, std::string_view value, TTrackerFaults& faults) {
             // Starts at 1, since 0 is the member's default and means no extra bytes.
             faults.ExtraAfterIdentity = int(ParseNumber(value, 1, 255, Of("the count", name)));
         }},
    {.Name = "surplus",
     .Argument = "SEED",
     .Help = "about one answer in eight gets one more, random, byte; the same\n"
             "SEED gives the same bytes at the same places",
     .Set =
         [](std::string_view name, std::string_view value, TTrackerFaults& faults) {
             // The limit is the range of the 32-bit member. Seed 0 is a real seed: the optional
             // tells it from no seed at all.
             faults.SurplusSeed = static_cast<std::uint32_t>(ParseNumber(
                 value, 0, std::numeric_limits<std::uint32_t>::max(), Of("the seed", name)));
         }},
    {.Name = "no-identity",
     .Help = "the hello text without the three identity bytes",
     .Set = SetFlag<&TTrackerFaults::NoIdentity>},
    {.Name = "no-reply",
     .Argument = "N",
     .Help = "no answer to \"R\" for address N",
     .Set = AddAddress<&TTrackerFaults::NoReply>},
    {.Name = "late-reply",
     .Argument = "N:MS",
     .Help = "the answer to \"R\" for address N comes MS ms late",
     .Set =
         [](std::string_view name, std::string_view value, TTrackerFaults& faults) {
             // For "5:200" the colon is at 1, so the address is parsed from "5" and the delay from
             // "200". Both are parsed before the map is touched, so a bad delay leaves no entry
             // behind.
             const std::size_t colon = value.find(':');
             if (colon == std::string_view::npos)
                 throw EUsageError(std::string(name) + " takes ADDRESS:MS, not '" +
                                   std::string(value) + "'");
             const std::uint8_t address = ParseAddress(value.substr(0, colon), name);
             const auto ms =
                 ParseNumber(value.substr(colon + 1), 0, MaxDelayMs, Of("the delay", name));
             // Other addresses keep their delays; the same address given again takes the later
             // delay.
             faults.LateReply[address] = std::chrono::milliseconds(ms);
         }},
    {.Name = "stray-byte",
     .Argument = "N",
     .Help = "an extra byte 0xEE after the answer to \"R\" or \"W\" for address N",
     .Set = AddAddress<&TTrackerFaults::StrayByte>},
    {.Name = "unsteady",
     .Argument = "N",
     .Help = "the answer to \"R\" for address N is the byte held there and its\n"
             "inverse in turn",
     .Set = AddAddress<&TTrackerFaults::Unsteady>},
    {.Name = "lose-line-after",
     .Argument = "N",
     .Help = "serve N requests (\"!\", \"R\", \"W\", \"$\"), then close the line and\n"
             "exit 0",
     .Set =
         [](std::string_view name, std::string_view value, TTrackerFaults& faults) {
             // Tests whether a count is present, not its value, so an earlier 0 also counts as
             // given. With 0, main prints the device path and exits before the loop starts.
             if (faults.LoseLineAfter)
                 throw EUsageError(std::string(name) + " is given twice");
             faults.LoseLineAfter = ParseNumber(value, 0, std::numeric_limits<std::uint32_t>::max(),
                                                Of("the request count", name));
         }},
    {.Name = "ignore-store",
     .Argument = "N|all",
     .Help = "answer \"W\" for address N (or any) but do not store it",
     .Set =
         [](std::string_view name, std::string_view value, TTrackerFaults& faults) {
             // "all" has a flag of its own and leaves the set alone, so it may be combined with
             // single addresses in either order.
             if (value == "all")
                 faults.IgnoreEveryStore = true;
             else
                 faults.IgnoreStore.insert(ParseAddress(value, name));
         }},
    {.Name = "store-differs",
     .Argument = "N",
     .Help = "\"W\" for address N stores the value with its lowest bit flipped\n"
             "(and answers what it stored)",
     .Set = AddAddress<&TTrackerFaults::StoreDiffers>},
    {.Name = "late-store",
     .Argument = "MS",
     .Help = "every answer to \"W\" comes MS ms late",
     .Set =
         [](std::string_view name, std::string_view value, TTrackerFaults& faults) {
             faults.LateStore = std::chrono::milliseconds(
                 ParseNumber(value, 0, MaxDelayMs, Of("the delay", name)));
         }},
    {.Name = "deaf-after-store",
     .Argument = "MS",
     .Help = "answer \"W\" at once, then store for MS ms and lose every byte that\n"
             "comes meanwhile (the fixed pauses give a tracker 50 ms)",
     .Set =
         [](std::string_view name, std::string_view value, TTrackerFaults& faults) {
             // The smallest time is 1 ms, unlike late-store, which also takes 0, its member's
             // default.
             faults.DeafAfterStore =
                 std::chrono::milliseconds(ParseNumber(value, 1, MaxDelayMs, Of("the time", name)));
         }},
    {.Name = "identity-changes",
     .Help = "the first identity byte counts the hellos: 1, 2, 3, ...",
     .Set = SetFlag<&TTrackerFaults::IdentityChanges>},
    {.Name = "later-last-address",
     .Argument = "N",
     .Help = "from the second hello on, report N as the last address",
     .Set = [](std::string_view name, std::string_view value,
               TTrackerFaults& faults) { faults.LaterLastAddress = ParseAddress(value, name); }},
};

} // namespace

// The span refers to the constant array, which lives as long as the program, so callers may keep
// it.
std::span<const TFaultInfo> FaultTable() {
    return Faults;
}

void ParseFault(const std::string& faultText, TTrackerFaults& faults) {
    // Only the first "=" separates name and value; a later one stays in the value and is left to
    // the row to judge.
    const std::size_t equals = faultText.find('=');
    const std::string_view name = std::string_view(faultText).substr(0, equals);
    const bool hasValue = equals != std::string::npos;
    for (const TFaultInfo& fault : Faults) {
        // The comparison is true when the form is wrong: "silent=1" has a value but no Argument
        // (true and true), "no-reply" has an Argument but no value (false and false). Both are
        // passed over and end in the error below. "no-reply=" counts as having a value, an empty
        // one, and reaches the row's parser.
        if (fault.Name != name || fault.Argument.empty() == hasValue)
            continue;
        fault.Set(fault.Name,
                  hasValue ? std::string_view(faultText).substr(equals + 1) : std::string_view(),
                  faults);
        return;
    }
    throw EUsageError("unknown fault '" + faultText + "'");
}

std::string FaultHelpText() {
    // "      name=ARG        text": the text starts in the column after the widest usual
    // name; a wider one is followed by two blanks, and every further line starts there too.
    constexpr std::size_t Indent = 6;
    constexpr std::size_t TextColumn = 26;
    std::string text;
    for (const TFaultInfo& fault : Faults) {
        std::string head = std::string(Indent, ' ') + std::string(fault.Name);
        if (!fault.Argument.empty())
            head += "=" + std::string(fault.Argument);
        // "silent" makes a head of 12 characters, padded by 14 to column 26; "ignore-store=N|all"
        // makes 24 and just fits with 2. "extra-after-identity=N" makes 28 and gets the fixed two
        // blanks, so the unsigned subtraction is never done with a head wider than the column.
        head.append(head.size() + 2 <= TextColumn ? TextColumn - head.size() : 2, ' ');
        text += head;
        // Continuation lines start at column 26 even when a wide head has pushed the first line
        // further right. Help carries no final newline, so the row's end is added after the loop.
        for (const char c : fault.Help) {
            text += c;
            if (c == '\n')
                text.append(TextColumn, ' ');
        }
        text += '\n';
    }
    return text;
}

} // namespace vormel
