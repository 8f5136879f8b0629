// What `vormelctl set` changes, in-process: the named settings' bytes, a flag's own bits of
// the flags byte, and nothing else.

#include "cli/setting_change.h"
#include "cli/settings_help.h"

#include "config/decode_image.h"
#include "config/encode_image.h"
#include "config/image_layout.h"
#include "tests/support/sample_settings.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vormel::cli {
namespace {

TEST(ChangedImage, ChangesTheNamedSettingsAndOnlyTheFlagsBitsTheyRead) {
    TConfigImage before = EncodeImage(test::SampleSettings()); // TxDelay 255 steps
    before.Set(layout::Flags, 0x0A); // altitude by bit 3, and bit 1 no flag reads
    TConfigFields fields = DecodeImage(before);
    fields.CseSpd = true;
    fields.TxDelay = "100";
    fields.CallSign = "N0CALL-9"; // changed but not named: stays as the tracker holds it
    const TConfigImage after = ChangedImage(before, fields, {"CseSpd", "TxDelay"});
    EXPECT_EQ(after.At(layout::Flags), 0x0B);
    EXPECT_EQ(after.At(layout::TxDelay), 125);
    EXPECT_EQ(ChangedAddresses(before, after, 127), (std::vector<std::uint8_t>{27, 29}));
    EXPECT_EQ(ChangedAddresses(before, after, 27), std::vector<std::uint8_t>{27});
}

TEST(MemberBeyondRange, NamesTheFirstSettingStoredAboveTheLastAddress) {
    EXPECT_EQ(MemberBeyondRange({"SymbolCode", "BeaconText"}, 31),
              "BeaconText is stored at addresses 32 to 71, beyond the tracker's memory "
              "(addresses 0 to 31); nothing was stored");
    EXPECT_EQ(MemberBeyondRange({"TxDelay"}, 20),
              "TxDelay is stored at address 29, beyond the tracker's memory (addresses 0 to 20); "
              "nothing was stored");
    EXPECT_EQ(MemberBeyondRange({"SymbolCode"}, 31), "");
}

TEST(SettingsHelp, WrapsEveryLineWithinSeventyNineColumns) {
    std::istringstream help(SettingsHelp());
    int indented = 0;
    for (std::string line; std::getline(help, line);) {
        std::size_t characters = 0;
        for (char c : line)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        EXPECT_LE(characters, 79u) << line;
        EXPECT_TRUE(line.empty() || line.back() != ' ') << line;
        indented += line.rfind("    ", 0) == 0;
    }
    EXPECT_GT(indented, 3 * 16);
}

} // namespace
} // namespace vormel::cli
