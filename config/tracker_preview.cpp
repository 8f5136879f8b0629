#include "tracker_preview.h"

#include "aprs_symbols.h"
#include "image_layout.h"
#include "number_rules.h"
#include "text_codec.h"
#include "user_text.h"

#include <charconv>
#include <cmath>

namespace vormel {

namespace {

// `value` with `decimals` places after a ".", in every language: printf would take the
// decimal comma of the user's locale, which the window's application sets.
std::string Fixed(double value, int decimals) {
    char text[400]; // the largest double has 309 digits before the point
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    return std::string(text, end);
}

std::string RunText(const TFrameRun& run) {
    return run.First == run.Last ? ToDecimal(run.First)
                                 : ToDecimal(run.First) + "-" + ToDecimal(run.Last);
}

// The heading of the frames, with where the beacon text goes among them.
std::string FramesHeading(const TTrackerPreview& preview) {
    const TPreviewFrame& last = preview.Frames.back();
    if (!last.Run.WithBeaconText)
        return Utf8ToLatin8(Tr("Config", "Frames (no beacon text: every frame alike):"));
    if (last.Run.Last == 1)
        return Utf8ToLatin8(Tr("Config", "Frames (the beacon text in every frame):"));
    return Fill(Utf8ToLatin8(Tr("Config", "Frames (the beacon text in frame %1 of every %1):")),
                {ToDecimal(last.Run.Last)});
}

// `text` (8-bit) padded with blanks to `width` characters, after it or before it.
std::string Padded(std::string text, std::size_t width) {
    text.resize(std::max(text.size(), width), ' ');
    return text;
}
std::string RightAligned(const std::string& text, std::size_t width) {
    return std::string(width - std::min(text.size(), width), ' ') + text;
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
    lines.push_back(FramesHeading(preview));
    for (const TPreviewFrame& frame : preview.Frames) {
        lines.push_back("  " + Padded(RunText(frame.Run), 7) + " " + frame.Monitor);
        lines.push_back(
            "          " +
            Fill(Utf8ToLatin8(Tr(
                     "Config",
                     "%1 bits (%2 stuffed), %3 ms on the air at 1200 bit/s with %4 ms Tx delay")),
                 {ToDecimal(frame.Bits.Total()), ToDecimal(frame.Bits.Stuffed),
                  Fixed(frame.AirtimeMs, 1), Fixed(preview.TxDelayMs, 1)}));
    }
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
    lines.push_back("     km/h  " + Padded(Utf8ToLatin8(Tr("Config", "interval")), 12) + "  " +
                    Utf8ToLatin8(Tr("Config", "channel time an hour")));
    for (const TSmartBeaconingRow& row : preview.Table) {
        const std::string channel = row.ChannelSPerHour
                                        ? Fixed(*row.ChannelSPerHour, 1) + " s"
                                        : Utf8ToLatin8(Tr("Config", "none (no rate)"));
        lines.push_back("  " + RightAligned(Fixed(row.SpeedKmh, 0), 7) + "  " +
                        Padded(IntervalText(row.IntervalS), 12) + "  " + channel);
    }
    return lines;
}

std::vector<std::string> WarningLines(const TTrackerPreview& preview) {
    std::vector<std::string> lines;
    if (preview.Warnings.empty())
        return lines;
    lines.push_back(Utf8ToLatin8(Tr("Config", "Warnings:")));
    for (const TCheckWarning& warning : preview.Warnings)
        lines.push_back("  " + Fill(Utf8ToLatin8(Tr("Config", "%1 '%2': %3 (%4)")),
                                    {warning.Member, warning.Value, Utf8ToLatin8(warning.Why),
                                     Utf8ToLatin8(Tr("Config", warning.Source.c_str()))}));
    return lines;
}

} // namespace vormel
