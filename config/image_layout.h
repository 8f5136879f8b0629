#pragma once
// Where each setting lives in the configuration memory.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vormel::layout {

inline constexpr std::size_t Destination = 0; // 7 shifted characters
inline constexpr std::string_view DestinationText = "APVQJM ";
inline constexpr std::size_t CallSign = 7; // 6 shifted characters
inline constexpr std::size_t CallSignLength = 6;
inline constexpr std::size_t Ssid = 13;
inline constexpr std::size_t Path = 14; // 7 shifted characters
inline constexpr std::size_t PathLength = 7;
inline constexpr std::size_t PathingRate = 21;
inline constexpr std::size_t BeaconTextInterval = 22;
inline constexpr std::size_t FastBeaconRate = 23;
inline constexpr std::size_t SlowBeaconRate = 24;
inline constexpr std::size_t LowSpeed = 25;
inline constexpr std::size_t HighSpeed = 26;
inline constexpr std::size_t Flags = 27;
inline constexpr std::size_t BeaconInterval = 28;
inline constexpr std::size_t TxDelay = 29;
inline constexpr std::size_t SymbolTable = 30;
inline constexpr std::size_t SymbolCode = 31;
inline constexpr std::size_t BeaconText = 32;
inline constexpr std::size_t BeaconTextLength = 40;
inline constexpr std::size_t GpsConfig = 72;
inline constexpr std::size_t GpsConfigLength = 56;

inline constexpr std::uint8_t FlagCseSpd = 1;
inline constexpr std::uint8_t FlagAltitude = 4;
inline constexpr std::uint8_t PathingRateLimit = 5;

// A shifted blank: pads the call sign and marks a call sign without SSID.
inline constexpr std::uint8_t ShiftedBlank = 0x40;
// The SSID byte is 2 * n + SsidBase (modulo 256).
inline constexpr int SsidBase = 96;

} // namespace vormel::layout
