// The preview's path: which frames go via the path and which direct, the has-been-repeated
// bit as "*", the digipeater copies the channel time counts, and a group of trackers.

#include "config/digipeater_path.h"
#include "config/encode_image.h"
#include "config/tracker_preview.h"
#include "tests/support/sample_settings.h"

#include <gtest/gtest.h>

namespace vormel {
namespace {

TConfigImage With(const char* path, const char* rate, const char* text = "") {
    TConfigFields fields = test::SampleSettings();
    fields.Path = path;
    fields.PathingRate = rate;
    fields.BeaconText = text;
    return EncodeImage(fields);
}

TEST(TrackerPreview, ThePathingRateDealsTheFramesOut) {
    const struct {
        const char* Path;
        const char* Rate;
        std::vector<TPathRun> Cycle;
    } cases[] = {
        {"", "3", {{1, 1, false}}},
        {"WIDE1-1", "0", {{1, 1, true}}},
        {"WIDE1-1", "1", {{1, 1, true}}},
        {"WIDE1-1", "2", {{1, 1, false}, {2, 2, true}}},
        {"WIDE1-1", "5", {{1, 4, false}, {5, 5, true}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathingCycle(With(c.Path, c.Rate)), c.Cycle) << c.Path << " " << c.Rate;
}

TEST(TrackerPreview, CountsTheDigipeaterCopiesThePathAsksFor) {
    const struct {
        const char* Path;
        int Copies;
        const char* Sent; // the path as the monitor line has it
    } cases[] = {
        {"WIDE2-2", 2, ",WIDE2-2:"},  {"WIDE1-1", 1, ",WIDE1-1:"}, {"DB0ABC1", 1, ",DB0ABC-1:"},
        {"NOGATE", 0, ",NOGATE:"},    {"WIDE2-0", 0, ",WIDE2:"},   {"WIDE2-B", 0, ",WIDE2-2*:"},
        {"WIDE1-A", 0, ",WIDE1-1*:"}, {"ECHO-1", 0, ",ECHO 1:"},
    };
    for (const auto& c : cases) {
        const TConfigImage image = With(c.Path, "1");
        EXPECT_EQ(ReadDigipeaterPath(image).Copies, c.Copies) << c.Path;
        const TTrackerPreview preview = PreviewImage(image, {});
        ASSERT_EQ(preview.Frames.size(), 1u) << c.Path;
        EXPECT_NE(preview.Frames[0].Monitor.find(c.Sent), std::string::npos)
            << preview.Frames[0].Monitor;
        EXPECT_DOUBLE_EQ(preview.MeanChannelMs, preview.Frames[0].AirtimeMs * (1 + c.Copies))
            << c.Path;
    }
}

TEST(TrackerPreview, TheChannelTimeIsTheMeanOverBothCycles) {
    // The text in frame 5 of every 5, the path in frame 2 of every 2: ten frames, of which
    // frames 2, 4, 6, 8 go via WIDE2-2 without the text, 10 with it, 1, 3, 7, 9 direct, 5
    // direct with the text.
    const TTrackerPreview preview = PreviewImage(With("WIDE2-2", "2", "hello"), {});
    EXPECT_EQ(preview.Cycle, 10);
    ASSERT_EQ(preview.Frames.size(), 4u);
    const std::vector<std::vector<int>> numbers = {{2, 4, 6, 8}, {1, 3, 7, 9}, {10}, {5}};
    double expected = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const TPreviewFrame& frame = preview.Frames[i];
        EXPECT_EQ(frame.Numbers, numbers[i]);
        EXPECT_EQ(frame.ViaPath, i % 2 == 0);
        EXPECT_EQ(frame.Frame.Digipeater.has_value(), frame.ViaPath);
        expected += frame.Numbers.size() * frame.AirtimeMs * (frame.ViaPath ? 3 : 1);
    }
    EXPECT_DOUBLE_EQ(preview.MeanChannelMs, expected / 10);
    EXPECT_LT(preview.MeanAirtimeMs, preview.MeanChannelMs);
    // SmartBeaconing's slow rate, 30 minutes: two frames an hour.
    ASSERT_TRUE(preview.Table.front().ChannelSPerHour);
    EXPECT_DOUBLE_EQ(*preview.Table.front().ChannelSPerHour, 2 * expected / 10 / 1000);
    const std::vector<std::string> lines = FrameLines(preview);
    EXPECT_EQ(lines[1].substr(0, 19), "  2,4,6,8 via path ");
    EXPECT_EQ(lines[3].substr(0, 19), "  1,3,7,9 direct   ");
}

TEST(TrackerPreview, AGroupOfTrackersCostsItsShareOfTheHour) {
    const TTrackerPreview one = PreviewImage(With("WIDE1-1", "1"), {});
    const TTrackerPreview group = PreviewImage(With("WIDE1-1", "1"), {}, 30);
    EXPECT_EQ(group.Trackers, 30);
    EXPECT_EQ(PreviewImage(With("WIDE1-1", "1"), {}, 0).Trackers, 1);
    const std::vector<std::string> lines = SmartBeaconingLines(group);
    EXPECT_NE(lines[1].find("30 trackers"), std::string::npos) << lines[1];
    // The interval of 10 minutes: six frames an hour, with a copy each.
    ASSERT_TRUE(one.BeaconIntervalChannelS);
    EXPECT_DOUBLE_EQ(*one.BeaconIntervalChannelS, 6 * one.MeanChannelMs / 1000);
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.1f s (%.1f %%) for 30 trackers.",
                  30 * *one.BeaconIntervalChannelS, 30 * *one.BeaconIntervalChannelS / 36);
    EXPECT_NE(lines.back().find(expected), std::string::npos) << lines.back();
    EXPECT_EQ(SmartBeaconingLines(one).back().find("trackers"), std::string::npos);
}

} // namespace
} // namespace vormel
