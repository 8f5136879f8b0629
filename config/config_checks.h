#pragma once
// Checks a careful operator wants before putting the tracker on the air. Each warning names
// the member, its value and why; an image that raises none is fit to transmit.

#include "config_image.h"

#include <string>
#include <vector>

namespace vormel {

struct TCheckWarning {
    std::string Member; // a TConfigFields member name, or "Flags" for the flags byte
    std::string Value;  // 8-bit text, as the window shows it
    std::string Why;    // UTF-8, in the user's language

    friend bool operator==(const TCheckWarning&, const TCheckWarning&) = default;
};

// Longest APRS comment of a position report, and what the extensions take from it.
inline constexpr int AprsCommentLength = 43;
inline constexpr int CourseSpeedLength = 7; // "ccc/sss"
inline constexpr int AltitudeLength = 9;    // "/A=aaaaaa"
// SmartBeaconing faster than this floods a shared VHF channel.
inline constexpr int SharedChannelFastRateFloor = 60;

std::vector<TCheckWarning> CheckImage(const TConfigImage& image);

} // namespace vormel
