#pragma once
// The window's values. Texts are 8-bit text: each char is one byte, 0..255, with no
// character-set conversion at this level (see text_codec.h for the desktop's text).

#include <string>

namespace vormel {

struct TConfigFields {
    std::string CallSign; // call sign, "-" and SSID
    std::string Path;
    std::string SymbolTable;
    std::string SymbolCode;
    std::string BeaconText;
    std::string BeaconInterval;
    std::string TxDelay;
    std::string PathingRate;
    std::string BeaconTextInterval;
    std::string LowSpeed;
    std::string HighSpeed;
    std::string SlowBeaconRate;
    std::string FastBeaconRate;
    std::string GpsConfig;
    bool CseSpd = false;
    bool Altitude = false;

    friend bool operator==(const TConfigFields&, const TConfigFields&) = default;
};

// The values the window starts with: Path "WIDE1-1", PathingRate "3", TxDelay "0",
// every other text empty and both flags clear.
TConfigFields StartFields();

} // namespace vormel
