#include "field_names.h"

#include "number_rules.h"

namespace vormel {

namespace {
using namespace setting;
const std::array<TFieldInfo, 16> Table = {
    CallSign,           Path,           SymbolTable, SymbolCode,
    BeaconText,         BeaconInterval, TxDelay,     PathingRate,
    BeaconTextInterval, LowSpeed,       HighSpeed,   SlowBeaconRate,
    FastBeaconRate,     GpsConfig,      CseSpd,      Altitude,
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

std::vector<std::size_t> Addresses(const TFieldInfo& field) {
    std::vector<std::size_t> addresses;
    for (std::size_t a = field.First; a < field.First + field.Length; ++a)
        addresses.push_back(a);
    return addresses;
}

std::string RangeText(const TFieldInfo& field) {
    std::string text = ToDecimal(field.Min) + " to " + ToDecimal(field.Max);
    if (!field.Unit.empty())
        text += " " + std::string(field.Unit);
    return text;
}

std::string_view FlagText(bool value) {
    return value ? "yes" : "no";
}

bool ParseFlagText(std::string_view text, bool& value) {
    if (text != FlagText(true) && text != FlagText(false))
        return false;
    value = text == FlagText(true);
    return true;
}

} // namespace vormel
