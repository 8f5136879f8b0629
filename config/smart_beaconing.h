#pragma once
// The beacon interval SmartBeaconing gives at a speed, from the tracker's four values:
// the slow rate below the low speed (and when standing still), the fast rate above the high
// speed, and in between the fast rate times the high speed divided by the speed, so that a
// beacon goes out about every same distance. Beacons on a turn are not among the tracker's
// settings and are left out.

#include "config_image.h"

#include <optional>
#include <vector>

namespace vormel {

struct TSmartBeaconing {
    int LowSpeedKnots = 0;
    int HighSpeedKnots = 0;
    int SlowRateMin = 0;
    int FastRateS = 0;
};

TSmartBeaconing SmartBeaconingOf(const TConfigImage& image);

// Seconds between beacons at `knots`. A speed of 0 gives the slow rate whatever the low
// speed is, so that the rule never divides by 0.
double BeaconIntervalS(const TSmartBeaconing& rule, double knots);

inline constexpr double KmhPerKnot = 1.852;

struct TSmartBeaconingRow {
    double SpeedKnots = 0;
    double SpeedKmh = 0; // the same speed in the window's unit
    double IntervalS = 0;
    // Seconds an hour the tracker holds the channel at this pace with frames of the mean
    // airtime given; nothing when the interval is 0 (a rate of 0 is no rate).
    std::optional<double> ChannelSPerHour;
};

// A handful of speeds in knots: standing still, the two speeds of the rule, and steps
// around and between them, in increasing order.
std::vector<double> SmartBeaconingSpeedsKnots(const TSmartBeaconing& rule);

std::vector<TSmartBeaconingRow> SmartBeaconingTable(const TSmartBeaconing& rule,
                                                    const std::vector<double>& speedsKnots,
                                                    double meanAirtimeMs);

} // namespace vormel
