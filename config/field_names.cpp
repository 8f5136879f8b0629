#include "field_names.h"

namespace vormel {

namespace {
constexpr TFieldInfo Text(std::string_view name, std::string TConfigFields::*member) {
    return {name, EFieldKind::Text, member, nullptr};
}
constexpr TFieldInfo Flag(std::string_view name, bool TConfigFields::*member) {
    return {name, EFieldKind::Flag, nullptr, member};
}

const std::array<TFieldInfo, 16> Table = {
    Text("CallSign", &TConfigFields::CallSign),
    Text("Path", &TConfigFields::Path),
    Text("SymbolTable", &TConfigFields::SymbolTable),
    Text("SymbolCode", &TConfigFields::SymbolCode),
    Text("BeaconText", &TConfigFields::BeaconText),
    Text("BeaconInterval", &TConfigFields::BeaconInterval),
    Text("TxDelay", &TConfigFields::TxDelay),
    Text("PathingRate", &TConfigFields::PathingRate),
    Text("BeaconTextInterval", &TConfigFields::BeaconTextInterval),
    Text("LowSpeed", &TConfigFields::LowSpeed),
    Text("HighSpeed", &TConfigFields::HighSpeed),
    Text("SlowBeaconRate", &TConfigFields::SlowBeaconRate),
    Text("FastBeaconRate", &TConfigFields::FastBeaconRate),
    Text("GpsConfig", &TConfigFields::GpsConfig),
    Flag("CseSpd", &TConfigFields::CseSpd),
    Flag("Altitude", &TConfigFields::Altitude),
};
} // namespace

const std::array<TFieldInfo, 16>& FieldTable() {
    return Table;
}

const TFieldInfo* FindField(std::string_view name) {
    for (const TFieldInfo& field : Table)
        if (field.Name == name)
            return &field;
    return nullptr;
}

} // namespace vormel
