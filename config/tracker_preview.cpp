/*
 * Works out what an image makes the tracker send and how long that holds the channel, then words
 * it as lines of text. PreviewImage does the reckoning once: the kinds of frame and their airtimes
 * first, then the means over the common cycle, then the SmartBeaconing table and the beacon
 * interval's share, which need those means. FrameLines, SmartBeaconingLines and WarningLines take
 * their figures from the finished preview and do not read the image again. Their lines are 8-bit
 * text, so translations are converted before they are filled in or padded, and a byte counts as
 * one column.
 */
#include "tracker_preview.h"

#include "aprs_symbols.h"
#include "decimal_text.h"
#include "digipeater_path.h"
#include "image_layout.h"
#include "number_rules.h"
#include "text_codec.h"
#include "user_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace vormel {

namespace {

// `value` in prose, in the user's language: "621.7", "621,7"; 8-bit text as the lines are.
std::string Fixed(double value, int decimals) {
    return Utf8ToLatin8(DecimalText(value, decimals));
}

// "1-2", "3", "1,3,7,9": the frames of the common cycle, runs of numbers joined; "4 of 10"
// where that takes more than seven characters.
std::string NumbersText(const std::vector<int>& numbers, int cycle) {
    // Expects rising numbers. With the text in every 2nd frame and the path in every 7th, the
    // frames with neither are 1,3,5,9,11,13 of 14; that is too long for the column and becomes "6
    // of 14".
    std::string text;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        text += (text.empty() ? "" : ",") + ToDecimal(numbers[i]) +
                (j > i ? "-" + ToDecimal(numbers[j]) : "");
        i = j + 1;
    }
    // Seven is the width FrameLines pads this column to.
    if (text.size() <= 7)
        return text;
    return Fill(Utf8ToLatin8(Tr("Config", "%1 of %2")),
                {ToDecimal(std::int64_t(numbers.size())), ToDecimal(cycle)});
}

// The heading of the frames, with where the beacon text goes among them.
std::string FramesHeading(const TTrackerPreview& preview) {
    // PreviewImage adds the frames run by run, and the run with the text comes last, so the last
    // frame tells whether there is a text and, by its Last, how often it goes out.
    const TPreviewFrame& last = preview.Frames.back();
    if (!last.Run.WithBeaconText)
        return Utf8ToLatin8(Tr("Config", "Frames (no beacon text: every frame alike):"));
    if (last.Run.Last == 1)
        return Utf8ToLatin8(Tr("Config", "Frames (the beacon text in every frame):"));
    return Fill(Utf8ToLatin8(Tr("Config", "Frames (the beacon text in frame %1 of every %1):")),
                {ToDecimal(last.Run.Last)});
}

// Two runs mean that some frames go direct and some via the path; one run means all go alike.
bool Mixed(const TTrackerPreview& preview) {
    return preview.Pathing.size() > 1;
}

// The lines on the path: which frames take it, by the rule assumed, and what it costs.
std::vector<std::string> PathLines(const TTrackerPreview& preview) {
    std::vector<std::string> lines;
    const TPathRun& last = preview.Pathing.back();
    if (!last.ViaPath) {
        lines.push_back(Utf8ToLatin8(Tr("Config", "Path: none; every frame goes direct.")));
        return lines;
    }
    std::string path;
    // Whichever frame via the path is found last will do, as all take the digipeater from the same
    // image.
    for (const TPreviewFrame& frame : preview.Frames)
        if (frame.ViaPath && frame.Frame.Digipeater)
            path = AddressText(*frame.Frame.Digipeater) + (frame.Frame.Repeated ? "*" : "");
    // A run via the path that ends at 1 stands for rate 0 as well as 1, so the rate itself is
    // shown beside it.
    if (last.Last == 1)
        lines.push_back(Fill(
            Utf8ToLatin8(Tr("Config", "Path: every frame via %1 (pathing rate %2; that 0 and 1 "
                                      "both mean every frame is assumed).")),
            {path, ToDecimal(preview.PathingRate)}));
    else
        lines.push_back(
            Fill(Utf8ToLatin8(Tr("Config", "Path: frame %1 of every %1 via %2, the others "
                                           "direct (pathing rate %1, assumed to count the frames "
                                           "as the beacon text interval does).")),
                 {ToDecimal(last.Last), path}));
    lines.push_back(
        Fill(Utf8ToLatin8(Tr("Config", "Digipeaters send each frame via %1 again at least %2 "
                                       "times; the channel time counts each copy as long as "
                                       "the frame.")),
             {path, ToDecimal(preview.Copies)}));
    return lines;
}

// `text` (8-bit) padded with blanks to `width` characters, after it or before it.
std::string Padded(std::string text, std::size_t width) {
    // The larger of the two sizes, because resize to a smaller width would cut the text.
    text.resize(std::max(text.size(), width), ' ');
    return text;
}
std::string RightAligned(const std::string& text, std::size_t width) {
    // The smaller of the two sizes, because the subtraction is unsigned and would wrap for a text
    // wider than the column.
    return std::string(width - std::min(text.size(), width), ' ') + text;
}

} // namespace

// The order of the steps matters: the frames give the mean channel time, and the table and the
// beacon interval's channel time are reckoned from it.
TTrackerPreview PreviewImage(const TConfigImage& image, const TFrameSamples& samples,
                             int trackers) {
    TTrackerPreview preview;
    // Kept as a fraction, unlike the whole milliseconds of TxDelayStepsToMs: 31 steps are 24.8 ms
    // here.
    preview.TxDelayMs = image.At(layout::TxDelay) * 0.8;
    preview.Trackers = std::clamp(trackers, 1, MostTrackers);
    preview.Pathing = PathingCycle(image);
    preview.PathingRate = image.At(layout::PathingRate);
    preview.Copies = ReadDigipeaterPath(image).Copies;
    // Has to outlive the loops below, since textRun refers into it.
    const std::vector<TFrameRun> textCycle = BeaconTextCycle(image);
    // Both cycles count the same frames from 1; over their common multiple each frame is
    // the one with or without the text, via the path or direct, that its number gives.
    const TFrameRun& textRun = textCycle.back();
    const TPathRun& pathRun = preview.Pathing.back();
    // Texts in every 2nd frame and the path in every 5th repeat together after 10 frames. Both
    // lengths are at least 1, so the cycle is never 0 and can divide the sums below.
    preview.Cycle = std::lcm(textRun.Last, pathRun.Last);
    double airtime = 0;
    double channel = 0;
    // Sorts the frames of the cycle into at most four kinds, with or without text and via the path
    // or direct. With a text interval of 2 and a pathing rate of 3, frame 6 has both, 2 and 4 the
    // text, 3 the path, 1 and 5 neither. Each number falls into exactly one kind.
    for (const TFrameRun& run : textCycle)
        for (const bool path : {true, false}) {
            TPreviewFrame frame;
            frame.Run = run;
            frame.ViaPath = path;
            for (int n = 1; n <= preview.Cycle; ++n) {
                // The remainder gives the frame's place in its own cycle, from 1 to Last, and the
                // last place carries the text. With a Last of 1 every frame is in that place, so
                // the flag in front is what keeps an empty text out.
                const bool withText =
                    textRun.WithBeaconText && (n - 1) % textRun.Last + 1 == textRun.Last;
                const bool viaPath = pathRun.ViaPath && (n - 1) % pathRun.Last + 1 == pathRun.Last;
                if (withText == run.WithBeaconText && viaPath == path)
                    frame.Numbers.push_back(n);
            }
            // Some kinds do not occur: with a text interval of 2 and a pathing rate of 4, each
            // frame via the path also has the text.
            if (frame.Numbers.empty())
                continue;
            frame.Frame = BuildFrame(image, samples, run.WithBeaconText, path);
            frame.Monitor = MonitorLine(frame.Frame);
            frame.Bits = OnAirBits(frame.Frame.Bytes);
            frame.AirtimeMs = AirtimeMs(frame.Bits.Total(), preview.TxDelayMs);
            // Weights the kind by how many frames of the cycle are of it; the sums are divided by
            // the cycle's length afterwards.
            const double count = double(frame.Numbers.size());
            airtime += count * frame.AirtimeMs;
            // The tracker's own sending counts once and each copy once more, so 2 copies make a
            // frame via the path cost three times its airtime. A direct frame has no copies.
            channel += count * frame.AirtimeMs * (1 + (path ? preview.Copies : 0));
            preview.Frames.push_back(std::move(frame));
        }
    preview.MeanAirtimeMs = airtime / preview.Cycle;
    preview.MeanChannelMs = channel / preview.Cycle;
    preview.SymbolTable = static_cast<char>(image.At(layout::SymbolTable));
    preview.SymbolCode = static_cast<char>(image.At(layout::SymbolCode));
    preview.Symbol = SymbolDescription(preview.SymbolTable, preview.SymbolCode);
    preview.Rule = SmartBeaconingOf(image);
    // Given the mean channel time, not the mean airtime, so the table's seconds an hour include
    // the digipeaters' copies.
    preview.Table = SmartBeaconingTable(preview.Rule, SmartBeaconingSpeedsKnots(preview.Rule),
                                        preview.MeanChannelMs);
    preview.BeaconIntervalMin = image.At(layout::BeaconInterval);
    // An interval of 0 leaves the value unset, which avoids the division and lets
    // SmartBeaconingLines say that there is no interval. At 10 minutes and a mean of 500 ms it is
    // 6 beacons an hour and 3 s.
    if (preview.BeaconIntervalMin > 0)
        preview.BeaconIntervalChannelS =
            60.0 / preview.BeaconIntervalMin * preview.MeanChannelMs / 1000.0;
    preview.Warnings = CheckImage(image);
    return preview;
}

std::string IntervalText(double seconds) {
    // Rounded before the unit is chosen: 59.6 becomes 60 and reads "1 min", not "60 s". 90 reads
    // "1 min 30 s".
    const long long whole = std::llround(seconds);
    if (whole < 60)
        return ToDecimal(whole) + " s";
    const std::string minutes = ToDecimal(whole / 60) + " min";
    return whole % 60 == 0 ? minutes : minutes + " " + ToDecimal(whole % 60) + " s";
}

std::vector<std::string> FrameLines(const TTrackerPreview& preview) {
    std::vector<std::string> lines;
    lines.push_back(FramesHeading(preview));
    // Nine characters hold the English "via path" and a blank, so the monitor lines begin in the
    // same column for both routes.
    const std::string direct = Padded(Utf8ToLatin8(Tr("Config", "direct")), 9);
    const std::string viaPath = Padded(Utf8ToLatin8(Tr("Config", "via path")), 9);
    for (const TPreviewFrame& frame : preview.Frames) {
        // The route is named only where frames differ in it; otherwise PathLines says it once for
        // all.
        const std::string route = !Mixed(preview) ? "" : frame.ViaPath ? viaPath : direct;
        lines.push_back("  " + Padded(NumbersText(frame.Numbers, preview.Cycle), 7) + " " + route +
                        frame.Monitor);
        // Ten blanks are the two, the seven and the one that stand before the route or monitor
        // text in the line above.
        lines.push_back(
            "          " +
            Fill(Utf8ToLatin8(Tr(
                     "Config",
                     "%1 bits (%2 stuffed), %3 ms on the air at 1200 bit/s with %4 ms Tx delay")),
                 {ToDecimal(frame.Bits.Total()), ToDecimal(frame.Bits.Stuffed),
                  Fixed(frame.AirtimeMs, 1), Fixed(preview.TxDelayMs, 1)}));
    }
    for (const std::string& line : PathLines(preview))
        lines.push_back(line);
    lines.push_back(Fill(Utf8ToLatin8(Tr("Config", "Symbol: %1")), {preview.Symbol}));
    return lines;
}

std::vector<std::string> SmartBeaconingLines(const TTrackerPreview& preview) {
    const TSmartBeaconing& rule = preview.Rule;
    std::vector<std::string> lines;
    lines.push_back(
        Fill(Utf8ToLatin8(Tr(
                 "Config",
                 "SmartBeaconing (slow rate %1 min below %2 km/h, fast rate %3 s above %4 km/h):")),
             {ToDecimal(rule.SlowRateMin), ToDecimal(KnotsToKmh(rule.LowSpeedKnots)),
              ToDecimal(rule.FastRateS), ToDecimal(KnotsToKmh(rule.HighSpeedKnots))}));
    // The columns: the speed, right-aligned in 9 characters, the interval in 12, the channel
    // time; two blanks between them.
    // With a group, a fourth column: the group's channel time and its share of the hour.
    const std::string channelTitle = Utf8ToLatin8(Tr("Config", "channel time an hour"));
    // PreviewImage limits the number to at least 1, and for a single tracker the group column
    // would repeat the one before it.
    const bool group = preview.Trackers > 1;
    // The eleven characters up to the interval match the rows: two blanks, seven for the speed,
    // two blanks.
    lines.push_back(
        "     km/h  " + Padded(Utf8ToLatin8(Tr("Config", "interval")), 12) + "  " +
        (group ? Padded(channelTitle, 22) + "  " +
                     Fill(Utf8ToLatin8(Tr("Config", "%1 trackers")), {ToDecimal(preview.Trackers)})
               : channelTitle));
    // Adds the trackers' times up as if none overlapped. An hour has 3600 s, so dividing by 36
    // gives per cent: 36 s for each of 5 trackers is 180 s, or 5.0 %.
    const auto groupText = [&](double seconds) {
        const double all = seconds * preview.Trackers;
        return Fixed(all, 1) + " s (" + Fixed(all / 36.0, 1) + " %)";
    };
    for (const TSmartBeaconingRow& row : preview.Table) {
        // A row without a channel time is one whose interval is 0, where no number of beacons an
        // hour can be given.
        const std::string channel = row.ChannelSPerHour
                                        ? Fixed(*row.ChannelSPerHour, 1) + " s"
                                        : Utf8ToLatin8(Tr("Config", "none (no rate)"));
        std::string line = "  " + RightAligned(Fixed(row.SpeedKmh, 0), 7) + "  " +
                           Padded(IntervalText(row.IntervalS), 12) + "  ";
        // The group's figure needs a channel time to multiply, so a row without one ends after its
        // third column, and nothing is padded there.
        if (group && row.ChannelSPerHour)
            line += Padded(channel, 22) + "  " + groupText(*row.ChannelSPerHour);
        else
            line += channel;
        lines.push_back(line);
    }
    // The beacon interval, which sets the pace where SmartBeaconing does not.
    if (!preview.BeaconIntervalChannelS)
        lines.push_back(Utf8ToLatin8(Tr("Config", "Beacon interval 0 min (no interval), where "
                                                  "SmartBeaconing does not set the pace.")));
    else if (!group)
        lines.push_back(Fill(
            Utf8ToLatin8(Tr("Config", "Beacon interval %1 min, where "
                                      "SmartBeaconing does not set the pace: %2 "
                                      "s channel time an hour.")),
            {ToDecimal(preview.BeaconIntervalMin), Fixed(*preview.BeaconIntervalChannelS, 1)}));
    else
        lines.push_back(Fill(
            Utf8ToLatin8(Tr("Config", "Beacon interval %1 min, where SmartBeaconing does not set "
                                      "the pace: %2 s channel time an hour, %3 for %4 trackers.")),
            {ToDecimal(preview.BeaconIntervalMin), Fixed(*preview.BeaconIntervalChannelS, 1),
             groupText(*preview.BeaconIntervalChannelS), ToDecimal(preview.Trackers)}));
    return lines;
}

std::vector<std::string> WarningLines(const TTrackerPreview& preview) {
    std::vector<std::string> lines;
    // No warnings give no lines at all, so the heading does not stand alone.
    if (preview.Warnings.empty())
        return lines;
    lines.push_back(Utf8ToLatin8(Tr("Config", "Warnings:")));
    // Why and the translated Source are converted from UTF-8 here, while Member and Value go in
    // unchanged. Source doubles as the key of its own translation.
    for (const TCheckWarning& warning : preview.Warnings)
        lines.push_back("  " + Fill(Utf8ToLatin8(Tr("Config", "%1 '%2': %3 (%4)")),
                                    {warning.Member, warning.Value, Utf8ToLatin8(warning.Why),
                                     Utf8ToLatin8(Tr("Config", warning.Source.c_str()))}));
    return lines;
}

} // namespace vormel
