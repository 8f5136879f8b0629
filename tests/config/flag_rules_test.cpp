// The flags byte: how each flag reads it, what the encoder writes, and what an edit of one flag
// keeps of the bits the tracker holds.

#include "config/config_checks.h"
#include "config/decode_image.h"
#include "config/encode_image.h"
#include "config/flag_rules.h"
#include "config/image_layout.h"
#include "tests/support/sample_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vormel {
namespace {

TEST(FlagRules, EveryByteReadsAsBitZeroAndFourOrMore) {
    for (int byte = 0; byte < 256; ++byte) {
        TConfigImage image;
        image.Set(layout::Flags, std::uint8_t(byte));
        const TConfigFields fields = DecodeImage(image);
        EXPECT_EQ(fields.CseSpd, (byte & 1) != 0) << byte;
        // A comparison, not a bit test: 6 and 8 read as altitude.
        EXPECT_EQ(fields.Altitude, byte >= 4) << byte;
        EXPECT_EQ(IsEncodableFlags(std::uint8_t(byte)),
                  byte == 0 || byte == 1 || byte == 4 || byte == 5)
            << byte;
    }
}

TEST(FlagRules, ACheckWarnsOfAByteTheEncoderDoesNotWrite) {
    EXPECT_EQ(EncodableFlags(), (std::vector<std::uint8_t>{0, 1, 4, 5}));
    for (const std::uint8_t flags : {std::uint8_t(2), std::uint8_t(6), std::uint8_t(0x80)}) {
        TConfigImage image = EncodeImage(test::SampleSettings());
        image.Set(layout::Flags, flags);
        const std::vector<TCheckWarning> warnings = CheckImage(image);
        const auto expected = [flags](const TCheckWarning& w) {
            return w.Member == "Flags" && w.Value == std::to_string(flags) &&
                   w.Why == "the report options byte is 0, 1, 4 or 5; the tracker may read "
                            "other bits";
        };
        EXPECT_NE(std::find_if(warnings.begin(), warnings.end(), expected), warnings.end())
            << int(flags);
    }
    TConfigImage plain = EncodeImage(test::SampleSettings());
    plain.Set(layout::Flags, 5);
    for (const TCheckWarning& warning : CheckImage(plain))
        EXPECT_NE(warning.Member, "Flags");
}

TEST(FlagRules, TheEncoderWritesTheSumOfOneAndFour) {
    const struct {
        bool CseSpd, Altitude;
        std::uint8_t Byte;
    } cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 4}, {true, true, 5}};
    for (const auto& c : cases) {
        TConfigFields fields = StartFields();
        for (std::string* number :
             {&fields.BeaconInterval, &fields.BeaconTextInterval, &fields.LowSpeed,
              &fields.HighSpeed, &fields.SlowBeaconRate, &fields.FastBeaconRate})
            *number = "0";
        fields.CseSpd = c.CseSpd;
        fields.Altitude = c.Altitude;
        EXPECT_EQ(EncodeImage(fields).At(layout::Flags), c.Byte) << int(c.Byte);
    }
}

TEST(FlagRules, AnEditChangesOnlyWhatTheNamedFlagReads) {
    const struct {
        std::uint8_t Before;
        std::vector<std::string> Members;
        bool CseSpd, Altitude;
        std::uint8_t After;
    } cases[] = {
        {0x03, {"CseSpd"}, true, false, 0x03},    // reads yes already: untouched
        {0x02, {"CseSpd"}, true, false, 0x03},    // bit 1 kept
        {0x08, {"CseSpd"}, true, false, 0x09},    // bit 3 kept, though it reads as altitude
        {0x07, {"CseSpd"}, false, true, 0x06},    // only bit 0 goes
        {0x03, {"Altitude"}, false, true, 0x07},  // yes stores 4 beside the other bits
        {0x0A, {"Altitude"}, false, false, 0x02}, // no clears every bit from 2 up
        {0x08, {"Altitude"}, false, true, 0x08},  // 8 reads yes already: untouched
        {0xFF, {"CseSpd", "Altitude"}, false, false, 0x02},
        {0x02, {"CseSpd", "Altitude"}, true, true, 0x07},
        {0x0A, {"CallSign", "TxDelay"}, false, false, 0x0A}, // no flag named
    };
    for (const auto& c : cases) {
        TConfigFields fields;
        fields.CseSpd = c.CseSpd;
        fields.Altitude = c.Altitude;
        const std::uint8_t after = EditedFlags(c.Before, fields, c.Members);
        EXPECT_EQ(int(after), int(c.After)) << int(c.Before) << " " << c.Members.front();
        // What each named flag reads afterwards is what was asked; the other keeps its reading.
        TConfigImage before, edited;
        before.Set(layout::Flags, c.Before);
        edited.Set(layout::Flags, after);
        const TConfigFields was = DecodeImage(before), now = DecodeImage(edited);
        const auto named = [&](const char* name) {
            for (const std::string& m : c.Members)
                if (m == name)
                    return true;
            return false;
        };
        EXPECT_EQ(now.CseSpd, named("CseSpd") ? c.CseSpd : was.CseSpd);
        EXPECT_EQ(now.Altitude, named("Altitude") ? c.Altitude : was.Altitude);
    }
}

} // namespace
} // namespace vormel
