/*
 * Reads the sample options of a preview into a TFrameSamples and words the note that tells the
 * user about them. FrameSamplesOf starts from the defaults of the struct and overwrites what the
 * options give; the first bad value ends it with a usage error and no samples. The whole-number
 * options run through one table, while --at is split by hand.
 */
#include "frame_sample_options.h"

#include "config/number_rules.h"
#include "config/user_text.h"

#include <QtGlobal>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vormel::cli {

namespace {

// The whole text must be the number: from_chars skips no blanks and takes no leading "+", and
// `stop == end` refuses anything left over. It does read "inf" and "nan", hence isfinite. `value`
// may already be overwritten when the range check fails, so callers must drop it on false.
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
    const char* Range; // what it takes, from %1 to %2, in context "Vormelctl"
};

// Low and High, both allowed values, serve the check and also fill %1 and %2 of the message, so a
// limit is changed in one place. QT_TRANSLATE_NOOP only marks the text for translation; Tr looks
// it up when the message is needed.
constexpr TIntOption IntOptions[] = {
    {"course", &TFrameSamples::Course, 0, 360,
     QT_TRANSLATE_NOOP("Vormelctl", "--course takes whole degrees from %1 to %2")},
    {"speed", &TFrameSamples::SpeedKmh, 0, 1850,
     QT_TRANSLATE_NOOP("Vormelctl", "--speed takes whole km/h from %1 to %2")},
    {"altitude", &TFrameSamples::AltitudeM, -30000, 300000,
     QT_TRANSLATE_NOOP("Vormelctl", "--altitude takes whole metres from %1 to %2")},
};

// snprintf takes its decimal point from LC_NUMERIC, which main sets to "C"; under another locale
// the note could show a comma.
std::string Fixed6(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

} // namespace

std::optional<TFrameSamples> FrameSamplesOf(const TVerbArgs& args, int& code) {
    TFrameSamples samples;
    if (const std::optional<std::string> at = args.Value("at")) {
        // The first comma splits the value: "48.137,-11.575" gives 48.137 and -11.575. In "1,2,3"
        // the second part is "2,3", which ParseDouble refuses.
        const std::size_t comma = at->find(',');
        if (comma == std::string::npos ||
            !ParseDouble(std::string_view(*at).substr(0, comma), -90, 90, samples.Latitude) ||
            !ParseDouble(std::string_view(*at).substr(comma + 1), -180, 180, samples.Longitude)) {
            code = args.UsageError(Tr("Vormelctl", "--at takes LAT,LON in degrees, north and east "
                                                   "positive (-90..90,-180..180), e.g. --at "
                                                   "48.137,-11.575"));
            return std::nullopt;
        }
    }
    for (const TIntOption& option : IntOptions)
        if (const std::optional<std::string> text = args.Value(option.Name))
            if (!ParseInt(*text, option.Low, option.High, samples.*option.Member)) {
                code = args.UsageError(Fill(Tr("Vormelctl", option.Range),
                                            {ToDecimal(option.Low), ToDecimal(option.High)}));
                return std::nullopt;
            }
    return samples;
}

std::string SamplesNote(const TFrameSamples& samples) {
    return Fill(Tr("Vormelctl", "position %1,%2, course %3, speed %4 km/h and altitude %5 m are "
                                "samples; the tracker sends its GPS's (--at, --course, --speed, "
                                "--altitude)"),
                {Fixed6(samples.Latitude), Fixed6(samples.Longitude), ToDecimal(samples.Course),
                 ToDecimal(samples.SpeedKmh), ToDecimal(samples.AltitudeM)});
}

} // namespace vormel::cli
