#include "encode_image.h"

#include "convert_error.h"
#include "field_names.h"
#include "flag_rules.h"
#include "image_layout.h"
#include "number_rules.h"

#include <algorithm>
#include <string_view>

namespace vormel {

namespace {

// A character of an address field: "-" and code 0 become a blank, then the code is doubled.
std::uint8_t ShiftCharacter(char c) {
    if (c == '-' || c == '\0')
        c = ' ';
    return static_cast<std::uint8_t>(static_cast<unsigned char>(c) << 1);
}

void PutShifted(TConfigImage& image, std::size_t first, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        image.Set(first + i, ShiftCharacter(text[i]));
}

// The whole-number conversion of a setting's text; the error names the setting.
std::int64_t Convert(const TFieldInfo& field, std::string_view text) {
    std::int32_t value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError(std::string(text), std::string(field.Name));
    return value;
}

// Shifted characters cut to the area and padded with shifted blanks, then the SSID byte:
// 0x40 without an SSID, else (2 * n + 96) modulo 256.
void PutCallSign(TConfigImage& image, const TFieldInfo& field, const std::string& text) {
    const std::size_t length = field.Length - 1;
    const std::size_t ssidAddress = field.First + length;
    const std::string callSign = UpperCaseCallSign(text);
    const std::size_t dash = callSign.find('-');
    const std::string_view whole = callSign;
    const std::string_view part = whole.substr(0, std::min(dash, length));
    const std::string_view ssidText =
        dash == std::string::npos ? std::string_view() : whole.substr(dash + 1, 2);

    for (std::size_t i = 0; i < length; ++i)
        image.Set(field.First + i, layout::ShiftedBlank);
    image.Set(ssidAddress, layout::ShiftedBlank);
    PutShifted(image, field.First, part);
    if (!ssidText.empty()) {
        const std::int64_t ssid = Convert(field, ssidText);
        image.Set(ssidAddress,
                  static_cast<std::uint8_t>(((2 * ssid + layout::SsidBase) % 256 + 256) % 256));
    }
}

// Shifted characters cut to the area, padded with blanks to its end; not upper-cased.
void PutPath(TConfigImage& image, const TFieldInfo& field, const std::string& text) {
    std::string path = text.substr(0, std::min(text.size(), field.Length));
    path.resize(field.Length, ' ');
    PutShifted(image, field.First, path);
}

// The code of the first character, or 0 for an empty text, so that a 0 read from the
// tracker is written back unchanged.
void PutCharacter(TConfigImage& image, const TFieldInfo& field, const std::string& text) {
    image.Set(field.First, text.empty() ? 0 : static_cast<std::uint8_t>(text.front()));
}

// Text codes unchanged from the area's start, cut to the area; the rest of it stays 0.
void PutTextArea(TConfigImage& image, const TFieldInfo& field, const std::string& text) {
    const std::size_t length = std::min(text.size(), field.Length);
    for (std::size_t i = 0; i < length; ++i)
        image.Set(field.First + i, static_cast<std::uint8_t>(text[i]));
}

// A whole number, in the setting's stored steps where they differ from its unit, in one
// byte by the byte rule.
void PutNumber(TConfigImage& image, const TFieldInfo& field, const std::string& text) {
    std::int64_t value = Convert(field, text);
    if (field.StepNum != field.StepDen)
        value = ToStoredSteps(field, value);
    image.Set(field.First, StoreInByte(value, field.Limit));
}

void PutFlag(TConfigImage& image, const TFieldInfo& field, bool value) {
    image.Set(field.First, WithFlag(image.At(field.First), field, value));
}

void PutSetting(TConfigImage& image, const TFieldInfo& field, const TConfigFields& fields) {
    switch (field.Storage) {
    case EStorage::CallSign:
        return PutCallSign(image, field, fields.*field.Text);
    case EStorage::Path:
        return PutPath(image, field, fields.*field.Text);
    case EStorage::Character:
        return PutCharacter(image, field, fields.*field.Text);
    case EStorage::TextArea:
        return PutTextArea(image, field, fields.*field.Text);
    case EStorage::Number:
        return PutNumber(image, field, fields.*field.Text);
    case EStorage::Flag:
        return PutFlag(image, field, fields.*field.Flag);
    }
}

} // namespace

std::string UpperCaseCallSign(const std::string& text) {
    std::string upper = text;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// The settings go in in the table's encoding order, which decides which bad field the user
// is told about first.
TConfigImage EncodeImage(const TConfigFields& fields) {
    TConfigImage image;
    PutShifted(image, layout::Destination, layout::DestinationText);
    for (const TFieldInfo* field : EncodingOrder())
        PutSetting(image, *field, fields);
    return image;
}

} // namespace vormel
