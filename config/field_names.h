#pragma once
// The sixteen settings, one row each: the TConfigFields member, the label the window shows
// beside it, the addresses of the image that hold it and how, for numbers the range, the unit
// the window works in and the stored step, for flags the bits of the flags byte, a short help
// text, and the place of its conversion in the encoder's order. This is the one description of
// the settings: the encoder, the decoder, the window's boxes and their help, the names the
// command-line tool takes, the addresses a member edit replaces, the checks, the diffs and the
// messages about a setting all come from it.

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

// How the image holds the member; the encoder and the decoder have one handler for each.
enum class EStorage {
    CallSign,  // shifted characters padded with shifted blanks, then the SSID byte
    Path,      // seven shifted characters, a "-" stored as a blank
    Character, // one character code, not shifted
    TextArea,  // character codes, not shifted, then 0 bytes to the end of the area
    Number,    // one byte, the value in steps of the unit
    Flag,      // bits of the flags byte
};

struct TFieldInfo {
    std::string_view Name;
    std::string_view Label; // the text beside the box in the window
    EFieldKind Kind;
    EStorage Storage;
    std::string TConfigFields::*Text = nullptr; // set for Text members
    bool TConfigFields::*Flag = nullptr;        // set for Flag members
    std::size_t First = 0;                      // the addresses First .. First + Length - 1
    std::size_t Length = 1;
    // The encoder fills the settings in ascending Step; the first text that fails to convert
    // ends it, so this order decides which bad setting the user is told about.
    int Step = 0;
    // Numbers: the highest byte the encoder stores, the values the tracker holds, Min to Max
    // in Unit, and the size of one stored step in Unit as the fraction StepNum / StepDen
    // (a knot is 1852/1000 km/h), named StoredUnit when it is not Unit itself.
    std::uint8_t Limit = 0;
    std::int64_t Min = 0;
    std::int64_t Max = 0;
    std::string_view Unit = {};
    std::int64_t StepNum = 1;
    std::int64_t StepDen = 1;
    std::string_view StoredUnit = {};
    // Flags: the bits of the flags byte that read as yes when any is set. Yes stores the
    // lowest of them; no clears them all.
    std::uint8_t FlagMask = 0;
    // Texts: what the tracker holds, said to a user whose value it would not hold as given.
    std::string_view Holds = {};
    // What the setting does on the air, in a sentence or two; HelpText() adds the range, the
    // unit and how it is stored.
    std::string_view Meaning = {};
};

namespace setting {

using F = TConfigFields;

inline constexpr TFieldInfo CallSign = {
    .Name = "CallSign",
    .Label = "Call Sign",
    .Kind = EFieldKind::Text,
    .Storage = EStorage::CallSign,
    .Text = &F::CallSign,
    .First = layout::CallSign,
    .Length = layout::CallSignLength + 1, // with the SSID byte
    .Step = 1,
    .Holds = "a call sign holds A\u2013Z and 0\u20139, at most six, then \"-\" and an SSID of "
             "one or two digits",
    .Meaning = "The station's call sign and SSID, e.g. N0CALL-7: the source address of every "
               "frame the tracker sends.",
};
inline constexpr TFieldInfo Path = {
    .Name = "Path",
    .Label = "Path",
    .Kind = EFieldKind::Text,
    .Storage = EStorage::Path,
    .Text = &F::Path,
    .First = layout::Path,
    .Length = layout::PathLength,
    .Step = 2,
    .Holds = "the path holds one digipeater of up to seven characters A\u2013Z, 0\u20139 and "
             "\"-\", e.g. WIDE1-1",
    .Meaning = "The digipeater path of every frame, e.g. WIDE1-1: the digipeaters asked to "
               "repeat it. Only the first digipeater is kept.",
};
inline constexpr TFieldInfo SymbolTable = {
    .Name = "SymbolTable",
    .Label = "Symbol Table",
    .Kind = EFieldKind::Text,
    .Storage = EStorage::Character,
    .Text = &F::SymbolTable,
    .First = layout::SymbolTable,
    .Step = 4,
    .Holds = "the symbol table is one character",
    .Meaning = "The APRS symbol table: \"/\" the primary, \"\\\" the alternate, or an overlay "
               "character. With the symbol code it picks the icon maps show for the station.",
};
inline constexpr TFieldInfo SymbolCode = {
    .Name = "SymbolCode",
    .Label = "Symbol Code",
    .Kind = EFieldKind::Text,
    .Storage = EStorage::Character,
    .Text = &F::SymbolCode,
    .First = layout::SymbolCode,
    .Step = 5,
    .Holds = "the symbol code is one character",
    .Meaning = "The APRS symbol code, e.g. \">\" for a car: with the symbol table it picks the "
               "icon maps show for the station.",
};
inline constexpr TFieldInfo BeaconText = {
    .Name = "BeaconText",
    .Label = "Text",
    .Kind = EFieldKind::Text,
    .Storage = EStorage::TextArea,
    .Text = &F::BeaconText,
    .First = layout::BeaconText,
    .Length = layout::BeaconTextLength,
    .Step = 15,
    .Holds = "the beacon text holds 40 characters of Windows-1252, no control characters",
    .Meaning = "The beacon text: the comment sent after the position in the frames that carry "
               "it (see Beacon text interval).",
};
inline constexpr TFieldInfo BeaconInterval = {
    .Name = "BeaconInterval",
    .Label = "Beacon interval",
    .Kind = EFieldKind::Text,
    .Storage = EStorage::Number,
    .Text = &F::BeaconInterval,
    .First = layout::BeaconInterval,
    .Step = 10,
    .Limit = 255,
    .Max = 255,
    .Unit = "minutes",
    .Meaning = "The time between two position frames while SmartBeaconing does not set the "
               "pace.",
};
inline constexpr TFieldInfo TxDelay = {
    .Name = "TxDelay",
    .Label = "Tx delay",
    .Kind = EFieldKind::Text,
    .Storage = EStorage::Number,
    .Text = &F::TxDelay,
    .First = layout::TxDelay,
    .Step = 11,
    .Limit = 255,
    .Max = 204,
    .Unit = "ms",
    .StepNum = 4,
    .StepDen = 5,
    .StoredUnit = "steps",
    .Meaning = "How long the transmitter is keyed before a frame's data begins, so that the "
               "radio is sending when the data starts.",
};
inline constexpr TFieldInfo PathingRate = {
    .Name = "PathingRate",
    .Label = "Proportional pathing rate",
    .Kind = EFieldKind::Text,
    .Storage = EStorage::Number,
    .Text = &F::PathingRate,
    .First = layout::PathingRate,
    .Step = 12,
    .Limit = layout::PathingRateLimit,
    .Max = 5,
    .Meaning = "Proportional pathing: how the position frames share out between the path and "
               "going direct, so that digipeaters repeat only some of them.",
};
inline constexpr TFieldInfo BeaconTextInterval = {
    .Name = "BeaconTextInterval",
    .Label = "Beacon text interval",
    .Kind = EFieldKind::Text,
    .Storage = EStorage::Number,
    .Text = &F::BeaconTextInterval,
    .First = layout::BeaconTextInterval,
    .Step = 3,
    .Limit = 255,
    .Max = 255,
    .Unit = "frames",
    .Meaning = "How often the beacon text goes out, counted in frames: the position reports "
               "the tracker sends; 10 sends the text with every tenth of them.",
};
inline constexpr TFieldInfo LowSpeed = {
    .Name = "LowSpeed",
    .Label = "Low speed",
    .Kind = EFieldKind::Text,
    .Storage = EStorage::Number,
    .Text = &F::LowSpeed,
    .First = layout::LowSpeed,
    .Step = 8,
    .Limit = 255,
    .Max = 472,
    .Unit = "km/h",
    .StepNum = 1852,
    .StepDen = 1000,
    .StoredUnit = "knots",
    .Meaning = "SmartBeaconing: below this speed the tracker sends at the slow beacon rate.",
};
inline constexpr TFieldInfo HighSpeed = {
    .Name = "HighSpeed",
    .Label = "High Speed",
    .Kind = EFieldKind::Text,
    .Storage = EStorage::Number,
    .Text = &F::HighSpeed,
    .First = layout::HighSpeed,
    .Step = 9,
    .Limit = 255,
    .Max = 472,
    .Unit = "km/h",
    .StepNum = 1852,
    .StepDen = 1000,
    .StoredUnit = "knots",
    .Meaning = "SmartBeaconing: above this speed the tracker sends at the fast beacon rate; "
               "between the two speeds the rate follows the speed.",
};
inline constexpr TFieldInfo SlowBeaconRate = {
    .Name = "SlowBeaconRate",
    .Label = "Slow beacon rate",
    .Kind = EFieldKind::Text,
    .Storage = EStorage::Number,
    .Text = &F::SlowBeaconRate,
    .First = layout::SlowBeaconRate,
    .Step = 7,
    .Limit = 255,
    .Max = 255,
    .Unit = "minutes",
    .Meaning = "SmartBeaconing: the time between position frames below the low speed.",
};
inline constexpr TFieldInfo FastBeaconRate = {
    .Name = "FastBeaconRate",
    .Label = "Fast beacon rate",
    .Kind = EFieldKind::Text,
    .Storage = EStorage::Number,
    .Text = &F::FastBeaconRate,
    .First = layout::FastBeaconRate,
    .Step = 6,
    .Limit = 255,
    .Max = 255,
    .Unit = "seconds",
    .Meaning = "SmartBeaconing: the time between position frames above the high speed.",
};
inline constexpr TFieldInfo GpsConfig = {
    .Name = "GpsConfig",
    .Label = "GPS config. string",
    .Kind = EFieldKind::Text,
    .Storage = EStorage::TextArea,
    .Text = &F::GpsConfig,
    .First = layout::GpsConfig,
    .Length = layout::GpsConfigLength,
    .Step = 16,
    .Holds = "the GPS string holds 56 characters of Windows-1252, no control characters",
    .Meaning = "The string the tracker sends to its GPS receiver to set it up. A backslash "
               "and a letter, such as \\r, are stored as those two characters.",
};
inline constexpr TFieldInfo CseSpd = {
    .Name = "CseSpd",
    .Label = "CSE/SPD",
    .Kind = EFieldKind::Flag,
    .Storage = EStorage::Flag,
    .Flag = &F::CseSpd,
    .First = layout::Flags,
    .Step = 13,
    .FlagMask = layout::FlagCseSpd,
    .Meaning = "Adds course and speed (ccc/sss) to every position frame.",
};
inline constexpr TFieldInfo Altitude = {
    .Name = "Altitude",
    .Label = "altitude",
    .Kind = EFieldKind::Flag,
    .Storage = EStorage::Flag,
    .Flag = &F::Altitude,
    .First = layout::Flags,
    .Step = 14,
    // The tracker reads the byte as 4 or more: every bit from 2 up.
    .FlagMask = static_cast<std::uint8_t>(~(layout::FlagAltitude - 1)),
    .Meaning = "Adds the altitude (/A=aaaaaa) to every position frame.",
};

} // namespace setting

// Every setting, in the order the command-line tool lists them.
const std::array<TFieldInfo, 16>& FieldTable();
// Every setting in the encoder's order, ascending Step.
const std::array<const TFieldInfo*, 16>& EncodingOrder();
// The setting of that name, or nullptr.
const TFieldInfo* FindField(std::string_view name);

// The addresses that hold the setting. CseSpd and Altitude share the flags byte.
std::vector<std::size_t> Addresses(const TFieldInfo& field);

// A number's range as said to the user: "0 to 255 minutes", "0 to 5".
std::string RangeText(const TFieldInfo& field);

// The help for a setting, in three sentences: what it does, the values it takes in its unit,
// and how the image stores it, e.g. for LowSpeed "... 0 to 472 km/h. Stored at address 25 in
// whole knots (1.852 km/h each): 10 km/h is stored as 5 knots and reads back as 9 km/h."
std::string HelpText(const TFieldInfo& field);

// Scaled numbers: a value in the setting's unit as whole stored steps, and back, each rounded
// to the nearest whole number with an exact half to the even neighbour.
std::int64_t ToStoredSteps(const TFieldInfo& field, std::int64_t value);
std::int64_t FromStoredSteps(const TFieldInfo& field, std::int64_t steps);

// The texts of a flag's two values: "yes" and "no".
std::string_view FlagText(bool value);
// True, setting `value`, for "yes" or "no"; false for any other text.
bool ParseFlagText(std::string_view text, bool& value);

} // namespace vormel
