#include "decode_image.h"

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

std::string DecodeCallSign(const TConfigImage& image) {
    std::string callSign;
    for (std::size_t i = 0; i < layout::CallSignLength; ++i) {
        const char code = ShiftedBack(image.At(layout::CallSign + i));
        if (IsAddressCharacter(code))
            callSign += code;
    }
    const std::uint8_t ssidByte = image.At(layout::Ssid);
    // A shifted blank marks a call sign without SSID, as the encoder stores it.
    if ((ssidByte >> 1) == (layout::ShiftedBlank >> 1))
        return callSign;
    const int ssid = ((ssidByte >> 1) - layout::SsidBase / 2 + 256) % 256;
    return callSign + "-" + ToDecimal(ssid);
}

std::string DecodePath(const TConfigImage& image) {
    std::string path;
    for (std::size_t i = 0; i < layout::PathLength; ++i) {
        const char code = ShiftedBack(image.At(layout::Path + i));
        path += IsAddressCharacter(code) ? code : '-';
    }
    return path;
}

// A text area: 0 ends the text, 1..31 are skipped, 32..255 are characters.
std::string DecodeTextArea(const TConfigImage& image, std::size_t first, std::size_t length) {
    std::string text;
    for (std::size_t address = first; address < first + length; ++address) {
        const std::uint8_t byte = image.At(address);
        if (byte == 0)
            break;
        if (byte >= 32)
            text += static_cast<char>(byte);
    }
    return text;
}

std::string DecodeCharacter(std::uint8_t byte) {
    return byte == 0 ? std::string() : std::string(1, static_cast<char>(byte));
}

std::string DecodeNumber(const TConfigImage& image, std::size_t address) {
    return ToDecimal(image.At(address));
}

} // namespace

TConfigFields DecodeImage(const TConfigImage& image) {
    TConfigFields fields;
    fields.CallSign = DecodeCallSign(image);
    fields.Path = DecodePath(image);
    fields.BeaconText = DecodeTextArea(image, layout::BeaconText, layout::BeaconTextLength);
    fields.GpsConfig = DecodeTextArea(image, layout::GpsConfig, layout::GpsConfigLength);
    fields.SymbolTable = DecodeCharacter(image.At(layout::SymbolTable));
    fields.SymbolCode = DecodeCharacter(image.At(layout::SymbolCode));
    fields.PathingRate = DecodeNumber(image, layout::PathingRate);
    fields.BeaconTextInterval = DecodeNumber(image, layout::BeaconTextInterval);
    fields.FastBeaconRate = DecodeNumber(image, layout::FastBeaconRate);
    fields.SlowBeaconRate = DecodeNumber(image, layout::SlowBeaconRate);
    fields.BeaconInterval = DecodeNumber(image, layout::BeaconInterval);
    fields.LowSpeed = ToDecimal(KnotsToKmh(image.At(layout::LowSpeed)));
    fields.HighSpeed = ToDecimal(KnotsToKmh(image.At(layout::HighSpeed)));
    fields.TxDelay = ToDecimal(TxDelayStepsToMs(image.At(layout::TxDelay)));
    const std::uint8_t flags = image.At(layout::Flags);
    fields.CseSpd = (flags & layout::FlagCseSpd) != 0;
    // A comparison, not a bit test: 6 and 8 read as altitude as well.
    fields.Altitude = flags >= layout::FlagAltitude;
    return fields;
}

} // namespace vormel
