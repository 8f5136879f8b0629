/*
 * Builds the bytes and the monitor line of a sent frame from an image and a sample position.
 * BuildFrame reads the addresses, has Information compose the report, then copies the address
 * bytes and appends control, protocol and information. PathingCycle and BeaconTextCycle tell which
 * frames take the path or the text; their results choose the two switches of BuildFrame. In both,
 * the last run is the one with the path or text, if there is one, and its Last is the cycle's
 * length.
 */
#include "tracker_frame.h"

#include "decode_image.h"
#include "image_layout.h"
#include "number_rules.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vormel {

namespace {

// Six shifted characters and the SSID byte, which is why the loops over a call stop at `i + 1`.
constexpr std::size_t AddressFieldLength = 7;
constexpr std::uint8_t UiControl = 0x03;
constexpr std::uint8_t NoLayer3 = 0xF0;
constexpr std::uint8_t LastAddressBit = 0x01;
constexpr std::uint8_t RepeatedBit = 0x80;

// "4903.50N": degrees and minutes with two decimals, rounded to a hundredth of a minute.
std::string Coordinate(double degrees, int degreeDigits, char positive, char negative) {
    // Rounded as a whole before it is split, so that minutes carry into degrees: 48.99999 gives
    // 294000 and "4900.00N", not 60 minutes. 6000 is 60 minutes of 100 hundredths.
    const long long hundredths = std::llround(std::fabs(degrees) * 6000.0);
    char text[64];
    std::snprintf(text, sizeof text, "%0*lld%02lld.%02lld%c", degreeDigits, hundredths / 6000,
                  hundredths % 6000 / 100, hundredths % 100, degrees < 0 ? negative : positive);
    return text;
}

std::string ThreeDigits(long long value) {
    char text[32];
    std::snprintf(text, sizeof text, "%03lld", value);
    return text;
}

std::string Information(const TConfigImage& image, const TFrameSamples& samples,
                        bool withBeaconText) {
    const TConfigFields fields = DecodeImage(image);
    std::string info = "!";
    info += Coordinate(samples.Latitude, 2, 'N', 'S');
    info += static_cast<char>(image.At(layout::SymbolTable));
    info += Coordinate(samples.Longitude, 3, 'E', 'W');
    info += static_cast<char>(image.At(layout::SymbolCode));
    // A knot is 1.852 km/h, hence 1000 / 1852: 50 km/h gives 27 and, with course 90, "090/027".
    // The samples' limit of 1850 km/h gives 999, the most three digits hold.
    if (fields.CseSpd)
        info += ThreeDigits(samples.Course) + "/" +
                ThreeDigits(DivideRoundHalfEven(std::int64_t(samples.SpeedKmh) * 1000, 1852));
    // A foot is 0.3048 m: 100 m gives 328 and "/A=000328", -100 m gives "/A=-00328".
    if (fields.Altitude) {
        // Feet, six characters; a height below sea level keeps its sign in the six.
        const std::int64_t feet =
            DivideRoundHalfEven(std::int64_t(samples.AltitudeM) * 10000, 3048);
        char text[32];
        std::snprintf(text, sizeof text, "/A=%06lld", static_cast<long long>(feet));
        info += text;
    }
    if (withBeaconText)
        info += SentBeaconText(image);
    return info;
}

} // namespace

std::string AddressText(const TAx25Address& address) {
    return address.Ssid == 0 ? address.Call : address.Call + "-" + ToDecimal(address.Ssid);
}

TAx25Address ReadAx25Address(const TConfigImage& image, std::size_t first) {
    TAx25Address address;
    for (std::size_t i = 0; i + 1 < AddressFieldLength; ++i)
        address.Call += static_cast<char>(image.At(first + i) >> 1);
    // For a call of blanks alone the search gives npos, and npos + 1 wraps to 0, so everything is
    // erased. BuildFrame and PathingCycle take that empty call as no path.
    address.Call.erase(address.Call.find_last_not_of(' ') + 1);
    // The mask drops the bits above the SSID, the has-been-repeated bit among them: 0x6E gives 7.
    address.Ssid = (image.At(first + AddressFieldLength - 1) >> 1) & 0x0F;
    return address;
}

// Both loops share `i`: the first passes the letters and digits, the second wants blanks from
// there to the sixth character, so a blank inside a call fails.
bool IsAx25Call(const TConfigImage& image, std::size_t first) {
    const auto shiftedBack = [&](std::size_t i) {
        return static_cast<char>(image.At(first + i) >> 1);
    };
    const auto upperAlnum = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    std::size_t i = 0;
    while (i + 1 < AddressFieldLength && upperAlnum(shiftedBack(i)))
        ++i;
    if (i == 0)
        return false;
    for (; i + 1 < AddressFieldLength; ++i)
        if (shiftedBack(i) != ' ')
            return false;
    return true;
}

std::string SentBeaconText(const TConfigImage& image) {
    std::string text;
    for (std::size_t i = 0; i < layout::BeaconTextLength; ++i) {
        const std::uint8_t byte = image.At(layout::BeaconText + i);
        if (byte == 0)
            break;
        text += static_cast<char>(byte);
    }
    return text;
}

TTrackerFrame BuildFrame(const TConfigImage& image, const TFrameSamples& samples,
                         bool withBeaconText, bool viaPath) {
    TTrackerFrame frame;
    frame.Destination = ReadAx25Address(image, layout::Destination);
    frame.Source = ReadAx25Address(image, layout::CallSign);
    const TAx25Address path = ReadAx25Address(image, layout::Path);
    if (!path.Call.empty() && viaPath) {
        frame.Digipeater = path;
        frame.Repeated = (image.At(layout::Path + AddressFieldLength - 1) & RepeatedBit) != 0;
    }
    frame.Information = Information(image, samples, withBeaconText);

    // The header's bytes as the image holds them; bit 0 marks the last address field.
    const std::size_t addressBytes = (frame.Digipeater ? 3 : 2) * AddressFieldLength;
    // Copies 14 bytes, or 21 with a digipeater, from address 0 on, and so counts on the image
    // beginning with destination, source and path in that order. Bit 0 is cleared throughout
    // because the last field differs: the source when sent direct, else the path.
    for (std::size_t address = 0; address < addressBytes; ++address)
        frame.Bytes.push_back(image.At(address) & ~LastAddressBit);
    // Has to come before the control byte is appended, while back() is still the last SSID byte.
    frame.Bytes.back() |= LastAddressBit;
    frame.Bytes.push_back(UiControl);
    frame.Bytes.push_back(NoLayer3);
    frame.Bytes.insert(frame.Bytes.end(), frame.Information.begin(), frame.Information.end());
    return frame;
}

std::string MonitorLine(const TTrackerFrame& frame) {
    std::string line = AddressText(frame.Source) + ">" + AddressText(frame.Destination);
    if (frame.Digipeater)
        line += "," + AddressText(*frame.Digipeater) + (frame.Repeated ? "*" : "");
    return line + ":" + frame.Information;
}

std::vector<TPathRun> PathingCycle(const TConfigImage& image) {
    if (ReadAx25Address(image, layout::Path).Call.empty())
        return {{1, 1, false}};
    const int every = image.At(layout::PathingRate);
    // A rate of 3 gives frames 1 to 2 direct and frame 3 via the path; this case keeps 0 and 1
    // from giving an empty run before it.
    if (every <= 1)
        return {{1, 1, true}};
    return {{1, every - 1, false}, {every, every, true}};
}

std::vector<TFrameRun> BeaconTextCycle(const TConfigImage& image) {
    if (SentBeaconText(image).empty())
        return {{1, 1, false}};
    const int every = image.At(layout::BeaconTextInterval);
    if (every <= 1)
        return {{1, 1, true}};
    return {{1, every - 1, false}, {every, every, true}};
}

} // namespace vormel
