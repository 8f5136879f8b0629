#pragma once
// Checks a careful operator wants before putting the tracker on the air. Each warning names
// the member, its value and why, the rule by a stable key and where the rule comes from; an
// image that raises none is fit to transmit. The rules are the rows of CheckRules(), in the
// order their warnings come.

#include "config_image.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vormel {

struct TCheckWarning {
    std::string Member; // a TConfigFields member name, or "Flags" for the flags byte
    std::string Value;  // 8-bit text, as the window shows it
    std::string Why;    // UTF-8, in the user's language
    std::string Key;    // the rule's stable name, e.g. "path-too-many-hops"
    std::string Source; // where the rule comes from, e.g. "APRS 1.0.1", in English

    friend bool operator==(const TCheckWarning&, const TCheckWarning&) = default;
};

// Longest APRS comment of a position report, and what the extensions take from it.
inline constexpr int AprsCommentLength = 43;
inline constexpr int CourseSpeedLength = 7; // "ccc/sss"
inline constexpr int AltitudeLength = 9;    // "/A=aaaaaa"
// SmartBeaconing faster than this floods a shared VHF channel.
inline constexpr int SharedChannelFastRateFloor = 60;
// Most FM transceivers need this long after the key-up before their carrier is steady; a
// shorter Tx delay loses the start of the frame, and the frame with it.
inline constexpr int TxDelayFloorMs = 50;
// A slow rate below this beacons a parked car more often than the channel can share out
// among the stations of an area: APRS advises fixed stations 30 minutes, 10 at the most.
inline constexpr int SlowRateFloorMinutes = 10;
// The shortest beacon interval in minutes: 0 is no interval at all.
inline constexpr int BeaconIntervalFloorMinutes = 1;
// The New-N paradigm's most hops outside remote areas: WIDE2-2 (or WIDE1-1,WIDE2-1).
inline constexpr int MostHops = 2;

struct TCheckInput;

// One rule of the check: its key, the setting it is about (empty: the rule looks at each
// setting itself), where it comes from, and what it finds: for each fault, the setting and
// the reason in the user's words.
struct TCheckRule {
    std::string_view Key;
    std::string_view Member;
    std::string_view Source;
    void (*Finds)(const TCheckInput& input, std::vector<TCheckWarning>& found);
};

std::span<const TCheckRule> CheckRules();

std::vector<TCheckWarning> CheckImage(const TConfigImage& image);

} // namespace vormel
