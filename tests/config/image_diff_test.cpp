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

} // namespace
} // namespace vormel
