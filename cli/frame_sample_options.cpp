#include "frame_sample_options.h"

#include "config/number_rules.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vormel::cli {

namespace {

bool ParseDouble(std::string_view text, double low, double high, double& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && std::isfinite(value) && value >= low &&
           value <= high;
}

bool ParseInt(std::string_view text, int low, int high, int& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && value >= low && value <= high;
}

struct TIntOption {
    const char* Name;
    int TFrameSamples::*Member;
    int Low, High;
    const char* Unit;
};

constexpr TIntOption IntOptions[] = {
    {"course", &TFrameSamples::Course, 0, 360, "degrees"},
    {"speed", &TFrameSamples::SpeedKmh, 0, 1850, "km/h"},
    {"altitude", &TFrameSamples::AltitudeM, -30000, 300000, "metres"},
};

} // namespace

std::optional<TFrameSamples> FrameSamplesOf(const TVerbArgs& args, int& code) {
    TFrameSamples samples;
    if (const std::optional<std::string> at = args.Value("at")) {
        const std::size_t comma = at->find(',');
        if (comma == std::string::npos ||
            !ParseDouble(std::string_view(*at).substr(0, comma), -90, 90, samples.Latitude) ||
            !ParseDouble(std::string_view(*at).substr(comma + 1), -180, 180, samples.Longitude)) {
            code = args.UsageError("--at takes LAT,LON in degrees, north and east positive "
                                   "(-90..90,-180..180), e.g. --at 48.137,-11.575");
            return std::nullopt;
        }
    }
    for (const TIntOption& option : IntOptions)
        if (const std::optional<std::string> text = args.Value(option.Name))
            if (!ParseInt(*text, option.Low, option.High, samples.*option.Member)) {
                code = args.UsageError("--" + std::string(option.Name) + " takes whole " +
                                       option.Unit + " from " + ToDecimal(option.Low) + " to " +
                                       ToDecimal(option.High));
                return std::nullopt;
            }
    return samples;
}

std::string SamplesNote(const TFrameSamples& samples) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "position %.6f,%.6f, course %d, speed %d km/h and altitude %d m are samples; "
                  "the tracker sends its GPS's (--at, --course, --speed, --altitude)",
                  samples.Latitude, samples.Longitude, samples.Course, samples.SpeedKmh,
                  samples.AltitudeM);
    return text;
}

} // namespace vormel::cli
