#include "config/smart_beaconing.h"

#include <gtest/gtest.h>

namespace vormel {
namespace {

TEST(SmartBeaconing, IntervalAtAndAroundBothSpeeds) {
    // Low 5 kn, high 50 kn, slow rate 30 min, fast rate 60 s: in between 3000 / speed s.
    const TSmartBeaconing rule{5, 50, 30, 60};
    struct TCase {
        double Knots;
        double IntervalS;
    };
    const TCase cases[] = {
        {0, 1800}, {4, 1800}, {4.99, 1800},      {5, 600}, {5.01, 3000 / 5.01},
        {6, 500},  {25, 120}, {49, 3000.0 / 49}, {50, 60}, {50.01, 60},
        {51, 60},  {200, 60},
    };
    for (const TCase& c : cases)
        EXPECT_DOUBLE_EQ(BeaconIntervalS(rule, c.Knots), c.IntervalS) << c.Knots;
}

TEST(SmartBeaconing, StandingStillNeverDividesByZero) {
    // A low speed of 0 leaves no speed below it; at 0 the slow rate holds all the same.
    EXPECT_DOUBLE_EQ(BeaconIntervalS({0, 50, 30, 60}, 0), 1800);
    EXPECT_DOUBLE_EQ(BeaconIntervalS({0, 50, 30, 60}, 1), 3000);
    EXPECT_DOUBLE_EQ(BeaconIntervalS({0, 0, 30, 60}, 0), 1800);
    EXPECT_DOUBLE_EQ(BeaconIntervalS({0, 0, 30, 60}, 1), 60);
}

TEST(SmartBeaconing, TableInKmhWithChannelTime) {
    const TSmartBeaconing rule{5, 50, 30, 60};
    const std::vector<TSmartBeaconingRow> rows = SmartBeaconingTable(rule, {0, 5, 50}, 500);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_DOUBLE_EQ(rows[1].SpeedKmh, 9.26);
    EXPECT_DOUBLE_EQ(rows[2].SpeedKmh, 92.6);
    // 2, 6 and 60 beacons an hour of half a second each.
    EXPECT_DOUBLE_EQ(*rows[0].ChannelSPerHour, 1.0);
    EXPECT_DOUBLE_EQ(*rows[1].ChannelSPerHour, 3.0);
    EXPECT_DOUBLE_EQ(*rows[2].ChannelSPerHour, 30.0);
    // A fast rate of 0 is no rate: no channel time is made up for it.
    EXPECT_FALSE(SmartBeaconingTable({5, 50, 30, 0}, {60}, 500).front().ChannelSPerHour);
}

TEST(SmartBeaconing, SpeedsTakeInBothOfTheRule) {
    const std::vector<double> speeds = SmartBeaconingSpeedsKnots({5, 50, 30, 60});
    ASSERT_FALSE(speeds.empty());
    EXPECT_EQ(speeds.front(), 0);
    EXPECT_NE(std::find(speeds.begin(), speeds.end(), 5.0), speeds.end());
    EXPECT_NE(std::find(speeds.begin(), speeds.end(), 50.0), speeds.end());
    EXPECT_GT(speeds.back(), 50);
    EXPECT_TRUE(std::is_sorted(speeds.begin(), speeds.end()));
}

} // namespace
} // namespace vormel
