// The one table of the settings against the encoder, the decoder and TConfigFields.

#include "config/decode_image.h"
#include "config/field_names.h"
#include "config/number_rules.h"
#include "config/stored_as_given.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vormel {
namespace {

// Fills one object through the table's member pointers and another by naming the members directly,
// then compares the two. A member that the table leaves out keeps its default and makes them
// differ.
TEST(FieldTable, NamesEveryMemberOfTheFieldsOnce) {
    // Giving each member a value of its own through the table must fill every member.
    TConfigFields fields;
    std::set<std::string_view> names;
    int n = 0;
    for (const TFieldInfo& field : FieldTable()) {
        EXPECT_TRUE(names.insert(field.Name).second) << field.Name;
        // Compares addresses, not contents: the lookup must return the table's own entry, since
        // other code and tests tell settings apart by pointer.
        EXPECT_EQ(FindField(field.Name), &field);
        if (field.Kind == EFieldKind::Flag)
            fields.*field.Flag = true;
        else
            fields.*field.Text = std::to_string(++n);
    }
    TConfigFields expected;
    n = 0;
    // These text members stand in the order of the table, because the running number ties each one
    // to its position. Flags take no number. Reordering the table's text settings therefore means
    // reordering this list.
    for (std::string* member :
         {&expected.CallSign, &expected.Path, &expected.SymbolTable, &expected.SymbolCode,
          &expected.BeaconText, &expected.BeaconInterval, &expected.TxDelay, &expected.PathingRate,
          &expected.BeaconTextInterval, &expected.LowSpeed, &expected.HighSpeed,
          &expected.SlowBeaconRate, &expected.FastBeaconRate, &expected.GpsConfig})
        *member = std::to_string(++n);
    expected.CseSpd = expected.Altitude = true;
    EXPECT_EQ(fields, expected);
    EXPECT_EQ(FindField("Colour"), nullptr);
}

TEST(FieldTable, TheEncodingOrderNamesEverySettingOnce) {
    // A setting left out would never be stored; one named twice would be converted twice.
    std::multiset<const TFieldInfo*> encoded(EncodingOrder().begin(), EncodingOrder().end());
    for (const TFieldInfo& field : FieldTable())
        EXPECT_EQ(encoded.count(&field), 1u) << field.Name;
    // With each setting counted once, equal sizes rule out an entry that does not belong to the
    // table.
    EXPECT_EQ(encoded.size(), FieldTable().size());
}

TEST(FieldTable, EachSettingIsStoredAtItsAddressesOnly) {
    // Two different values of one setting give images that differ at its addresses and
    // nowhere else.
    for (const TFieldInfo& field : FieldTable()) {
        // The flags share address 27, course/speed in bit 0 and altitude in bits 2 to 7, so a test
        // by whole addresses cannot separate them.
        if (field.Kind == EFieldKind::Flag)
            continue;
        const bool number = field.Storage == EStorage::Number;
        // Texts are given at full length so that each character position of the setting differs
        // between the two images.
        const std::string a = number ? "0" : std::string(field.Length, 'A');
        const std::string b = number ? ToDecimal(field.Max) : std::string(field.Length, 'B');
        const TConfigImage imageA = EncodeSettingAlone(field, a);
        const TConfigImage imageB = EncodeSettingAlone(field, b);
        const std::vector<std::size_t> addresses = Addresses(field);
        for (std::size_t address = 0; address < TConfigImage::Size; ++address) {
            const bool own =
                std::find(addresses.begin(), addresses.end(), address) != addresses.end();
            // Only foreign addresses have to be equal. Own bytes may agree, as not each of them
            // need depend on the value.
            if (!own) {
                EXPECT_EQ(imageA.At(address), imageB.At(address))
                    << field.Name << " at " << address;
            }
        }
        // Without this the test would also pass for a setting whose value is not stored at all.
        EXPECT_NE(imageA.At(field.First), imageB.At(field.First)) << field.Name;
    }
}

TEST(FieldTable, ANumbersRangeIsWhatItsBytesReadBackAs) {
    for (const TFieldInfo& field : FieldTable()) {
        if (field.Storage != EStorage::Number)
            continue;
        TConfigImage image;
        // Writes the largest byte the setting allows straight into an otherwise empty image,
        // bypassing the encoder. For LowSpeed, 255 knots are 472.26 km/h, which reads back as the
        // 472 of the range.
        image.Set(field.First, field.Limit);
        EXPECT_EQ(DecodeImage(image).*field.Text, ToDecimal(field.Max)) << field.Name;
        image.Set(field.First, 0);
        EXPECT_EQ(DecodeImage(image).*field.Text, ToDecimal(field.Min)) << field.Name;
    }
    EXPECT_EQ(RangeText(setting::BeaconInterval), "0 to 255 minutes");
    EXPECT_EQ(RangeText(setting::LowSpeed), "0 to 472 km/h");
    // A setting without a unit gets no trailing word or blank.
    EXPECT_EQ(RangeText(setting::PathingRate), "0 to 5");
}

TEST(FieldTable, HelpSaysMeaningRangeAndStorage) {
    for (const TFieldInfo& field : FieldTable()) {
        EXPECT_FALSE(field.Label.empty()) << field.Name;
        const std::string help = HelpText(field);
        // The help must begin with the meaning; rfind at position 0 looks nowhere else.
        EXPECT_EQ(help.rfind(std::string(field.Meaning), 0), 0u) << field.Name;
        EXPECT_NE(help.find("Stored at address"), std::string::npos) << help;
    }
    // Pieces that the help must contain. The examples in it come from rounding twice: 10 ms is
    // 12.5 steps, stored as 12, and 12 steps are 9.6 ms, shown as 10. The line breaks around "0 to
    // 5." require that range to stand on a line of its own.
    const struct {
        const TFieldInfo& Field;
        std::vector<std::string> Says;
    } cases[] = {
        {setting::LowSpeed,
         {"0 to 472 km/h.", "address 25 in whole knots (1.852 km/h each): 10 km/h is stored as 5 "
                            "knots and reads back as 9 km/h."}},
        {setting::TxDelay,
         {"0 to 204 ms.", "address 29 in whole steps (0.8 ms each): 10 ms is "
                          "stored as 12 steps and reads back as 10 ms."}},
        {setting::BeaconTextInterval, {"frames", "0 to 255 frames.", "at address 22 as one byte"}},
        {setting::PathingRate, {"\n0 to 5.\n"}},
        {setting::CallSign, {"addresses 7 to 13", "A call sign holds"}},
        {setting::GpsConfig, {"addresses 72 to 127"}},
        {setting::CseSpd, {"Yes or no.", "address 27", "in bit 0;"}},
        {setting::Altitude, {"in bits 2 to 7;"}},
    };
    for (const auto& c : cases)
        for (const std::string& part : c.Says)
            EXPECT_NE(HelpText(c.Field).find(part), std::string::npos)
                << c.Field.Name << ": " << HelpText(c.Field) << "\nlacks " << part;
}

TEST(FieldTable, StoredStepsRoundHalvesToEven) {
    // 10 km/h is 5.4 knots, stored as 5 and read back as 9; 2 ms is 2.5 steps, stored as 2.
    EXPECT_EQ(ToStoredSteps(setting::LowSpeed, 10), 5);
    EXPECT_EQ(FromStoredSteps(setting::LowSpeed, 5), 9);
    // 125 knots are exactly 231.5 km/h, so reading back meets a half as well and goes to the even
    // 232.
    EXPECT_EQ(FromStoredSteps(setting::HighSpeed, 125), 232);
    EXPECT_EQ(ToStoredSteps(setting::TxDelay, 2), 2);
    // 6 ms is 7.5 steps and goes up to 8, while the 2.5 steps above go down to 2: rounding halves
    // in one fixed direction would fail one of the two.
    EXPECT_EQ(ToStoredSteps(setting::TxDelay, 6), 8);
    EXPECT_EQ(FromStoredSteps(setting::TxDelay, 255), 204);
}

TEST(FlagText, IsYesOrNoBothWays) {
    // Starts as the opposite of the first expected result, so that the check shows the parser
    // really wrote to it.
    bool value = false;
    EXPECT_TRUE(ParseFlagText(FlagText(true), value));
    EXPECT_TRUE(value);
    EXPECT_TRUE(ParseFlagText("no", value));
    EXPECT_FALSE(value);
    // Set to true so that a refused text that still cleared the flag would be noticed at the end.
    value = true;
    // The match is exact: a capital letter, a trailing blank or another common word for yes is
    // refused.
    for (const char* other : {"", "Yes", "1", "true", "no "})
        EXPECT_FALSE(ParseFlagText(other, value)) << other;
    EXPECT_TRUE(value) << "a refused text leaves the value alone";
}

} // namespace
} // namespace vormel
