#include "config/encode_image.h"
#include "config/image_diff.h"

#include <gtest/gtest.h>

namespace vormel {
namespace {

TConfigFields Fields() {
    TConfigFields f = StartFields();
    f.CallSign = "N0CALL-7";
    for (std::string* n : {&f.BeaconInterval, &f.BeaconTextInterval, &f.LowSpeed, &f.HighSpeed,
                           &f.SlowBeaconRate, &f.FastBeaconRate})
        *n = "10";
    f.BeaconText = "hello";
    return f;
}

TEST(DiffImages, EqualImagesHaveNoDifference) {
    const TConfigImage image = EncodeImage(Fields());
    EXPECT_TRUE(DiffImages(image, image).Empty());
}

TEST(DiffImages, NamesChangedMembersWithOldAndNewValues) {
    TConfigFields changed = Fields();
    changed.CallSign = "N0CALL-9";
    changed.CseSpd = true;
    const TImageDiff diff = DiffImages(EncodeImage(Fields()), EncodeImage(changed));
    ASSERT_EQ(diff.Members.size(), 2u);
    EXPECT_EQ(diff.Members[0].Member, "CallSign");
    EXPECT_EQ(diff.Members[0].Old, "N0CALL-7");
    EXPECT_EQ(diff.Members[0].New, "N0CALL-9");
    EXPECT_EQ(diff.Members[1].Member, "CseSpd");
    EXPECT_EQ(diff.Members[1].Old, "no");
    EXPECT_EQ(diff.Members[1].New, "yes");
    EXPECT_TRUE(diff.HiddenBytes.empty());
}

TEST(DiffImages, ListsBytesNoMemberShows) {
    const TConfigImage before = EncodeImage(Fields());
    TConfigImage after = before;
    after.Set(0, 0x84);             // the destination is no member
    after.Set(7, before.At(7) | 1); // bit 0 of a shifted character is ignored
    after.Set(32 + 6, 'x');         // behind the beacon text's end
    after.Set(33, 0x01);            // a skipped control code changes the text: shown
    const TImageDiff diff = DiffImages(before, after);
    ASSERT_EQ(diff.Members.size(), 1u);
    EXPECT_EQ(diff.Members[0].Member, "BeaconText");
    ASSERT_EQ(diff.HiddenBytes.size(), 3u);
    EXPECT_EQ(diff.HiddenBytes[0].Address, 0u);
    EXPECT_EQ(diff.HiddenBytes[1].Address, 7u);
    EXPECT_EQ(diff.HiddenBytes[2].Address, 38u);
    EXPECT_EQ(diff.HiddenBytes[2].New, 'x');
}

// Text areas of different lengths, compared in both orders: each differing byte is told once,
// by the member's change or as a hidden byte, and alike from either side.
TEST(DiffImages, TextsOfDifferentLengthsDifferAlikeInBothOrders) {
    const std::string junk = std::string("abc\0", 4) + "zz"; // bytes behind the text's end
    const struct {
        std::string TConfigFields::*Member;
        std::size_t First, Length;
        std::string A, B; // the bytes of the area from its first address; the rest 0
        bool MemberDiffers;
        std::vector<std::size_t> Hidden; // offsets in the area
    } cases[] = {
        {&TConfigFields::BeaconText, 32, 40, "abc", "abcdefgh", true, {}},
        {&TConfigFields::BeaconText, 32, 40, "", "x", true, {}},
        {&TConfigFields::BeaconText, 32, 40, "abc", std::string(40, 'y'), true, {}},
        {&TConfigFields::BeaconText, 32, 40, "abc", junk, false, {4, 5}},
        {&TConfigFields::BeaconText, 32, 40, "abcd", junk, true, {5}},
        {&TConfigFields::GpsConfig, 72, 56, "$PUBX", "$PUBX,40,GLL,0,0", true, {}},
        {&TConfigFields::GpsConfig, 72, 56, "", std::string(56, '!'), true, {}},
    };
    for (const auto& c : cases) {
        for (const bool swapped : {false, true}) {
            SCOPED_TRACE(c.A + " / " + c.B + (swapped ? " (swapped)" : ""));
            TConfigImage a = EncodeImage(Fields()), b = a;
            for (std::size_t i = 0; i < c.Length; ++i) {
                a.Set(c.First + i, i < c.A.size() ? std::uint8_t(c.A[i]) : 0);
                b.Set(c.First + i, i < c.B.size() ? std::uint8_t(c.B[i]) : 0);
            }
            const TImageDiff diff = swapped ? DiffImages(b, a) : DiffImages(a, b);
            EXPECT_EQ(diff.Members.size(), c.MemberDiffers ? 1u : 0u);
            std::vector<std::size_t> hidden;
            for (const TByteChange& change : diff.HiddenBytes)
                hidden.push_back(change.Address - c.First);
            EXPECT_EQ(hidden, c.Hidden);
        }
    }
}

} // namespace
} // namespace vormel
