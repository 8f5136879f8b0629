#pragma once
// A complete tracker configuration for tests: every member set, a GPS init string too, so
// that it touches every part of the memory; plain ASCII; values the memory holds exactly, so
// encoding and decoding give the same texts; no warning before going on the air. A test that
// needs other values changes the members it is about.

#include "config/config_fields.h"

namespace vormel::test {

inline TConfigFields SampleSettings() {
    TConfigFields fields;
    fields.CallSign = "DL1ABC-9";
    fields.Path = "WIDE2-2";
    fields.SymbolTable = "/";
    fields.SymbolCode = ">";
    fields.BeaconText = "Vormel on the road";
    fields.BeaconInterval = "10";
    fields.TxDelay = "300";
    fields.PathingRate = "2";
    fields.BeaconTextInterval = "5";
    fields.LowSpeed = "9";
    fields.HighSpeed = "93";
    fields.SlowBeaconRate = "30";
    fields.FastBeaconRate = "60";
    fields.GpsConfig = "$PSRF103,04,00,00,01*20";
    fields.CseSpd = true;
    fields.Altitude = false;
    return fields;
}

} // namespace vormel::test
