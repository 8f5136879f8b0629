#include "decode_image.h"

#include "field_names.h"
#include "flag_rules.h"
#include "image_layout.h"
#include "number_rules.h"

namespace vormel {

namespace {

// The code of a shifted character: the byte shifted right by one, bit 0 ignored.
char ShiftedBack(std::uint8_t byte) {
    return static_cast<char>(byte >> 1);
}

// Codes up to 33 (control codes, blank, "!") are no characters of an address field.
bool IsAddressCharacter(char code) {
    return static_cast<unsigned char>(code) > 33;
}

std::string DecodeCallSign(const TConfigImage& image, const TFieldInfo& field) {
    const std::size_t length = field.Length - 1;
    std::string callSign;
    for (std::size_t i = 0; i < length; ++i) {
        const char code = ShiftedBack(image.At(field.First + i));
        if (IsAddressCharacter(code))
            callSign += code;
    }
    const std::uint8_t ssidByte = image.At(field.First + length);
    // A shifted blank marks a call sign without SSID, as the encoder stores it.
    if ((ssidByte >> 1) == (layout::ShiftedBlank >> 1))
        return callSign;
    const int ssid = ((ssidByte >> 1) - layout::SsidBase / 2 + 256) % 256;
    return callSign + "-" + ToDecimal(ssid);
}

std::string DecodePath(const TConfigImage& image, const TFieldInfo& field) {
    std::string path;
    for (std::size_t i = 0; i < field.Length; ++i) {
        const char code = ShiftedBack(image.At(field.First + i));
        path += IsAddressCharacter(code) ? code : '-';
    }
    return path;
}

// A text area: 0 ends the text, 1..31 are skipped, 32..255 are characters.
std::string DecodeTextArea(const TConfigImage& image, const TFieldInfo& field) {
    std::string text;
    for (std::size_t address = field.First; address < field.First + field.Length; ++address) {
        const std::uint8_t byte = image.At(address);
        if (byte == 0)
            break;
        if (byte >= 32)
            text += static_cast<char>(byte);
    }
    return text;
}

std::string DecodeCharacter(const TConfigImage& image, const TFieldInfo& field) {
    const std::uint8_t byte = image.At(field.First);
    return byte == 0 ? std::string() : std::string(1, static_cast<char>(byte));
}

// The byte in the setting's unit, from its stored steps where they differ.
std::string DecodeNumber(const TConfigImage& image, const TFieldInfo& field) {
    const std::int64_t byte = image.At(field.First);
    return ToDecimal(field.StepNum != field.StepDen ? FromStoredSteps(field, byte) : byte);
}

std::string DecodeText(const TConfigImage& image, const TFieldInfo& field) {
    switch (field.Storage) {
    case EStorage::CallSign:
        return DecodeCallSign(image, field);
    case EStorage::Path:
        return DecodePath(image, field);
    case EStorage::Character:
        return DecodeCharacter(image, field);
    case EStorage::TextArea:
        return DecodeTextArea(image, field);
    case EStorage::Number:
        return DecodeNumber(image, field);
    case EStorage::Flag:
        break;
    }
    return {};
}

} // namespace

TConfigFields DecodeImage(const TConfigImage& image) {
    TConfigFields fields;
    for (const TFieldInfo& field : FieldTable()) {
        if (field.Storage == EStorage::Flag)
            fields.*field.Flag = ReadsFlag(field, image.At(field.First));
        else
            fields.*field.Text = DecodeText(image, field);
    }
    return fields;
}

} // namespace vormel
