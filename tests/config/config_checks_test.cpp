/*
 * Feeds configuration images to CheckImage and compares the warnings it returns by member name and
 * by the wording of the reason. Most cases start from GoodFields, change settings before
 * EncodeImage or single bytes after it, and then check the image, which covers typed values as
 * well as memory contents that the encoder does not produce. A bad setting is expected to give
 * exactly one warning, so the shared starting point must itself stay free of warnings; the first
 * test makes sure of that.
 */
#include "config/config_checks.h"
#include "config/encode_image.h"
#include "tests/support/sample_settings.h"

#include <gtest/gtest.h>

#include <functional>

namespace vormel {
namespace {

// Both extensions on, so the beacon text has its least room; a high speed that the low
// speed of a case below reaches.
TConfigFields GoodFields() {
    TConfigFields f = test::SampleSettings();
    // Course/speed has to come switched on from the sample settings. With altitude alone the room
    // would be 34 characters, and the 28-character case below would give no warning.
    f.Altitude = true;
    // Speeds are stored in whole knots: 90 km/h is 48.6 knots, stored as 49. A low speed of "90"
    // becomes 49 as well and so is not below it.
    f.HighSpeed = "90";
    return f;
}

TEST(CheckImage, StaysQuietOnAGoodConfiguration) {
    EXPECT_TRUE(CheckImage(EncodeImage(GoodFields())).empty());
    // A second good configuration from the other ends of the rules: no SSID, the backslash table,
    // and a full 40-character text, which is legal only because both extensions are off.
    TConfigFields noSsid = GoodFields();
    noSsid.CallSign = "N0CALL";
    noSsid.Path = "WIDE2-2";
    noSsid.SymbolTable = "\\";
    noSsid.CseSpd = noSsid.Altitude = false;
    noSsid.BeaconText = std::string(40, 't'); // fits without extensions
    EXPECT_TRUE(CheckImage(EncodeImage(noSsid)).empty());
}

TEST(CheckImage, FlagsEachRuleOnce) {
    struct TCase {
        const char* What;
        // Applied before encoding, for faults that a user can type.
        std::function<void(TConfigFields&)> ChangeFields;
        // Applied after encoding, for bytes that typed settings would not produce.
        std::function<void(TConfigImage&)> ChangeImage;
        // The setting that must be named in the single warning; null means that no warning is
        // expected.
        const char* Member;
    };
    const auto none = [](TConfigImage&) {};
    const auto keep = [](TConfigFields&) {};
    // Call sign characters lie in memory shifted left by one bit, hence 'n' << 1. The byte 0x40 is
    // a blank (0x20) shifted the same way, here with more characters behind it.
    const TCase cases[] = {
        {"lower-case call sign", [](auto& f) { f.CallSign = "n0call-9"; }, none, nullptr},
        {"empty call sign", [](auto& f) { f.CallSign = "-9"; }, none, "CallSign"},
        {"call sign with a dot", [](auto& f) { f.CallSign = "N0.AL-9"; }, none, "CallSign"},
        {"SSID 16", [](auto& f) { f.CallSign = "N0CALL-16"; }, none, "CallSign"},
        {"SSID byte 0x00", keep, [](auto& i) { i.Set(13, 0x00); }, "CallSign"},
        {"lower-case call sign in memory", keep, [](auto& i) { i.Set(7, 'n' << 1); }, "CallSign"},
        {"blank inside the call sign", keep, [](auto& i) { i.Set(8, 0x40); }, "CallSign"},
        {"path without digit", [](auto& f) { f.Path = "WIDE"; }, none, "Path"},
        {"lower-case path", [](auto& f) { f.Path = "wide1-1"; }, none, "Path"},
        {"symbol table x", [](auto& f) { f.SymbolTable = "x"; }, none, "SymbolTable"},
        {"no symbol table", [](auto& f) { f.SymbolTable = ""; }, none, "SymbolTable"},
        {"symbol code blank", [](auto& f) { f.SymbolCode = " "; }, none, "SymbolCode"},
        {"symbol code DEL", [](auto& f) { f.SymbolCode = "\x7F"; }, none, "SymbolCode"},
        {"text too long for both", [](auto& f) { f.BeaconText = std::string(28, 't'); }, none,
         "BeaconText"},
        {"text too long for course/speed",
         [](auto& f) {
             // Without altitude the room is 36 characters, so 37 is one too many. With altitude
             // left on, the limit of 27 would be tested again instead.
             f.Altitude = false;
             f.BeaconText = std::string(37, 't');
         },
         none, "BeaconText"},
        {"low speed not below high", [](auto& f) { f.LowSpeed = "90"; }, none, "LowSpeed"},
        {"slow rate 0", [](auto& f) { f.SlowBeaconRate = "0"; }, none, "SlowBeaconRate"},
        {"fast rate 0", [](auto& f) { f.FastBeaconRate = "0"; }, none, "FastBeaconRate"},
        {"fast rate 30 s", [](auto& f) { f.FastBeaconRate = "30"; }, none, "FastBeaconRate"},
        {"pathing rate 6 from a tracker", keep, [](auto& i) { i.Set(21, 6); }, "PathingRate"},
        {"flags byte 2", keep, [](auto& i) { i.Set(27, 2); }, "Flags"},
        {"flags byte 7", keep, [](auto& i) { i.Set(27, 7); }, "Flags"},
    };
    for (const TCase& c : cases) {
        TConfigFields fields = GoodFields();
        c.ChangeFields(fields);
        TConfigImage image = EncodeImage(fields);
        c.ChangeImage(image);
        const auto warnings = CheckImage(image);
        if (c.Member == nullptr) {
            // The encoder upper-cases the call sign, so lower case typed is no fault.
            EXPECT_TRUE(warnings.empty()) << c.What;
            // Leaves before the comparison below, which must not see a null Member.
            continue;
        }
        // An assertion rather than an expectation because warnings[0] is read next. A failure here
        // ends the test, so the cases after it do not run.
        ASSERT_EQ(warnings.size(), 1u) << c.What;
        EXPECT_EQ(warnings[0].Member, c.Member) << c.What;
        EXPECT_FALSE(warnings[0].Why.empty()) << c.What;
    }
}

TEST(CheckImage, BeaconTextRoomDependsOnTheExtensions) {
    const struct {
        bool CseSpd, Altitude;
        // Course/speed takes 7 characters and altitude 9 from a room of 43: 43 - 7 = 36, 43 - 9 =
        // 34, 43 - 7 - 9 = 27.
        std::size_t Fits;
    } cases[] = {{false, false, 43}, {true, false, 36}, {false, true, 34}, {true, true, 27}};
    for (const auto& c : cases) {
        TConfigFields f = GoodFields();
        f.CseSpd = c.CseSpd;
        f.Altitude = c.Altitude;
        // The setting itself stores 40 characters, so the room of 43 cannot be filled.
        f.BeaconText = std::string(std::min<std::size_t>(c.Fits, 40), 't');
        EXPECT_TRUE(CheckImage(EncodeImage(f)).empty()) << c.Fits;
        // Going one character over needs a room below 40; without extensions there is no such text
        // to store.
        if (c.Fits < 40) {
            f.BeaconText += "t";
            const auto warnings = CheckImage(EncodeImage(f));
            ASSERT_EQ(warnings.size(), 1u);
            // The reason must name the limit that applied, e.g. "holds 36", not just complain
            // about the length.
            EXPECT_NE(warnings[0].Why.find("holds " + std::to_string(c.Fits)), std::string::npos)
                << warnings[0].Why;
        }
    }
}

TEST(CheckImage, AnAllZeroImageHasAWarningForEveryMissingSetting) {
    std::vector<std::string> members;
    for (const TCheckWarning& w : CheckImage(TConfigImage()))
        members.push_back(w.Member);
    // Compares the order as well as the names. CallSign appears twice because two warnings concern
    // it, and LowSpeed appears because 0 is not below a high speed of 0.
    EXPECT_EQ(members, (std::vector<std::string>{"CallSign", "CallSign", "Path", "SymbolTable",
                                                 "SymbolCode", "BeaconInterval", "TxDelay",
                                                 "LowSpeed", "SlowBeaconRate", "FastBeaconRate"}));
}

TEST(CheckImage, WarnsAboutBytesTheShownValueDoesNotGiveBack) {
    // Memory a Write of the values shown would change though nobody changed them.
    const struct {
        const char* What;
        // Address of the one byte that is overwritten after encoding.
        std::size_t Address;
        // For TxDelay, 0xFD is 253 steps of 0.8 ms, or 202.4 ms, shown as 202. Storing 202 gives
        // 252.5 steps, rounded to the even 252, which is 0xFC.
        std::uint8_t Byte;
        const char* Member;
        const char* Why; // how the reason begins
    } cases[] = {
        {"a delay step whole ms cannot hold", 29, 0xFD, "TxDelay",
         "the memory holds more than the value shows: a Write of it changes address 29 from 0xFD "
         "to 0xFC"},
        {"bit 0 in the call sign", 8, ('0' << 1) | 1, "CallSign", "the memory holds more"},
        {"bit 0 in the SSID byte", 13, 0x73, "CallSign", "the memory holds more"},
        {"bit 0 in the path", 16, ('D' << 1) | 1, "Path", "the memory holds more"},
        {"text after the beacon text's end", 60, 'z', "BeaconText", "the memory holds more"},
        {"a tab in the GPS string", 72, '\t', "GpsConfig", "the memory holds more"},
        {"a \"-\" among the call sign's characters", 9, '-' << 1, "CallSign",
         "a call sign is"}, // reads back with a second "-", which no Write gives back
    };
    for (const auto& c : cases) {
        TConfigFields fields = GoodFields();
        // Address 72 is the first byte of this string, so the tab replaces the "$" and leaves
        // "PSRF" behind it.
        fields.GpsConfig = "$PSRF";
        TConfigImage image = EncodeImage(fields);
        image.Set(c.Address, c.Byte);
        const auto warnings = CheckImage(image);
        ASSERT_EQ(warnings.size(), 1u) << c.What;
        EXPECT_EQ(warnings[0].Member, c.Member) << c.What;
        // rfind with position 0 can match only at the start, which makes this a test for a prefix.
        EXPECT_EQ(warnings[0].Why.rfind(c.Why, 0), 0u) << c.What << ": " << warnings[0].Why;
    }
    // Several bytes of one member make one warning.
    TConfigImage image = EncodeImage(GoodFields());
    // These are the last two bytes before the GPS string, which starts at address 72.
    image.Set(70, 'y');
    image.Set(71, 'z');
    const auto warnings = CheckImage(image);
    ASSERT_EQ(warnings.size(), 1u);
    // The first changed address is spelled out, 'y' being 0x79, and the other one is merely
    // counted.
    EXPECT_NE(warnings[0].Why.find("address 70 from 0x79 to 0x00 and 1 more"), std::string::npos)
        << warnings[0].Why;
}

} // namespace
} // namespace vormel
