/*
 * Follows settings from TConfigFields through EncodeImage into a configuration image, and from
 * there through BuildFrame, with sampled position, course, speed and altitude, into the frame the
 * tracker sends. The tests compare the frame as a monitor line, as raw bytes or as its information
 * field alone. They start from the same plain settings and samples and vary a few values, so a
 * difference points to what was varied. Since BuildFrame takes its settings from the image, a test
 * can also patch image bytes directly to reach states the settings do not express.
 */
#include "config/encode_image.h"
#include "config/image_layout.h"
#include "config/tracker_frame.h"
#include "tests/config/image_builder.h"
#include "tests/support/sample_settings.h"

#include <gtest/gtest.h>

#include <functional>

namespace vormel {
namespace {

// 49 deg 3.50 min north, 72 deg 1.75 min west; 50 km/h is 27 knots, 100 m are 328 feet.
TFrameSamples Samples() {
    TFrameSamples samples;
    samples.Latitude = 49 + 3.5 / 60;
    // The minus covers degrees and minutes together. Written as -72 + 1.75 / 60 the position would
    // be 71 deg 58.25 min west.
    samples.Longitude = -(72 + 1.75 / 60);
    samples.Course = 90;
    samples.SpeedKmh = 50;
    samples.AltitudeM = 100;
    return samples;
}

// Sets each setting that shows in the monitor line, so the expected lines do not depend on what
// SampleSettings holds. Both options start switched off, and the cases turn on what they need.
TConfigFields Plain() {
    TConfigFields f = test::SampleSettings();
    f.CallSign = "N0CALL-7";
    f.Path = "WIDE1-1";
    f.SymbolTable = "/";
    f.SymbolCode = ">";
    f.BeaconText = "Hi";
    f.CseSpd = f.Altitude = false;
    return f;
}

// The expected lines fix the order of the parts: source, destination, path, then position, course
// and speed, altitude and text. An SSID of 0 is printed like a missing one, and an empty path
// takes its comma with it. Without the text the options stay in the frame, as the row ending in
// "/A=000328" shows.
TEST(TrackerFrame, MonitorLinesOfDumps) {
    const std::string forty(40, 'x');
    struct TCase {
        const char* What;
        // Applied to a fresh Plain() for each row, so no change carries over into the next.
        std::function<void(TConfigFields&)> Change;
        bool WithText;
        std::string Expected;
    };
    const TCase cases[] = {
        {"no SSID", [](auto& f) { f.CallSign = "N0CALL"; }, true,
         "N0CALL>APVQJM,WIDE1-1:!4903.50N/07201.75W>Hi"},
        {"SSID 0", [](auto& f) { f.CallSign = "N0CALL-0"; }, true,
         "N0CALL>APVQJM,WIDE1-1:!4903.50N/07201.75W>Hi"},
        {"SSID 15", [](auto& f) { f.CallSign = "N0CALL-15"; }, true,
         "N0CALL-15>APVQJM,WIDE1-1:!4903.50N/07201.75W>Hi"},
        {"short call", [](auto& f) { f.CallSign = "K1A-9"; }, true,
         "K1A-9>APVQJM,WIDE1-1:!4903.50N/07201.75W>Hi"},
        {"empty path", [](auto& f) { f.Path = ""; }, true,
         "N0CALL-7>APVQJM:!4903.50N/07201.75W>Hi"},
        {"path without SSID", [](auto& f) { f.Path = "WIDE2"; }, true,
         "N0CALL-7>APVQJM,WIDE2:!4903.50N/07201.75W>Hi"},
        {"course and speed", [](auto& f) { f.CseSpd = true; }, true,
         "N0CALL-7>APVQJM,WIDE1-1:!4903.50N/07201.75W>090/027Hi"},
        {"altitude", [](auto& f) { f.Altitude = true; }, true,
         "N0CALL-7>APVQJM,WIDE1-1:!4903.50N/07201.75W>/A=000328Hi"},
        {"both options", [](auto& f) { f.CseSpd = f.Altitude = true; }, true,
         "N0CALL-7>APVQJM,WIDE1-1:!4903.50N/07201.75W>090/027/A=000328Hi"},
        {"both options, frame without text", [](auto& f) { f.CseSpd = f.Altitude = true; }, false,
         "N0CALL-7>APVQJM,WIDE1-1:!4903.50N/07201.75W>090/027/A=000328"},
        {"40-character text", [&](auto& f) { f.BeaconText = forty; }, true,
         "N0CALL-7>APVQJM,WIDE1-1:!4903.50N/07201.75W>" + forty},
        {"alternate table",
         [](auto& f) {
             // The two symbol characters are apart in the frame: the table stands between latitude
             // and longitude, the code after the longitude.
             f.SymbolTable = "\\";
             f.SymbolCode = "k";
         },
         true,
         "N0CALL-7>APVQJM,WIDE1-1:!4903.50N\\07201.75Wk"
         "Hi"},
        {"overlay",
         [](auto& f) {
             // An overlay character takes the place of the table and is sent as it stands.
             f.SymbolTable = "D";
             f.SymbolCode = "&";
         },
         true, "N0CALL-7>APVQJM,WIDE1-1:!4903.50ND07201.75W&Hi"},
    };
    for (const TCase& c : cases) {
        TConfigFields fields = Plain();
        c.Change(fields);
        EXPECT_EQ(MonitorLine(BuildFrame(EncodeImage(fields), Samples(), c.WithText)), c.Expected)
            << c.What;
    }
}

TEST(TrackerFrame, AddressesAsAx25ReadsThem) {
    // The SSID is bits 1 to 4 only: 0xEE (command bit and reserved bits set) is SSID 7, and
    // the call sign's blank padding goes while a blank inside it stays.
    TConfigImage image = EncodeImage(Plain());
    // 0xEE is 1110 1110 in binary; shifted right by one and masked with 0x0F it gives 7.
    image.Set(layout::Ssid, 0xEE);
    // Address characters are held shifted left by one bit, which makes 0x40 a blank. The image
    // patched above goes in as the base, so the SSID of 0xEE is still there for the checks below.
    image =
        test::ImageWith(layout::CallSign, {'A' << 1, ' ' << 1, 'B' << 1, 0x40, 0x40, 0x40}, image);
    EXPECT_EQ(ReadAx25Address(image, layout::CallSign), (TAx25Address{"A B", 7}));
    EXPECT_EQ(ReadAx25Address(image, layout::Destination), (TAx25Address{"APVQJM", 0}));

    // The bytes on the air: the image's address fields, bit 0 set on the last one only.
    const TTrackerFrame frame = BuildFrame(image, Samples(), false);
    // Three addresses of seven bytes make 21, and the control and protocol bytes make 23. The test
    // has to stop here on a shorter frame, because the lines below index into it.
    ASSERT_GE(frame.Bytes.size(), 23u);
    // Bit 0 marks the end of the address list in AX.25, so it is cleared in each byte first and
    // then set at index 20 alone. The other bits must go out just as the image holds them.
    for (std::size_t i = 0; i < 21; ++i)
        EXPECT_EQ(frame.Bytes[i], (image.At(i) & 0xFE) | (i == 20 ? 1 : 0)) << i;
    // 0x03 is the control byte of an unnumbered information frame, and 0xF0 says that no layer 3
    // protocol follows.
    EXPECT_EQ(frame.Bytes[21], 0x03);
    EXPECT_EQ(frame.Bytes[22], 0xF0);
    // The information field runs to the end of Bytes, with no checksum after it.
    EXPECT_EQ(std::string(frame.Bytes.begin() + 23, frame.Bytes.end()), frame.Information);
}

// Minutes are rounded to two places: 0.8688 * 60 is 52.128, sent as 52.13. The third row has
// 59.9999994 minutes, which must become the next full degree and not 60.00 minutes. The hemisphere
// follows the sign, with 0 counted as north and east.
TEST(TrackerFrame, PositionsOnEveryQuarterOfTheGlobe) {
    struct TCase {
        double Latitude, Longitude;
        const char* Expected;
    };
    const TCase cases[] = {
        {0, 0, "!0000.00N/00000.00E>"},
        {-33.8688, 151.2093, "!3352.13S/15112.56E>"},
        {-0.99999999, -179.99999999, "!0100.00S/18000.00W>"}, // rounding carries into degrees
        {90, 180, "!9000.00N/18000.00E>"},
    };
    TConfigFields fields = Plain();
    // With no text and both options off, the information field is the position and symbol alone.
    fields.BeaconText = "";
    for (const TCase& c : cases) {
        TFrameSamples samples = Samples();
        samples.Latitude = c.Latitude;
        samples.Longitude = c.Longitude;
        EXPECT_EQ(BuildFrame(EncodeImage(fields), samples, true).Information, c.Expected)
            << c.Latitude << "," << c.Longitude;
    }
    // 30 m below zero are -98.4 feet. The sign takes one of the six places, so five digits follow
    // it.
    TFrameSamples below = Samples();
    below.AltitudeM = -30;
    fields.Altitude = true;
    EXPECT_EQ(BuildFrame(EncodeImage(fields), below, true).Information,
              "!4903.50N/07201.75W>/A=-00098");
}

// A run gives its first and last frame and whether those frames carry the text. With an interval
// of 5, frames 1 to 4 go without it and frame 5 has it, then the cycle repeats. An interval of 0
// acts like 1, and an empty text leaves a single run without text whatever the interval.
TEST(TrackerFrame, BeaconTextCycle) {
    struct TCase {
        int Interval;
        const char* Text;
        std::vector<TFrameRun> Expected;
    };
    const TCase cases[] = {
        {0, "Hi", {{1, 1, true}}},
        {1, "Hi", {{1, 1, true}}},
        {2, "Hi", {{1, 1, false}, {2, 2, true}}},
        {5, "Hi", {{1, 4, false}, {5, 5, true}}},
        {255, "Hi", {{1, 254, false}, {255, 255, true}}},
        {5, "", {{1, 1, false}}},
    };
    for (const TCase& c : cases) {
        TConfigFields fields = Plain();
        fields.BeaconTextInterval = std::to_string(c.Interval);
        fields.BeaconText = c.Text;
        EXPECT_EQ(BeaconTextCycle(EncodeImage(fields)), c.Expected) << c.Interval;
    }
}

} // namespace
} // namespace vormel
