#include "tools/tracker_emulator/sample_memory.h"

#include "config/encode_image.h"

namespace vormel {

TConfigFields SampleFields() {
    TConfigFields fields;
    fields.CallSign = "N0CALL-9";
    fields.Path = "WIDE1-1";
    fields.SymbolTable = "/";
    fields.SymbolCode = ">";
    fields.BeaconText = "Vormel tracker";
    fields.BeaconInterval = "10";
    // Values the memory holds exactly: the delay in steps of 0.8 ms, the speeds in knots,
    // so reading them back gives the same text.
    fields.TxDelay = "200";
    fields.PathingRate = "3";
    fields.BeaconTextInterval = "5";
    fields.LowSpeed = "13";
    fields.HighSpeed = "89";
    fields.SlowBeaconRate = "30";
    fields.FastBeaconRate = "60";
    fields.GpsConfig = "";
    fields.CseSpd = true;
    fields.Altitude = true;
    return fields;
}

TConfigImage SampleMemory() {
    return EncodeImage(SampleFields());
}

} // namespace vormel
