#pragma once
// The sixteen settings, one row each: the TConfigFields member, the addresses of the image
// that hold it and how, and for numbers the range and unit the window works in. This is the
// one list of the settings; the names the command-line tool takes, the addresses a member
// edit replaces, the checks, the diffs and the messages about a setting all come from it.

#include "config_fields.h"
#include "image_layout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vormel {

// How TConfigFields holds the member.
enum class EFieldKind { Text, Flag };

// How the image holds the member.
enum class EStorage {
    CallSign,  // shifted characters padded with shifted blanks, then the SSID byte
    Path,      // seven shifted characters, a "-" stored as a blank
    Character, // one character code, not shifted
    TextArea,  // character codes, not shifted, then 0 bytes to the end of the area
    Number,    // one byte, the value in steps of the unit
    Flag,      // a bit of the flags byte
};

struct TFieldInfo {
    std::string_view Name;
    EFieldKind Kind;
    EStorage Storage;
    std::string TConfigFields::*Text = nullptr; // set for Text members
    bool TConfigFields::*Flag = nullptr;        // set for Flag members
    std::size_t First = 0;                      // the addresses First .. First + Length - 1
    std::size_t Length = 1;
    // Numbers: the highest byte the encoder stores, the values the tracker holds, Min to Max
    // in Unit, and the size of one stored step in Unit as the fraction StepNum / StepDen
    // (a knot is 1852/1000 km/h).
    std::uint8_t Limit = 0;
    std::int64_t Min = 0;
    std::int64_t Max = 0;
    std::string_view Unit = {};
    std::int64_t StepNum = 1;
    std::int64_t StepDen = 1;
    // Texts: what the tracker holds, said to a user whose value it would not hold as given.
    std::string_view Holds = {};
};

namespace setting {

inline constexpr TFieldInfo Text(std::string_view name, std::string TConfigFields::*member,
                                 EStorage storage, std::size_t first, std::size_t length,
                                 std::string_view holds) {
    return {.Name = name,
            .Kind = EFieldKind::Text,
            .Storage = storage,
            .Text = member,
            .First = first,
            .Length = length,
            .Holds = holds};
}

inline constexpr TFieldInfo Number(std::string_view name, std::string TConfigFields::*member,
                                   std::size_t address, std::uint8_t limit, std::int64_t max,
                                   std::string_view unit, std::int64_t stepNum = 1,
                                   std::int64_t stepDen = 1) {
    return {.Name = name,
            .Kind = EFieldKind::Text,
            .Storage = EStorage::Number,
            .Text = member,
            .First = address,
            .Limit = limit,
            .Max = max,
            .Unit = unit,
            .StepNum = stepNum,
            .StepDen = stepDen};
}

inline constexpr TFieldInfo Flag(std::string_view name, bool TConfigFields::*member) {
    return {.Name = name,
            .Kind = EFieldKind::Flag,
            .Storage = EStorage::Flag,
            .Flag = member,
            .First = layout::Flags};
}

using F = TConfigFields;

inline constexpr TFieldInfo CallSign =
    Text("CallSign", &F::CallSign, EStorage::CallSign, layout::CallSign,
         layout::CallSignLength + 1, // with the SSID byte
         "a call sign holds A\u2013Z and 0\u20139, at most six, then \"-\" and an SSID of one or "
         "two digits");
inline constexpr TFieldInfo Path =
    Text("Path", &F::Path, EStorage::Path, layout::Path, layout::PathLength,
         "the path holds one digipeater of up to seven characters A\u2013Z, 0\u20139 and \"-\", "
         "e.g. WIDE1-1");
inline constexpr TFieldInfo SymbolTable =
    Text("SymbolTable", &F::SymbolTable, EStorage::Character, layout::SymbolTable, 1,
         "the symbol table is one character");
inline constexpr TFieldInfo SymbolCode =
    Text("SymbolCode", &F::SymbolCode, EStorage::Character, layout::SymbolCode, 1,
         "the symbol code is one character");
inline constexpr TFieldInfo BeaconText = Text(
    "BeaconText", &F::BeaconText, EStorage::TextArea, layout::BeaconText, layout::BeaconTextLength,
    "the beacon text holds 40 characters of Windows-1252, no control characters");
inline constexpr TFieldInfo BeaconInterval =
    Number("BeaconInterval", &F::BeaconInterval, layout::BeaconInterval, 255, 255, "minutes");
inline constexpr TFieldInfo TxDelay =
    Number("TxDelay", &F::TxDelay, layout::TxDelay, 255, 204, "ms", 4, 5);
inline constexpr TFieldInfo PathingRate =
    Number("PathingRate", &F::PathingRate, layout::PathingRate, layout::PathingRateLimit, 5, "");
inline constexpr TFieldInfo BeaconTextInterval = Number(
    "BeaconTextInterval", &F::BeaconTextInterval, layout::BeaconTextInterval, 255, 255, "frames");
inline constexpr TFieldInfo LowSpeed =
    Number("LowSpeed", &F::LowSpeed, layout::LowSpeed, 255, 472, "km/h", 1852, 1000);
inline constexpr TFieldInfo HighSpeed =
    Number("HighSpeed", &F::HighSpeed, layout::HighSpeed, 255, 472, "km/h", 1852, 1000);
inline constexpr TFieldInfo SlowBeaconRate =
    Number("SlowBeaconRate", &F::SlowBeaconRate, layout::SlowBeaconRate, 255, 255, "minutes");
inline constexpr TFieldInfo FastBeaconRate =
    Number("FastBeaconRate", &F::FastBeaconRate, layout::FastBeaconRate, 255, 255, "seconds");
inline constexpr TFieldInfo GpsConfig =
    Text("GpsConfig", &F::GpsConfig, EStorage::TextArea, layout::GpsConfig, layout::GpsConfigLength,
         "the GPS string holds 56 characters of Windows-1252, no control characters");
inline constexpr TFieldInfo CseSpd = Flag("CseSpd", &F::CseSpd);
inline constexpr TFieldInfo Altitude = Flag("Altitude", &F::Altitude);

} // namespace setting

// Every setting, in the order the command-line tool lists them.
const std::array<TFieldInfo, 16>& FieldTable();
// The setting of that name, or nullptr.
const TFieldInfo* FindField(std::string_view name);

// The addresses that hold the setting. CseSpd and Altitude share the flags byte.
std::vector<std::size_t> Addresses(const TFieldInfo& field);

// A number's range as said to the user: "0 to 255 minutes", "0 to 5".
std::string RangeText(const TFieldInfo& field);

// The texts of a flag's two values: "yes" and "no".
std::string_view FlagText(bool value);
// True, setting `value`, for "yes" or "no"; false for any other text.
bool ParseFlagText(std::string_view text, bool& value);

} // namespace vormel
