/*
 * Turns one computed preview into terminal lines or a JSON text. Each JSON helper returns a
 * finished JSON value, which JsonObject and JsonArray insert as it stands, so text has to be
 * quoted and escaped before it reaches them. PreviewJson joins these values into the top-level
 * object, and a figure the preview does not have becomes null.
 */
#include "preview_report.h"

#include "cli_output.h"
#include "json_text.h"

#include "config/aprs_symbols.h"
#include "config/text_codec.h"

namespace vormel::cli {

namespace {

// Rounds to `decimals` places, so 12.34 with 1 gives "12.3". The decimal point follows LC_NUMERIC,
// which must stay "C": a comma would break the JSON.
std::string Number(double value, int decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// For the tracker's 8-bit texts. JsonString expects UTF-8 and would replace a lone high byte with
// U+FFFD, so the conversion comes first.
std::string Text8(const std::string& text8) {
    return JsonString(Latin8ToUtf8(text8));
}

std::string FramesJson(const TTrackerPreview& preview) {
    std::vector<std::string> items;
    for (const TPreviewFrame& frame : preview.Frames)
        items.push_back(JsonObject({{"first", std::to_string(frame.Run.First)},
                                    {"last", std::to_string(frame.Run.Last)},
                                    {"beacon_text", frame.Run.WithBeaconText ? "true" : "false"},
                                    {"via_path", frame.ViaPath ? "true" : "false"},
                                    {"monitor", Text8(frame.Monitor)},
                                    {"bits", std::to_string(frame.Bits.Total())},
                                    {"stuffed_bits", std::to_string(frame.Bits.Stuffed)},
                                    {"airtime_ms", Number(frame.AirtimeMs, 1)}}));
    return JsonArray(items);
}

// Table and code go through the escaping as one-character strings, so a backslash table comes out
// as a valid JSON string. The name is null when FindSymbol knows no such pair.
std::string SymbolJson(const TTrackerPreview& preview) {
    const char table = preview.SymbolTable;
    const char code = preview.SymbolCode;
    const std::optional<TAprsSymbol> symbol = FindSymbol(table, code);
    return JsonObject({{"table", Text8(std::string(1, table))},
                       {"code", Text8(std::string(1, code))},
                       {"name", symbol ? JsonString(std::string(symbol->Name)) : "null"},
                       {"text", Text8(preview.Symbol)}});
}

// The rows give speed in km/h, the rule in knots. The group figure multiplies the unrounded value:
// 12.34 s with 3 trackers gives 37.0, where the printed 12.3 would give 36.9.
std::string SmartBeaconingJson(const TTrackerPreview& preview) {
    std::vector<std::string> rows;
    for (const TSmartBeaconingRow& row : preview.Table)
        rows.push_back(
            JsonObject({{"speed_kmh", Number(row.SpeedKmh, 1)},
                        {"interval_s", Number(row.IntervalS, 1)},
                        {"channel_s_per_hour", row.ChannelSPerHour ? Number(*row.ChannelSPerHour, 1)
                                                                   : std::string("null")},
                        {"group_channel_s_per_hour",
                         row.ChannelSPerHour ? Number(*row.ChannelSPerHour * preview.Trackers, 1)
                                             : std::string("null")}}));
    const TSmartBeaconing& rule = preview.Rule;
    return JsonObject({{"low_speed_knots", std::to_string(rule.LowSpeedKnots)},
                       {"high_speed_knots", std::to_string(rule.HighSpeedKnots)},
                       {"slow_rate_min", std::to_string(rule.SlowRateMin)},
                       {"fast_rate_s", std::to_string(rule.FastRateS)},
                       {"rows", JsonArray(rows)}});
}

// The pathing rule as assumed: frame `every` of every `every` via the path, the others direct.
std::string PathingJson(const TTrackerPreview& preview) {
    // Pathing must hold at least one run, as back() on an empty one is undefined. If the last run
    // goes via the path, its end is the period: frames 1 to 2 direct and 3 via the path give 3. If
    // it is direct, "every" is null.
    const TPathRun& last = preview.Pathing.back();
    return JsonObject({{"rate", std::to_string(preview.PathingRate)},
                       {"every", last.ViaPath ? std::to_string(last.Last) : std::string("null")},
                       {"copies", std::to_string(preview.Copies)},
                       {"assumed", "true"}});
}

// The minutes are given even when no channel time is known; both channel members are null then,
// never 0.
std::string BeaconIntervalJson(const TTrackerPreview& preview) {
    const auto& channel = preview.BeaconIntervalChannelS;
    return JsonObject({{"minutes", std::to_string(preview.BeaconIntervalMin)},
                       {"channel_s_per_hour", channel ? Number(*channel, 1) : std::string("null")},
                       {"group_channel_s_per_hour",
                        channel ? Number(*channel * preview.Trackers, 1) : std::string("null")}});
}

// JsonValue chooses the value's JSON type by its member, so a numeric member's "10" becomes a
// number, but "007" stays a string because JSON allows no leading zeros. The other texts are
// passed on as UTF-8 already.
std::string WarningsJson(const TTrackerPreview& preview) {
    std::vector<std::string> items;
    for (const TCheckWarning& warning : preview.Warnings)
        items.push_back(JsonObject({{"member", JsonString(warning.Member)},
                                    {"value", JsonValue(warning.Member, warning.Value)},
                                    {"why", JsonString(warning.Why)},
                                    {"key", JsonString(warning.Key)},
                                    {"source", JsonString(warning.Source)}}));
    return JsonArray(items);
}

} // namespace

void PrintPreview(std::FILE* out, const TTrackerPreview& preview) {
    // The braced list keeps all three results alive until the loop ends, so `part` can refer to
    // them without copying.
    for (const auto& part :
         {FrameLines(preview), SmartBeaconingLines(preview), WarningLines(preview)})
        for (const std::string& line : part)
            std::fprintf(out, "%s\n", ShownValue(line).c_str());
}

// Joined by hand rather than with JsonObject, which would put everything on one line; the
// two-space indent matches the closing bracket JsonArray writes.
std::string PreviewJson(const TTrackerPreview& preview, std::size_t addresses,
                        const std::string& file) {
    std::string json = "{\n";
    if (!file.empty())
        json += "  \"file\": " + JsonString(file) + ",\n";
    json += "  \"frames\": " + FramesJson(preview) + ",\n";
    json += "  \"tx_delay_ms\": " + Number(preview.TxDelayMs, 1) + ",\n";
    json += "  \"mean_airtime_ms\": " + Number(preview.MeanAirtimeMs, 1) + ",\n";
    json += "  \"pathing\": " + PathingJson(preview) + ",\n";
    json += "  \"mean_channel_ms\": " + Number(preview.MeanChannelMs, 1) + ",\n";
    json += "  \"trackers\": " + std::to_string(preview.Trackers) + ",\n";
    json += "  \"beacon_interval\": " + BeaconIntervalJson(preview) + ",\n";
    json += "  \"symbol\": " + SymbolJson(preview) + ",\n";
    json += "  \"smartbeaconing\": " + SmartBeaconingJson(preview) + ",\n";
    json += "  \"warnings\": " + WarningsJson(preview) + ",\n";
    // This member closes the object and has no comma after it, so a new member belongs above it.
    // No newline follows the brace.
    json += "  \"addresses\": " + std::to_string(addresses) + "\n}";
    return json;
}

} // namespace vormel::cli
