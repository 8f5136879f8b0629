/*
 * Checks a tracker's configuration image against a fixed list of rules and returns the warnings;
 * the image is only read. CheckImage decodes the image once into a TCheckInput, then runs the
 * rules in the order of the Rules table. A rule function adds only the text of its warning and,
 * where needed, the setting it is about; CheckImage completes the rest and appends it to the
 * result. The input refers to that growing result, so a later rule can see what earlier ones
 * reported and stay silent. The order of the table is therefore part of how the rules work.
 */
#include "config_checks.h"

#include "aprs_symbols.h"
#include "convert_error.h"
#include "decode_image.h"
#include "digipeater_path.h"
#include "field_names.h"
#include "flag_rules.h"
#include "image_layout.h"
#include "number_rules.h"
#include "stored_as_given.h"
#include "tracker_frame.h"
#include "user_text.h"

#include <optional>

namespace vormel {

// What a rule gets to see. Image and Earlier are references, so this must not outlive the image or
// the warning list in CheckImage. The other members are decoded once and shared by the rules.
struct TCheckInput {
    const TConfigImage& Image;
    const TConfigFields Fields;
    const TDigipeaterPath Path;
    const std::string Text; // the beacon text as sent
    const std::vector<TCheckWarning>& Earlier;

    // Sees the warnings of rules that have finished; those of the running rule are still in its
    // own list. It matches by setting name, whichever rule gave the warning.
    bool Warned(std::string_view member) const {
        for (const TCheckWarning& warning : Earlier)
            if (warning.Member == member)
                return true;
        return false;
    }
};

namespace {

// Where the rules come from, as the warnings name it; English, as check --json gives it, and
// translated where shown.
constexpr std::string_view Ax25 = QT_TRANSLATE_NOOP("Config", "AX.25 2.2");
constexpr std::string_view Aprs = QT_TRANSLATE_NOOP("Config", "APRS 1.0.1");
constexpr std::string_view NewN = QT_TRANSLATE_NOOP("Config", "New-N paradigm");
constexpr std::string_view RadioPractice = QT_TRANSLATE_NOOP("Config", "FM radio practice");
constexpr std::string_view SharedChannel = QT_TRANSLATE_NOOP("Config", "shared-channel practice");
// The source named for rules that rest on the tracker's own settings and stored bytes, not on a
// radio standard or a channel's custom.
constexpr std::string_view Tracker = QT_TRANSLATE_NOOP("Config", "this tracker");

using TFound = std::vector<TCheckWarning>;

// A warning about `member` (empty: the rule's own setting); CheckImage fills in the rest.
void SayAbout(TFound& found, std::string_view member, std::string why) {
    TCheckWarning warning;
    warning.Member = member;
    warning.Why = std::move(why);
    found.push_back(std::move(warning));
}

// For a rule with one setting. The empty member is replaced by the Member of the rule's entry in
// Rules, so a rule whose entry has none must call SayAbout.
void Say(TFound& found, std::string why) {
    SayAbout(found, "", std::move(why));
}

// Compares with plain ASCII ranges, so the locale has no say: lower-case letters, blanks and
// umlaut bytes all fail.
bool IsUpperAlnum(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// --- Call sign ------------------------------------------------------------------------------

void CallSignCharacters(const TCheckInput& in, TFound& found) {
    if (!IsAx25Call(in.Image, layout::CallSign))
        Say(found, Tr("Config", "a call sign is 1 to 6 upper-case letters and digits"));
}

void CallSignSsid(const TCheckInput& in, TFound& found) {
    // The SSID sits one bit up in its byte, so the shift drops the lowest bit and halving SsidBase
    // puts both on the same scale: SsidBase + 14 gives 7, and SsidBase + 32 gives 16, which is
    // reported. A byte below the base gives a negative number, also reported. A shifted blank is
    // let through.
    const std::uint8_t ssid = in.Image.At(layout::Ssid);
    const int number = (ssid >> 1) - layout::SsidBase / 2;
    if ((ssid >> 1) != (layout::ShiftedBlank >> 1) && (number < 0 || number > 15))
        Say(found, Tr("Config", "the SSID is outside 0 to 15, the AX.25 range, so the frame's "
                                "source address is not valid"));
}

// --- Path -----------------------------------------------------------------------------------

// "ECHO 1" (typed ECHO-1): a call, blanks, one digit, short of the seventh character.
void PathNotAnAddress(const TCheckInput& in, TFound& found) {
    if (in.Path.Kind != EPathKind::Invalid)
        return;
    std::string stored = in.Path.Stored;
    // Cuts the blanks at the end. If there are only blanks, find_last_not_of gives npos, and npos
    // + 1 wraps to 0, so the whole text is erased.
    stored.erase(stored.find_last_not_of(' ') + 1);
    // Splits at the first blank: "ECHO 1" gives the call "ECHO" and the rest "1". Without a blank
    // the call is the whole text and the rest is empty, which leads to the general message.
    const std::size_t blank = stored.find(' ');
    const std::string call = stored.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : stored.substr(blank + 1);
    bool callValid = !call.empty();
    for (char c : call)
        callValid = callValid && IsUpperAlnum(c);
    // Only a valid call, one blank and one digit get the precise advice. A second blank would make
    // the rest two characters long, and a leading blank leaves the call empty; both get the
    // general message.
    if (callValid && rest.size() == 1 && IsDigit(rest[0])) {
        Say(found, Fill(Tr("Config", "%1 is stored as \"%2\", which no digipeater takes: the SSID "
                                     "is the seventh character, so type %3"),
                        {call + "-" + rest, stored, PathToType(call, rest[0] - '0')}));
        return;
    }
    Say(found, Tr("Config", "the path is no valid AX.25 address as stored: up to six upper-case "
                            "letters and digits, padded with \"-\" to six, then the SSID digit as "
                            "the seventh character (WIDE1-1, ECHO--1, DB0ABC1), or empty to send "
                            "direct"));
}

void PathRepeated(const TCheckInput& in, TFound& found) {
    // Invalid paths belong to PathNotAnAddress and a direct one has no digipeater address, so the
    // repeated bit matters only for the remaining kinds.
    if (in.Path.Kind == EPathKind::Invalid || in.Path.Kind == EPathKind::Direct ||
        !in.Path.Repeated)
        return;
    // The star is the usual mark of packet monitors for an address that has already been repeated.
    const std::string sent = AddressText({in.Path.Call, in.Path.Ssid}) + "*";
    // SSIDs above 9 have no digit to type: the example takes 1.
    const std::string type = PathToType(in.Path.Call, in.Path.Ssid <= 9 ? in.Path.Ssid : 1);
    Say(found, Fill(Tr("Config", "the letter as seventh character sets the has-been-repeated "
                                 "bit: the frame goes out as %1 and no digipeater repeats it; "
                                 "type a digit there (%2)"),
                    {sent, type}));
}

// A path with the repeated bit set is left to PathRepeated, which already says that nobody repeats
// it. The suggested hop count is the N of WIDEn, held to MostHops, so following the advice does
// not set off PathTooManyHops.
void PathHopUsedUp(const TCheckInput& in, TFound& found) {
    if (in.Path.Kind == EPathKind::NewN && in.Path.Ssid == 0 && !in.Path.Repeated)
        Say(found,
            Fill(Tr("Config", "%1 has no hop left (SSID 0): no digipeater repeats it; "
                              "type %2-%3, or leave the path empty to send direct"),
                 {in.Path.Call, in.Path.Call, ToDecimal(std::min(in.Path.WideN, MostHops))}));
}

// Takes WIDE1 with any SSID above 1, such as WIDE1-3. PathTooManyHops leaves WideN 1 out, so a
// large SSID there gets one hop warning and not two.
void PathWide1N(const TCheckInput& in, TFound& found) {
    if (in.Path.Kind == EPathKind::NewN && in.Path.WideN == 1 && in.Path.Ssid > 1)
        Say(found, Fill(Tr("Config", "WIDE1 is the fill-in digipeaters' one hop: they repeat only "
                                     "WIDE1-1, so %1 goes nowhere; type WIDE1-1 or WIDE2-2"),
                        {AddressText({in.Path.Call, in.Path.Ssid})}));
}

void PathTooManyHops(const TCheckInput& in, TFound& found) {
    // Exactly MostHops still passes; the warning starts at one more.
    if (in.Path.Kind == EPathKind::NewN && in.Path.Ssid > MostHops && in.Path.WideN > 1)
        Say(found, Fill(Tr("Config", "%1 asks for %2 hops: every hop repeats the frame over a wide "
                                     "area, and digipeaters of the New-N paradigm cut paths of "
                                     "more than %3; type WIDE2-2"),
                        {AddressText({in.Path.Call, in.Path.Ssid}), ToDecimal(in.Path.Ssid),
                         ToDecimal(MostHops)}));
}

void PathObsolete(const TCheckInput& in, TFound& found) {
    if (in.Path.Kind == EPathKind::Obsolete)
        Say(found, Fill(Tr("Config", "%1 is valid AX.25 but an obsolete alias: since the New-N "
                                     "paradigm digipeaters no longer repeat it; type WIDE1-1 or "
                                     "WIDE2-2"),
                        {AddressText({in.Path.Call, in.Path.Ssid})}));
}

// --- Symbol ---------------------------------------------------------------------------------

void SymbolTableCharacter(const TCheckInput& in, TFound& found) {
    // The byte stays unsigned, so values above 0x7F compare as large numbers and fail. The 0 byte
    // of an empty box fails as well. A warning here also keeps SymbolUnknown silent.
    const std::uint8_t table = in.Image.At(layout::SymbolTable);
    if (!(table == '/' || table == '\\' || (table >= '0' && table <= '9') ||
          (table >= 'A' && table <= 'Z')))
        Say(found, Tr("Config", "the symbol table is \"/\", \"\\\" or an overlay 0-9 or A-Z"));
}

void SymbolCodeRange(const TCheckInput& in, TFound& found) {
    const std::uint8_t code = in.Image.At(layout::SymbolCode);
    if (code < '!' || code > '~')
        Say(found, Tr("Config", "the symbol code is a character from ! to ~"));
}

bool IsReserved(char c) {
    return c == '|' || c == '~';
}

// Both characters lie within the range "!" to "~", so SymbolCodeRange lets them pass and this rule
// has to catch them.
void SymbolCodeReserved(const TCheckInput& in, TFound& found) {
    if (IsReserved(static_cast<char>(in.Image.At(layout::SymbolCode))))
        Say(found, Tr("Config", "\"|\" and \"~\" are reserved in APRS for switching TNC streams: "
                                "no symbol has them, and some receivers cut the frame there"));
}

void SymbolUnknown(const TCheckInput& in, TFound& found) {
    const char table = static_cast<char>(in.Image.At(layout::SymbolTable));
    const char code = static_cast<char>(in.Image.At(layout::SymbolCode));
    // A table or code already reported would fail the lookup too and give a second warning for the
    // same cause. This works only while the other symbol rules stand before this one in Rules.
    if (in.Warned(setting::SymbolTable.Name) || in.Warned(setting::SymbolCode.Name) ||
        FindSymbol(table, code))
        return;
    // Any table but "/" is "\" or an overlay by now, since others were reported earlier, so the
    // second text fits both: "/D" gets the first message and "A*" the second.
    Say(found, table == '/' ? Tr("Config", "no APRS symbol of the primary table has this code; "
                                           "maps show a stand-in (vormelctl symbols lists them)")
                            : Tr("Config", "no APRS symbol of the alternate table has this code; "
                                           "maps show a stand-in (vormelctl symbols lists them)"));
}

void SymbolWeather(const TCheckInput& in, TFound& found) {
    // Only the code is looked at, so "_" is reported in either table and under any overlay.
    if (in.Image.At(layout::SymbolCode) == '_')
        Say(found, Tr("Config", "with the weather station symbol receivers read every position "
                                "report as a weather report, and course/speed as wind direction "
                                "and speed; pick a vehicle's symbol"));
}

// --- Beacon text ----------------------------------------------------------------------------

void TextTooLong(const TCheckInput& in, TFound& found) {
    const TConfigFields& f = in.Fields;
    // Course/speed and altitude share the comment's space, so each option that is switched on
    // takes its length off the room left for the text. A text that fills the room exactly is
    // accepted.
    const int room =
        AprsCommentLength - (f.CseSpd ? CourseSpeedLength : 0) - (f.Altitude ? AltitudeLength : 0);
    const int length = static_cast<int>(f.BeaconText.size());
    if (length <= room)
        return;
    const std::string why =
        f.CseSpd && f.Altitude
            ? Tr("Config", "the text has %1 characters; an APRS comment beside course/speed "
                           "and altitude holds %2")
        : f.CseSpd ? Tr("Config",
                        "the text has %1 characters; an APRS comment beside course/speed holds %2")
        : f.Altitude
            ? Tr("Config", "the text has %1 characters; an APRS comment beside altitude holds %2")
            : Tr("Config", "the text has %1 characters; an APRS comment holds %2");
    Say(found, Fill(why, {ToDecimal(length), ToDecimal(room)}));
}

// Stops at the first reserved character, so "a|b~" gives one warning, and it names "|".
void TextReserved(const TCheckInput& in, TFound& found) {
    for (char c : in.Text)
        if (IsReserved(c)) {
            Say(found, Fill(Tr("Config", "the text holds \"%1\": \"|\" and \"~\" are reserved in "
                                         "APRS for switching TNC streams, and some receivers cut "
                                         "the frame there"),
                            {std::string(1, c)}));
            return;
        }
}

void TextNotAscii(const TCheckInput& in, TFound& found) {
    // The casts make a byte such as 0xFC compare as 252 whether char is signed or not. Control
    // bytes and 0x7F are reported too, while "|" and "~" are printable and left to TextReserved.
    for (char c : in.Text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) {
            Say(found, Tr("Config", "the text holds characters outside printable ASCII (such as "
                                    "umlauts): APRS comments are ASCII, and receivers show other "
                                    "bytes garbled"));
            return;
        }
}

// Blanks and dots count because APRS writes an unknown course or speed with them, as in ".../...".
// An empty text passes.
bool DigitsOrBlank(std::string_view text) {
    for (char c : text)
        if (!IsDigit(c) && c != ' ' && c != '.')
            return false;
    return true;
}

// Receivers look for a data extension right after the symbol code, where the text goes when
// neither course/speed nor altitude comes first, and for "/A=aaaaaa" anywhere in a comment.
void TextReadsAsData(const TCheckInput& in, TFound& found) {
    const std::string& text = in.Text;
    // The length test comes first because the lines below read fixed positions of the head. With
    // either option on, the text no longer follows the symbol directly and this part does not
    // apply.
    if (!in.Fields.CseSpd && !in.Fields.Altitude && text.size() >= CourseSpeedLength) {
        const std::string head = text.substr(0, CourseSpeedLength);
        // "088/036 mobile" is reported, having a slash in fourth place with digits on both sides;
        // "abc/036" is not. The return skips the altitude test, so this rule gives one warning at
        // most.
        if (head[3] == '/' && DigitsOrBlank(head.substr(0, 3)) && DigitsOrBlank(head.substr(4))) {
            Say(found, Fill(Tr("Config", "the text begins with %1 right after the symbol, so "
                                         "receivers read it as course and speed; begin it with "
                                         "a letter or a blank"),
                            {head}));
            return;
        }
        for (const char* extension : {"PHG", "RNG", "DFS"})
            if (head.rfind(extension, 0) == 0 && DigitsOrBlank(head.substr(3))) {
                Say(found, Fill(Tr("Config", "the text begins with %1 right after the symbol, so "
                                             "receivers read it as a data extension (station "
                                             "power, range or direction finding); begin it with "
                                             "another word"),
                                {head}));
                return;
            }
    }
    // Searched in the whole text and with any options, whether or not digits follow.
    const std::size_t altitude = text.find("/A=");
    if (altitude != std::string::npos)
        Say(found, in.Fields.Altitude
                       ? Tr("Config", "the text holds \"/A=\", which receivers read as an "
                                      "altitude: the frame carries two")
                       : Tr("Config", "the text holds \"/A=\", which receivers read as the "
                                      "station's altitude"));
}

// --- Timing ---------------------------------------------------------------------------------

void BeaconIntervalShort(const TCheckInput& in, TFound& found) {
    if (in.Image.At(layout::BeaconInterval) < BeaconIntervalFloorMinutes)
        Say(found, Tr("Config", "a beacon interval of 0 minutes is no interval: without "
                                "SmartBeaconing the tracker would send without a pause"));
}

void TxDelayShort(const TCheckInput& in, TFound& found) {
    // The byte holds steps, so it is turned into milliseconds before the comparison with the floor
    // that the message quotes.
    if (TxDelayStepsToMs(in.Image.At(layout::TxDelay)) < TxDelayFloorMs)
        Say(found, Fill(Tr("Config", "most FM radios need %1 ms or more after keying before they "
                                     "send; with less the start of every frame is lost (100 to "
                                     "300 ms is usual)"),
                        {ToDecimal(TxDelayFloorMs)}));
}

void LowSpeedBelowHigh(const TCheckInput& in, TFound& found) {
    // Equal speeds are reported as well. The stored bytes are compared directly, while the message
    // takes the decoded text of the high speed.
    if (in.Image.At(layout::LowSpeed) >= in.Image.At(layout::HighSpeed))
        Say(found, Fill(Tr("Config", "the low speed is not below the high speed (%1 km/h)"),
                        {in.Fields.HighSpeed}));
}

void SlowRateNone(const TCheckInput& in, TFound& found) {
    if (in.Image.At(layout::SlowBeaconRate) == 0)
        Say(found, Tr("Config", "a beacon rate of 0 is no rate"));
}

void SlowRateShort(const TCheckInput& in, TFound& found) {
    const int rate = in.Image.At(layout::SlowBeaconRate);
    // A rate of 0 belongs to SlowRateNone; leaving it out here keeps the two rules from both
    // warning about one value. The fast rate is divided between its two rules in the same way.
    if (rate > 0 && rate < SlowRateFloorMinutes)
        Say(found, Fill(Tr("Config", "a slow rate under %1 minutes beacons a parked or slow "
                                     "tracker more often than its position changes; APRS advises "
                                     "30 minutes"),
                        {ToDecimal(SlowRateFloorMinutes)}));
}

void FastRateNone(const TCheckInput& in, TFound& found) {
    if (in.Image.At(layout::FastBeaconRate) == 0)
        Say(found, Tr("Config", "a beacon rate of 0 is no rate"));
}

void FastRateFloods(const TCheckInput& in, TFound& found) {
    const int fast = in.Image.At(layout::FastBeaconRate);
    if (fast > 0 && fast < SharedChannelFastRateFloor)
        Say(found, Tr("Config", "a beacon faster than every 60 s floods a shared VHF channel"));
}

// --- The tracker's own bytes ----------------------------------------------------------------

void PathingRateRange(const TCheckInput& in, TFound& found) {
    // The stored byte is held against Limit; Min and Max serve only for the message.
    if (in.Image.At(setting::PathingRate.First) > setting::PathingRate.Limit)
        Say(found,
            Fill(Tr("Config", "the pathing rate is %1 to %2"),
                 {ToDecimal(setting::PathingRate.Min), ToDecimal(setting::PathingRate.Max)}));
}

void FlagsByte(const TCheckInput& in, TFound& found) {
    const std::uint8_t flags = in.Image.At(layout::Flags);
    if (IsEncodableFlags(flags))
        return;
    // "0, 1, 4 or 5"
    const std::vector<std::uint8_t> values = EncodableFlags();
    std::string list;
    // Joins all values but the last: for 0, 1, 4 and 5 the list is "0, 1, 4", and the last is
    // added with "or" below. A single value skips the loop and stands alone. EncodableFlags must
    // give at least one value, since back() on an empty vector is undefined.
    for (std::size_t i = 0; i + 1 < values.size(); ++i)
        list += (i == 0 ? "" : ", ") + ToDecimal(values[i]);
    const std::string last = ToDecimal(values.back());
    list = values.size() > 1 ? Fill(Tr("Config", "%1 or %2"), {list, last}) : last;
    Say(found, Fill(Tr("Config", "the report options byte is %1; the tracker may read other bits"),
                    {list}));
}

// A setting whose bytes its shown value does not give back: a Write of the values shown, or
// a `set` of this setting, would change the tracker's memory though nothing was changed.
// Settings another rule has warned about already are left to that warning.
void ShownAsHeld(const TCheckInput& in, TFound& found) {
    for (const TFieldInfo& field : FieldTable()) {
        // A flag has no text to encode, and the flags byte has a rule of its own. The Warned test
        // relies on this rule being the last in Rules.
        if (field.Kind == EFieldKind::Flag || in.Warned(field.Name))
            continue;
        const std::string& shown = in.Fields.*field.Text;
        std::optional<TConfigImage> stored;
        try {
            // Encodes this setting from its shown text, as a Write would. The error is caught
            // here, so one value that cannot be converted becomes a warning and the remaining
            // settings are still compared.
            stored = EncodeSettingAlone(field, shown);
        } catch (const EConvertError&) {
            SayAbout(found, field.Name,
                     Tr("Config", "the value shown does not convert back into the bytes the "
                                  "memory holds; a Write of it fails"));
            continue;
        }
        std::vector<std::size_t> changed;
        // Only the addresses of this setting are compared; differences elsewhere in the encoded
        // image do not count.
        for (std::size_t address : Addresses(field))
            if (stored->At(address) != in.Image.At(address))
                changed.push_back(address);
        if (changed.empty())
            continue;
        // The list is not empty here, so front() is valid and the size minus one cannot wrap. With
        // three changed addresses the message names the first and says "2 more".
        const std::size_t first = changed.front();
        const std::string why =
            changed.size() == 1
                ? Tr("Config", "the memory holds more than the value shows: a Write of it "
                               "changes address %1 from %2 to %3")
                : Tr("Config", "the memory holds more than the value shows: a Write of it "
                               "changes address %1 from %2 to %3 and %4 more");
        SayAbout(
            found, field.Name,
            Fill(why, {ToDecimal(std::int64_t(first)), HexByte(in.Image.At(first)),
                       HexByte(stored->At(first)), ToDecimal(std::int64_t(changed.size() - 1))}));
    }
}

using namespace setting;

// Every rule, in the order its warnings come. A rule that defers to another's warning on its
// setting comes after it.
constexpr TCheckRule Rules[] = {
    {"callsign-characters", CallSign.Name, Ax25, CallSignCharacters},
    {"callsign-ssid", CallSign.Name, Ax25, CallSignSsid},
    {"path-not-an-address", Path.Name, Ax25, PathNotAnAddress},
    {"path-repeated", Path.Name, Ax25, PathRepeated},
    {"path-hop-used-up", Path.Name, NewN, PathHopUsedUp},
    {"path-wide1-more-hops", Path.Name, NewN, PathWide1N},
    {"path-too-many-hops", Path.Name, NewN, PathTooManyHops},
    {"path-obsolete-alias", Path.Name, NewN, PathObsolete},
    {"symbol-table", SymbolTable.Name, Aprs, SymbolTableCharacter},
    {"symbol-code-range", SymbolCode.Name, Aprs, SymbolCodeRange},
    {"symbol-code-reserved", SymbolCode.Name, Aprs, SymbolCodeReserved},
    {"symbol-unknown", SymbolCode.Name, Aprs, SymbolUnknown},
    {"symbol-weather", SymbolCode.Name, Aprs, SymbolWeather},
    {"text-too-long", BeaconText.Name, Aprs, TextTooLong},
    {"text-reserved-character", BeaconText.Name, Aprs, TextReserved},
    {"text-not-ascii", BeaconText.Name, Aprs, TextNotAscii},
    {"text-reads-as-data", BeaconText.Name, Aprs, TextReadsAsData},
    {"beacon-interval-none", BeaconInterval.Name, Tracker, BeaconIntervalShort},
    {"tx-delay-short", TxDelay.Name, RadioPractice, TxDelayShort},
    {"low-speed-not-below-high", LowSpeed.Name, Tracker, LowSpeedBelowHigh},
    {"slow-rate-none", SlowBeaconRate.Name, Tracker, SlowRateNone},
    {"slow-rate-short", SlowBeaconRate.Name, SharedChannel, SlowRateShort},
    {"fast-rate-none", FastBeaconRate.Name, Tracker, FastRateNone},
    {"fast-rate-floods", FastBeaconRate.Name, SharedChannel, FastRateFloods},
    {"pathing-rate-range", PathingRate.Name, Tracker, PathingRateRange},
    {"flags-byte", "Flags", Tracker, FlagsByte},
    {"shown-value-not-held", "", Tracker, ShownAsHeld},
};

// Gives the text a warning shows as the setting's present value. A name FindField does not know is
// shown as the whole flags byte in decimal, as the "Flags" member needs, so a misspelt member in
// Rules would show that byte too.
std::string ShownValue(const TConfigImage& image, const TConfigFields& fields,
                       std::string_view member) {
    const TFieldInfo* field = FindField(member);
    if (field == nullptr)
        return ToDecimal(image.At(layout::Flags));
    if (field->Kind == EFieldKind::Flag)
        return std::string(FlagText(fields.*field->Flag));
    return fields.*field->Text;
}

} // namespace

std::span<const TCheckRule> CheckRules() {
    return Rules;
}

// The warnings come back in the order of Rules, and an empty list means that no rule found
// anything.
std::vector<TCheckWarning> CheckImage(const TConfigImage& image) {
    // Declared before the input, which keeps a reference to it as Earlier. Appending is harmless
    // to that reference, since it is to the vector and not to its elements.
    std::vector<TCheckWarning> warnings;
    const TCheckInput input{image, DecodeImage(image), ReadDigipeaterPath(image),
                            SentBeaconText(image), warnings};
    for (const TCheckRule& rule : Rules) {
        // Each rule fills a list of its own, so the list that Warned reads does not change while
        // the rule runs, and warnings enter it only when complete.
        std::vector<TCheckWarning> found;
        rule.Finds(input, found);
        for (TCheckWarning& warning : found) {
            // The member has to be settled first, because ShownValue looks up the value by it.
            if (warning.Member.empty())
                warning.Member = rule.Member;
            warning.Value = ShownValue(image, input.Fields, warning.Member);
            warning.Key = rule.Key;
            warning.Source = rule.Source;
            warnings.push_back(std::move(warning));
        }
    }
    return warnings;
}

} // namespace vormel
