/*
 * Checks which image addresses belong to each member, and the edit that takes the named members'
 * bytes from freshly encoded fields while every other byte stays as it was in the original image.
 * Both calls refuse an unknown name with std::invalid_argument.
 */
#include "config/encode_image.h"
#include "config/field_names.h"
#include "config/member_edit.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace vormel {
namespace {

TEST(MemberAddresses, CoverEveryAddressButTheDestinationOnce) {
    // Owners are gathered in table order, which is why address 27 expects CseSpd before Altitude.
    std::map<std::size_t, std::vector<std::string>> owners;
    for (const TFieldInfo& field : FieldTable())
        for (std::size_t address : MemberAddresses(field.Name))
            owners[address].push_back(std::string(field.Name));
    for (std::size_t a = 0; a < 7; ++a)
        EXPECT_FALSE(owners.contains(a)) << "the destination is no member: " << a;
    for (std::size_t a = 7; a < TConfigImage::Size; ++a) {
        if (a == 27)
            EXPECT_EQ(owners[a], (std::vector<std::string>{"CseSpd", "Altitude"}));
        else
            EXPECT_EQ(owners[a].size(), 1u) << "address " << a;
    }
    EXPECT_EQ(MemberAddresses("CallSign").back(), 13u); // with its SSID byte
    EXPECT_THROW(MemberAddresses("Colour"), std::invalid_argument);
}

TEST(ReplaceMembers, TakesOnlyTheNamedMembersBytes) {
    TConfigImage original;
    // The odd factor 7 gives neighbouring addresses different bytes, so one copied from a wrong
    // place stands out.
    for (std::size_t a = 0; a < TConfigImage::Size; ++a)
        original.Set(a, static_cast<std::uint8_t>(a * 7 + 1));
    TConfigFields fields = StartFields();
    // Each number gets a text that converts, so encoding does not depend on what StartFields puts
    // there.
    for (const TFieldInfo& field : FieldTable())
        if (field.Storage == EStorage::Number)
            (fields.*field.Text).assign("12");
    fields.CallSign = "N0CALL";
    fields.Altitude = true;
    const TConfigImage encoded = EncodeImage(fields);
    const TConfigImage result =
        ReplaceMembers(original, fields, {"CallSign", "Altitude", "TxDelay"});
    for (std::size_t a = 0; a < TConfigImage::Size; ++a) {
        // Naming Altitude alone replaces the whole shared byte 27: the original 190 (27 * 7 + 1)
        // gives way to the encoder's byte, CseSpd's bit included.
        const bool named = (a >= 7 && a <= 13) || a == 27 || a == 29;
        EXPECT_EQ(result.At(a), named ? encoded.At(a) : original.At(a)) << "address " << a;
    }
    EXPECT_THROW(ReplaceMembers(original, fields, {"Colour"}), std::invalid_argument);
}

} // namespace
} // namespace vormel
