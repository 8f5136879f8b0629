#include "encode_image.h"

#include "convert_error.h"
#include "field_names.h"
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

// Text codes unchanged from `first` on, cut to the area; the rest of the area stays 0.
void PutTextArea(TConfigImage& image, std::size_t first, std::size_t length,
                 std::string_view text) {
    const std::string_view cut = text.substr(0, std::min(text.size(), length));
    for (std::size_t i = 0; i < cut.size(); ++i)
        image.Set(first + i, static_cast<std::uint8_t>(cut[i]));
}

// The code of the first character, or 0 for an empty text, so that a 0 read from the
// tracker is written back unchanged.
std::uint8_t FirstCharacterCode(const std::string& text) {
    return text.empty() ? 0 : static_cast<std::uint8_t>(text.front());
}

// The whole-number conversion of a setting's text; the error names the setting.
std::int64_t Convert(const TFieldInfo& field, std::string_view text) {
    std::int32_t value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError(std::string(text), std::string(field.Name));
    return value;
}

void PutNumber(TConfigImage& image, const TFieldInfo& field, const TConfigFields& fields,
               std::int64_t (*toSteps)(std::int64_t) = nullptr) {
    std::int64_t value = Convert(field, fields.*field.Text);
    if (toSteps != nullptr)
        value = toSteps(value);
    image.Set(field.First, StoreInByte(value, field.Limit));
}

void PutCallSign(TConfigImage& image, const std::string& callSignText) {
    const std::string callSign = UpperCaseCallSign(callSignText);
    const std::size_t dash = callSign.find('-');
    const std::string_view whole = callSign;
    const std::string_view part = whole.substr(0, std::min(dash, layout::CallSignLength));
    const std::string_view ssidText =
        dash == std::string::npos ? std::string_view() : whole.substr(dash + 1, 2);

    for (std::size_t i = 0; i < layout::CallSignLength; ++i)
        image.Set(layout::CallSign + i, layout::ShiftedBlank);
    image.Set(layout::Ssid, layout::ShiftedBlank);
    PutShifted(image, layout::CallSign, part);
    if (!ssidText.empty()) {
        const std::int64_t ssid = Convert(setting::CallSign, ssidText);
        image.Set(layout::Ssid,
                  static_cast<std::uint8_t>(((2 * ssid + layout::SsidBase) % 256 + 256) % 256));
    }
}

void PutPath(TConfigImage& image, const std::string& pathText) {
    std::string path = pathText.substr(0, std::min(pathText.size(), layout::PathLength));
    path.resize(layout::PathLength, ' ');
    PutShifted(image, layout::Path, path);
}

} // namespace

std::string UpperCaseCallSign(const std::string& text) {
    std::string upper = text;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// The order of the conversions decides which bad field the user is told about first.
TConfigImage EncodeImage(const TConfigFields& fields) {
    TConfigImage image;
    PutShifted(image, layout::Destination, layout::DestinationText);
    PutCallSign(image, fields.CallSign);
    PutPath(image, fields.Path);
    PutNumber(image, setting::BeaconTextInterval, fields);
    image.Set(layout::SymbolTable, FirstCharacterCode(fields.SymbolTable));
    image.Set(layout::SymbolCode, FirstCharacterCode(fields.SymbolCode));
    PutNumber(image, setting::FastBeaconRate, fields);
    PutNumber(image, setting::SlowBeaconRate, fields);
    PutNumber(image, setting::LowSpeed, fields, KmhToKnots);
    PutNumber(image, setting::HighSpeed, fields, KmhToKnots);
    PutNumber(image, setting::BeaconInterval, fields);
    PutNumber(image, setting::TxDelay, fields, MsToTxDelaySteps);
    PutNumber(image, setting::PathingRate, fields);
    image.Set(layout::Flags,
              static_cast<std::uint8_t>((fields.CseSpd ? layout::FlagCseSpd : 0) |
                                        (fields.Altitude ? layout::FlagAltitude : 0)));
    PutTextArea(image, layout::BeaconText, layout::BeaconTextLength, fields.BeaconText);
    PutTextArea(image, layout::GpsConfig, layout::GpsConfigLength, fields.GpsConfig);
    return image;
}

} // namespace vormel
