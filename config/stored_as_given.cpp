/*
 * Tests one setting by a round trip: the value becomes 8-bit text, is encoded into an image of its
 * own, decoded again and compared with what was given, under the rule for its kind of storage. A
 * mismatch is returned as a TStoredOtherwise, which keeps the full values. Shortening, escaping
 * and translation happen only when Refusal or StoredNote builds its message.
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

// Counts characters, not bytes, and cuts only where a character begins, so no UTF-8 sequence is
// split. The cut comes before TerminalSafe, so no escape is split either.
std::string Shown(const std::string& utf8) {
    std::size_t characters = 0, cut = utf8.size();
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80)
            continue; // a continuation byte
        // True at the first byte of the 49th character; a value of exactly 48 characters leaves
        // `cut` at the end and is shown whole.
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
    if (path.size() < setting::Path.Length)
        path.resize(setting::Path.Length, '-');
    return path;
}

// Whether a number's stored byte lies within half a step of the value, in the value's unit.
bool WithinHalfAStep(const TFieldInfo& field, std::int64_t value, std::uint8_t stored) {
    // Both sides are multiplied by StepDen to stay in whole numbers. With a step of 1852/1000, 10
    // stored as 5 gives 9260 - 10000 = -740, and twice 740 is within 1852. An exact half still
    // counts as held.
    const std::int64_t difference = stored * field.StepNum - value * field.StepDen;
    return 2 * (difference < 0 ? -difference : difference) <= field.StepNum;
}

bool ReadsBackAsGiven(const TFieldInfo& field, const std::string& given, const std::string& given8,
                      const TConfigImage& image, const std::string& stored) {
    switch (field.Storage) {
    case EStorage::Number:
        return WithinHalfAStep(field, StrToInt(given8), image.At(field.First));
    case EStorage::CallSign:
        return stored == UpperCaseCallSign(given);
    case EStorage::Path:
        return stored == PaddedPath(given);
    default:
        // Compared with the UTF-8 text as given, not with its 8-bit form, so a character that the
        // conversion turned into "?" shows up as a difference.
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
    // Must follow the loop, which has put "0" into this field too when it is a number.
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
    // Back to UTF-8, the encoding of `given`, before the two are compared.
    const std::string stored = Latin8ToUtf8(DecodeImage(image).*field.Text);
    if (ReadsBackAsGiven(field, given, given8, image, stored))
        return std::nullopt;
    const bool number = field.Storage == EStorage::Number;
    return TStoredOtherwise{std::string(field.Name), given, stored, number, HoldsText(field)};
}

std::string HoldsText(const TFieldInfo& field) {
    if (field.Storage == EStorage::Number)
        return "the tracker holds " + RangeText(field);
    // Stays in English, because ShownHolds later uses this text as the key of the translation.
    return std::string(field.Holds);
}

std::string TStoredOtherwise::Refusal() const {
    // A number is refused with its range alone; for a text the message also shows what would have
    // been stored.
    if (Number)
        return Setting + "=" + Shown(Given) + ": " + ShownHolds(Holds);
    return Fill(Tr("Config", "%1=%2 would be stored as \"%3\"; %4"),
                {Setting, Shown(Given), Shown(Stored), ShownHolds(Holds)});
}

std::string TStoredOtherwise::StoredNote() const {
    return Fill(Number ? Tr("Config", "%1=%2 stored as %3; %4")
                       : Tr("Config", "%1=%2 stored as \"%3\"; %4"),
                {Setting, Shown(Given), Shown(Stored), ShownHolds(Holds)});
}

} // namespace vormel
