/*
 * Finds out by a round trip whether a value survives storing: it is turned into 8-bit text,
 * encoded into an image of its own, decoded and compared with what was given. CheckStoredAsGiven
 * runs that path and returns a finding when the two differ. Refusal and StoredNote word that one
 * finding for a value turned down or stored regardless, choosing the sentence by Step first and
 * Number second.
 */
#include "stored_as_given.h"

#include "decode_image.h"
#include "encode_image.h"
#include "number_rules.h"
#include "text_codec.h"
#include "user_text.h"

namespace vormel {

namespace {

// Long values are shown by their beginning and their length.
constexpr std::size_t ShownCharacters = 48;

// Counts characters by their lead bytes, so the cut falls between two characters. It is made
// before TerminalSafe, so no escape is split and the length told is that of the value as given.
std::string Shown(const std::string& utf8) {
    std::size_t characters = 0, cut = utf8.size();
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80)
            continue; // a continuation byte
        // True once, at the 49th character, since the count moves on right after; the loop runs on
        // to get the full length.
        if (characters == ShownCharacters)
            cut = i;
        ++characters;
    }
    if (cut == utf8.size())
        return TerminalSafe(utf8);
    return Fill(Tr("Config", "%1… (%2 characters)"),
                {TerminalSafe(utf8.substr(0, cut)), ToDecimal(std::int64_t(characters))});
}

// A path reads back with a "-" for each blank that pads it to seven characters.
std::string PaddedPath(std::string path) {
    // Pads but does not cut: a longer path must stay unequal to what its area kept.
    if (path.size() < setting::Path.Length)
        path.resize(setting::Path.Length, '-');
    return path;
}

// Texts are compared in UTF-8, not as given8: a character the code page lacks is already "?" in
// given8 and would match its stored form.
bool ReadsBackAsGiven(const TFieldInfo& field, const std::string& given, const std::string& given8,
                      const std::string& stored) {
    switch (field.Storage) {
    case EStorage::Number: // as a number: "007" reads back as 7
        return StrToInt(stored) == StrToInt(given8);
    case EStorage::CallSign:
        return stored == UpperCaseCallSign(given);
    case EStorage::Path:
        return stored == PaddedPath(given);
    default:
        return stored == given;
    }
}

// What the tracker holds, in the user's language: the settings' translation holds it, its
// English text the key, beside the help texts.
std::string ShownHolds(const std::string& holds) {
    return Tr("Settings", holds.c_str());
}

} // namespace

TConfigImage EncodeSettingAlone(const TFieldInfo& field, const std::string& value8) {
    TConfigFields fields = StartFields();
    for (const TFieldInfo& other : FieldTable())
        if (other.Storage == EStorage::Number)
            fields.*other.Text = "0";
    // Set after the loop, which would otherwise put "0" over the value of a number field.
    fields.*field.Text = value8;
    return EncodeImage(fields);
}

std::optional<TStoredOtherwise> CheckStoredAsGiven(const TFieldInfo& field,
                                                   std::string_view utf8Value) {
    if (field.Kind == EFieldKind::Flag)
        return std::nullopt;
    const std::string given(utf8Value);
    const std::string given8 = Utf8ToLatin8(given);
    const TConfigImage image = EncodeSettingAlone(field, given8);
    const std::string stored = Latin8ToUtf8(DecodeImage(image).*field.Text);
    if (ReadsBackAsGiven(field, given, given8, stored))
        return std::nullopt;
    const bool number = field.Storage == EStorage::Number;
    // LowSpeed=10 becomes 5 knots and reads back as 9, within the range, so it is a step;
    // BeaconInterval=1000 is beyond 255 and is not. Testing `number` first keeps a text away from
    // StrToInt, which would throw.
    const bool step = number && StrToInt(given8) >= field.Min && StrToInt(given8) <= field.Max;
    return TStoredOtherwise{.Setting = std::string(field.Name),
                            .Given = given,
                            .Stored = step ? stored + " " + std::string(field.Unit) : stored,
                            .Number = number,
                            .Step = step,
                            .Holds = step ? StepHoldsText(field) : HoldsText(field)};
}

std::string StepHoldsText(const TFieldInfo& field) {
    const std::string step = CoarseStepText(field);
    return step.empty() ? step : "the tracker holds " + step;
}

std::string HoldsText(const TFieldInfo& field) {
    if (field.Storage == EStorage::Number)
        return "the tracker holds " + RangeText(field);
    return std::string(field.Holds);
}

std::string TStoredOtherwise::Refusal() const {
    if (Step)
        return Fill(Tr("Config", "%1=%2 would read back as %3; %4"),
                    {Setting, Shown(Given), Shown(Stored), ShownHolds(Holds)});
    if (Number)
        return Setting + "=" + Shown(Given) + ": " + ShownHolds(Holds);
    return Fill(Tr("Config", "%1=%2 would be stored as \"%3\"; %4"),
                {Setting, Shown(Given), Shown(Stored), ShownHolds(Holds)});
}

std::string TStoredOtherwise::StoredNote() const {
    if (Step)
        return Fill(Tr("Config", "%1=%2 stored, reads back as %3; %4"),
                    {Setting, Shown(Given), Shown(Stored), ShownHolds(Holds)});
    return Fill(Number ? Tr("Config", "%1=%2 stored as %3; %4")
                       : Tr("Config", "%1=%2 stored as \"%3\"; %4"),
                {Setting, Shown(Given), Shown(Stored), ShownHolds(Holds)});
}

} // namespace vormel
