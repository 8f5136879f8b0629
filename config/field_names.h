#pragma once
// The sixteen settings, one row each: the TConfigFields member, the label the window shows
// beside it, the addresses of the image that hold it and how, for numbers the range, the unit
// the window works in and the stored step, for flags the bits of the flags byte, and a short
// help text; setting::EncodingOrderNames gives the encoder's order. This is the one description
// of the settings: the encoder, the decoder, the window's boxes and their help, the names the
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

// What every row has: its name, the window's label and what it does.
struct TSettingName {
    std::string_view Name;
    std::string_view Label;
    std::string_view Meaning;
};

// The unit the window works in, and the stored step where the image holds another.
struct TUnit {
    std::string_view Name;
    std::int64_t StepNum = 1;
    std::int64_t StepDen = 1;
    std::string_view Stored = {};
};
inline constexpr TUnit NoUnit{""};
inline constexpr TUnit Minutes{"minutes"};
inline constexpr TUnit Seconds{"seconds"};
inline constexpr TUnit Frames{"frames"};
inline constexpr TUnit Kmh{"km/h", 1852, 1000, "knots"}; // a knot is 1.852 km/h
inline constexpr TUnit Ms{"ms", 4, 5, "steps"};          // steps of 0.8 ms

inline constexpr TFieldInfo Text(TSettingName id, std::string F::*member, EStorage storage,
                                 std::size_t first, std::size_t length, std::string_view holds) {
    return {.Name = id.Name,
            .Label = id.Label,
            .Kind = EFieldKind::Text,
            .Storage = storage,
            .Text = member,
            .First = first,
            .Length = length,
            .Holds = holds,
            .Meaning = id.Meaning};
}

// A number of 0 to `max` in `unit`, stored in one byte of at most `limit`.
inline constexpr TFieldInfo Number(TSettingName id, std::string F::*member, std::size_t address,
                                   std::int64_t max, TUnit unit, std::uint8_t limit = 255) {
    return {.Name = id.Name,
            .Label = id.Label,
            .Kind = EFieldKind::Text,
            .Storage = EStorage::Number,
            .Text = member,
            .First = address,
            .Limit = limit,
            .Max = max,
            .Unit = unit.Name,
            .StepNum = unit.StepNum,
            .StepDen = unit.StepDen,
            .StoredUnit = unit.Stored,
            .Meaning = id.Meaning};
}

inline constexpr TFieldInfo Flag(TSettingName id, bool F::*member, std::uint8_t mask) {
    return {.Name = id.Name,
            .Label = id.Label,
            .Kind = EFieldKind::Flag,
            .Storage = EStorage::Flag,
            .Flag = member,
            .First = layout::Flags,
            .FlagMask = mask,
            .Meaning = id.Meaning};
}

inline constexpr TFieldInfo CallSign = Text(
    {"CallSign", "Call Sign",
     "The station's call sign and SSID, e.g. N0CALL-7: the source address of every frame the "
     "tracker sends. AX.25 takes SSIDs 0 to 15; APRS uses -9 for cars, -7 for handhelds."},
    &F::CallSign, EStorage::CallSign, layout::CallSign,
    layout::CallSignLength + 1, // with the SSID byte
    "a call sign holds A\u2013Z and 0\u20139, at most six, then \"-\" and an SSID of one or two "
    "digits");
inline constexpr TFieldInfo Path =
    Text({"Path", "Path",
          "The digipeater path of every frame, e.g. WIDE1-1: the digipeaters asked to repeat it. "
          "Only the first digipeater is kept. The seventh character is the SSID: type ECHO--1 "
          "for ECHO-1; empty sends direct. WIDE1-1 or WIDE2-2 suit most areas."},
         &F::Path, EStorage::Path, layout::Path, layout::PathLength,
         "the path holds one digipeater of up to seven characters A\u2013Z, 0\u20139 and \"-\", "
         "e.g. WIDE1-1");
inline constexpr TFieldInfo SymbolTable =
    Text({"SymbolTable", "Symbol Table",
          "The APRS symbol table: \"/\" the primary, \"\\\" the alternate, or an overlay "
          "character. With the symbol code it picks the icon maps show for the station."},
         &F::SymbolTable, EStorage::Character, layout::SymbolTable, 1,
         "the symbol table is one character");
inline constexpr TFieldInfo SymbolCode = Text(
    {"SymbolCode", "Symbol Code",
     "The APRS symbol code, e.g. \">\" for a car: with the symbol table it picks the icon maps "
     "show for the station."},
    &F::SymbolCode, EStorage::Character, layout::SymbolCode, 1, "the symbol code is one character");
inline constexpr TFieldInfo BeaconText =
    Text({"BeaconText", "Text",
          "The beacon text: the comment sent after the position in the frames that carry it (see "
          "Beacon text interval). An APRS comment holds 43 characters, 36 beside course/speed, "
          "34 beside altitude, 27 beside both; printable ASCII, no \"|\" or \"~\"."},
         &F::BeaconText, EStorage::TextArea, layout::BeaconText, layout::BeaconTextLength,
         "the beacon text holds 40 characters of Windows-1252, no control characters");
inline constexpr TFieldInfo BeaconInterval =
    Number({"BeaconInterval", "Beacon interval",
            "The time between two position frames while SmartBeaconing does not set the pace."},
           &F::BeaconInterval, layout::BeaconInterval, 255, Minutes);
inline constexpr TFieldInfo TxDelay =
    Number({"TxDelay", "Tx delay",
            "How long the transmitter is keyed before a frame's data begins, so that the radio is "
            "sending when the data starts. FM radios need 100 to 300 ms, at least 50."},
           &F::TxDelay, layout::TxDelay, 204, Ms);
inline constexpr TFieldInfo PathingRate =
    Number({"PathingRate", "Proportional pathing rate",
            "Proportional pathing: how the position frames share out between the path and going "
            "direct, so that digipeaters repeat only some of them."},
           &F::PathingRate, layout::PathingRate, 5, NoUnit, layout::PathingRateLimit);
inline constexpr TFieldInfo BeaconTextInterval = Number(
    {"BeaconTextInterval", "Beacon text interval",
     "How often the beacon text goes out, counted in frames: the position reports the tracker "
     "sends; 10 sends the text with every tenth of them. That 0 and 1 both send it with every "
     "frame is assumed; the tracker's documents do not say."},
    &F::BeaconTextInterval, layout::BeaconTextInterval, 255, Frames);
inline constexpr TFieldInfo LowSpeed =
    Number({"LowSpeed", "Low speed",
            "SmartBeaconing: below this speed the tracker sends at the slow beacon rate."},
           &F::LowSpeed, layout::LowSpeed, 472, Kmh);
inline constexpr TFieldInfo HighSpeed = Number(
    {"HighSpeed", "High Speed",
     "SmartBeaconing: above this speed the tracker sends at the fast beacon rate; between the "
     "two speeds the rate follows the speed."},
    &F::HighSpeed, layout::HighSpeed, 472, Kmh);
inline constexpr TFieldInfo SlowBeaconRate =
    Number({"SlowBeaconRate", "Slow beacon rate",
            "SmartBeaconing: the time between position frames below the low speed."},
           &F::SlowBeaconRate, layout::SlowBeaconRate, 255, Minutes);
inline constexpr TFieldInfo FastBeaconRate =
    Number({"FastBeaconRate", "Fast beacon rate",
            "SmartBeaconing: the time between position frames above the high speed."},
           &F::FastBeaconRate, layout::FastBeaconRate, 255, Seconds);
inline constexpr TFieldInfo GpsConfig = Text(
    {"GpsConfig", "GPS config. string",
     "The string the tracker sends to its GPS receiver to set it up. A backslash and a letter, "
     "such as \\r, are stored as those two characters. An NMEA receiver takes a sentence only "
     "with its checksum *hh; whether the tracker adds it and CR LF is not known, so type the "
     "checksum."},
    &F::GpsConfig, EStorage::TextArea, layout::GpsConfig, layout::GpsConfigLength,
    "the GPS string holds 56 characters of Windows-1252, no control characters");
inline constexpr TFieldInfo CseSpd =
    Flag({"CseSpd", "CSE/SPD",
          "Adds course and speed (ccc/sss) to every position frame: the course in degrees, the "
          "speed in knots."},
         &F::CseSpd, layout::FlagCseSpd);
// The tracker reads altitude as a byte of 4 or more: every bit from 2 up.
inline constexpr TFieldInfo Altitude = Flag(
    {"Altitude", "altitude", "Adds the altitude (/A=aaaaaa) to every position frame, in feet."},
    &F::Altitude, static_cast<std::uint8_t>(~(layout::FlagAltitude - 1)));

// Every setting, in the order the command-line tool and the help list them.
inline constexpr std::array Table = {
    CallSign,           Path,           SymbolTable, SymbolCode,
    BeaconText,         BeaconInterval, TxDelay,     PathingRate,
    BeaconTextInterval, LowSpeed,       HighSpeed,   SlowBeaconRate,
    FastBeaconRate,     GpsConfig,      CseSpd,      Altitude,
};

// The order the encoder fills the settings in: the first text that fails to convert ends it,
// so this order decides which bad setting the user is told about. Every setting, once.
inline constexpr std::array EncodingOrderNames = {
    CallSign.Name,       Path.Name,       BeaconTextInterval.Name,
    SymbolTable.Name,    SymbolCode.Name, FastBeaconRate.Name,
    SlowBeaconRate.Name, LowSpeed.Name,   HighSpeed.Name,
    BeaconInterval.Name, TxDelay.Name,    PathingRate.Name,
    CseSpd.Name,         Altitude.Name,   BeaconText.Name,
    GpsConfig.Name,
};

} // namespace setting

using TFieldTable = decltype(setting::Table);

// Every setting, in the order the command-line tool lists them.
const TFieldTable& FieldTable();
// Every setting in the encoder's order, setting::EncodingOrderNames.
const std::array<const TFieldInfo*, std::tuple_size_v<TFieldTable>>& EncodingOrder();
// The setting of that name, or nullptr.
const TFieldInfo* FindField(std::string_view name);

// The addresses that hold the setting. CseSpd and Altitude share the flags byte.
std::vector<std::size_t> Addresses(const TFieldInfo& field);

// The label the window shows beside the setting's box, in the user's language ("Call Sign",
// German "Rufz."): the window's design holds the labels, and its translation theirs.
std::string ShownLabel(const TFieldInfo& field);

// A number's range as said to the user: "0 to 255 minutes", "0 to 5".
std::string RangeText(const TFieldInfo& field);

// A number whose stored step is larger than its unit, so that some whole values read back as
// their neighbour: "whole knots of 1.852 km/h". Empty for every other setting.
std::string CoarseStepText(const TFieldInfo& field);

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
