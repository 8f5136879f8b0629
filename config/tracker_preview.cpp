#include "tracker_preview.h"

#include "aprs_symbols.h"
#include "image_layout.h"
#include "number_rules.h"

#include <cmath>
#include <cstdio>

namespace vormel {

namespace {

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string RunText(const TFrameRun& run) {
    return run.First == run.Last ? ToDecimal(run.First)
                                 : ToDecimal(run.First) + "-" + ToDecimal(run.Last);
}

std::string CycleText(const TTrackerPreview& preview) {
    const TPreviewFrame& last = preview.Frames.back();
    if (!last.Run.WithBeaconText)
        return "no beacon text: every frame alike";
    if (last.Run.Last == 1)
        return "the beacon text in every frame";
    return "the beacon text in frame " + ToDecimal(last.Run.Last) + " of every " +
           ToDecimal(last.Run.Last);
}

} // namespace

TTrackerPreview PreviewImage(const TConfigImage& image, const TFrameSamples& samples) {
    TTrackerPreview preview;
    preview.TxDelayMs = image.At(layout::TxDelay) * 0.8;
    int frames = 0;
    double airtime = 0;
    for (const TFrameRun& run : BeaconTextCycle(image)) {
        TPreviewFrame frame;
        frame.Run = run;
        frame.Frame = BuildFrame(image, samples, run.WithBeaconText);
        frame.Monitor = MonitorLine(frame.Frame);
        frame.Bits = OnAirBits(frame.Frame.Bytes);
        frame.AirtimeMs = AirtimeMs(frame.Bits.Total(), preview.TxDelayMs);
        const int count = run.Last - run.First + 1;
        frames += count;
        airtime += count * frame.AirtimeMs;
        preview.Frames.push_back(std::move(frame));
    }
    preview.MeanAirtimeMs = airtime / frames;
    preview.SymbolTable = static_cast<char>(image.At(layout::SymbolTable));
    preview.SymbolCode = static_cast<char>(image.At(layout::SymbolCode));
    preview.Symbol = SymbolDescription(preview.SymbolTable, preview.SymbolCode);
    preview.Rule = SmartBeaconingOf(image);
    preview.Table = SmartBeaconingTable(preview.Rule, SmartBeaconingSpeedsKnots(preview.Rule),
                                        preview.MeanAirtimeMs);
    preview.Warnings = CheckImage(image);
    return preview;
}

std::string IntervalText(double seconds) {
    const long long whole = std::llround(seconds);
    if (whole < 60)
        return ToDecimal(whole) + " s";
    const std::string minutes = ToDecimal(whole / 60) + " min";
    return whole % 60 == 0 ? minutes : minutes + " " + ToDecimal(whole % 60) + " s";
}

std::vector<std::string> FrameLines(const TTrackerPreview& preview) {
    std::vector<std::string> lines;
    lines.push_back("Frames (" + CycleText(preview) + "):");
    for (const TPreviewFrame& frame : preview.Frames) {
        std::string number = RunText(frame.Run);
        number.resize(std::max<std::size_t>(number.size(), 7), ' ');
        lines.push_back("  " + number + " " + frame.Monitor);
        lines.push_back("          " + ToDecimal(frame.Bits.Total()) + " bits (" +
                        ToDecimal(frame.Bits.Stuffed) + " stuffed), " + Fixed(frame.AirtimeMs, 1) +
                        " ms on the air at 1200 bit/s with " + Fixed(preview.TxDelayMs, 1) +
                        " ms Tx delay");
    }
    lines.push_back("Symbol: " + preview.Symbol);
    return lines;
}

std::vector<std::string> SmartBeaconingLines(const TTrackerPreview& preview) {
    const TSmartBeaconing& rule = preview.Rule;
    std::vector<std::string> lines;
    lines.push_back("SmartBeaconing (slow rate " + ToDecimal(rule.SlowRateMin) + " min below " +
                    ToDecimal(KnotsToKmh(rule.LowSpeedKnots)) + " km/h, fast rate " +
                    ToDecimal(rule.FastRateS) + " s above " +
                    ToDecimal(KnotsToKmh(rule.HighSpeedKnots)) + " km/h):");
    lines.push_back("     km/h  interval      channel time an hour");
    for (const TSmartBeaconingRow& row : preview.Table) {
        char text[96];
        const std::string channel =
            row.ChannelSPerHour ? Fixed(*row.ChannelSPerHour, 1) + " s" : "none (no rate)";
        std::snprintf(text, sizeof text, "  %7.0f  %-12s  %s", row.SpeedKmh,
                      IntervalText(row.IntervalS).c_str(), channel.c_str());
        lines.push_back(text);
    }
    return lines;
}

std::vector<std::string> WarningLines(const TTrackerPreview& preview) {
    std::vector<std::string> lines;
    if (preview.Warnings.empty())
        return lines;
    lines.push_back("Warnings:");
    for (const TCheckWarning& warning : preview.Warnings)
        lines.push_back("  " + warning.Member + " '" + warning.Value + "': " + warning.Why);
    return lines;
}

} // namespace vormel
