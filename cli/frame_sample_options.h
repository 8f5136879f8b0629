#pragma once
// The samples a preview puts where the tracker puts its GPS's values: --at LAT,LON,
// --course DEGREES, --speed KMH and --altitude METRES, each with a plain default.

#include "command_line.h"

#include "config/tracker_frame.h"

#include <optional>
#include <string>

namespace vormel::cli {

// The samples the options give, or nothing after saying why as a usage error (`code`
// receives the exit code then).
std::optional<TFrameSamples> FrameSamplesOf(const TVerbArgs& args, int& code);

// "position 0.000000,0.000000, course 90, speed 50 km/h and altitude 100 m are samples ...".
std::string SamplesNote(const TFrameSamples& samples);

} // namespace vormel::cli
