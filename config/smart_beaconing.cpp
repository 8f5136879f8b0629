/*
 * Turns the four SmartBeaconing bytes of an image into a rule, the rule into a beacon interval at
 * a speed, and a list of speeds into table rows with the channel time each pace costs. The rule is
 * a copy of the bytes, so a later change to the image does not reach it. Speeds are in knots
 * throughout; km/h is only filled into the rows.
 */
#include "smart_beaconing.h"

#include "image_layout.h"

#include <algorithm>
#include <cmath>

namespace vormel {

TSmartBeaconing SmartBeaconingOf(const TConfigImage& image) {
    return {image.At(layout::LowSpeed), image.At(layout::HighSpeed),
            image.At(layout::SlowBeaconRate), image.At(layout::FastBeaconRate)};
}

double BeaconIntervalS(const TSmartBeaconing& rule, double knots) {
    if (knots <= 0 || knots < rule.LowSpeedKnots)
        return rule.SlowRateMin * 60.0;
    if (knots > rule.HighSpeedKnots)
        return rule.FastRateS;
    // Interval times speed stays constant here: with a fast rate of 60 s and a high speed of 50
    // knots, 25 knots gives 120 s. At exactly the high speed it gives the fast rate, so nothing
    // jumps there.
    return rule.FastRateS * double(rule.HighSpeedKnots) / knots;
}

std::vector<double> SmartBeaconingSpeedsKnots(const TSmartBeaconing& rule) {
    const double low = rule.LowSpeedKnots;
    const double high = rule.HighSpeedKnots;
    std::vector<double> speeds = {0, low, high, std::round((low + high) / 2), high * 1.5};
    if (low >= 2)
        speeds.push_back(std::round(low / 2));
    if (high <= 0)
        speeds.push_back(27); // about 50 km/h
    std::sort(speeds.begin(), speeds.end());
    // Needs the sorted order, since only neighbours are compared. With both limits 0 the list
    // shrinks to 0 and 27.
    speeds.erase(std::unique(speeds.begin(), speeds.end(),
                             [](double a, double b) { return std::fabs(a - b) < 0.5; }),
                 speeds.end());
    return speeds;
}

std::vector<TSmartBeaconingRow> SmartBeaconingTable(const TSmartBeaconing& rule,
                                                    const std::vector<double>& speedsKnots,
                                                    double meanAirtimeMs) {
    std::vector<TSmartBeaconingRow> rows;
    for (double knots : speedsKnots) {
        TSmartBeaconingRow row;
        row.SpeedKnots = knots;
        row.SpeedKmh = knots * KmhPerKnot;
        row.IntervalS = BeaconIntervalS(rule, knots);
        // At 60 s and 500 ms a frame, 60 frames hold the channel for 30 s.
        if (row.IntervalS > 0)
            row.ChannelSPerHour = 3600.0 / row.IntervalS * meanAirtimeMs / 1000.0;
        rows.push_back(row);
    }
    return rows;
}

} // namespace vormel
