#include "member_edit.h"

#include "encode_image.h"
#include "field_names.h"
#include "image_layout.h"

#include <stdexcept>

namespace vormel {

namespace {
std::vector<std::size_t> Range(std::size_t first, std::size_t length) {
    std::vector<std::size_t> addresses;
    for (std::size_t a = first; a < first + length; ++a)
        addresses.push_back(a);
    return addresses;
}
} // namespace

std::vector<std::size_t> MemberAddresses(std::string_view member) {
    using namespace layout;
    const struct {
        std::string_view Member;
        std::size_t First, Length;
    } table[] = {
        {"CallSign", CallSign, CallSignLength + 1}, // with the SSID byte
        {"Path", Path, PathLength},
        {"SymbolTable", layout::SymbolTable, 1},
        {"SymbolCode", layout::SymbolCode, 1},
        {"BeaconText", BeaconText, BeaconTextLength},
        {"BeaconInterval", layout::BeaconInterval, 1},
        {"TxDelay", layout::TxDelay, 1},
        {"PathingRate", layout::PathingRate, 1},
        {"BeaconTextInterval", layout::BeaconTextInterval, 1},
        {"LowSpeed", layout::LowSpeed, 1},
        {"HighSpeed", layout::HighSpeed, 1},
        {"SlowBeaconRate", layout::SlowBeaconRate, 1},
        {"FastBeaconRate", layout::FastBeaconRate, 1},
        {"GpsConfig", layout::GpsConfig, GpsConfigLength},
        {"CseSpd", Flags, 1},
        {"Altitude", Flags, 1},
    };
    for (const auto& row : table)
        if (row.Member == member)
            return Range(row.First, row.Length);
    throw std::invalid_argument("unknown member '" + std::string(member) + "'");
}

TConfigImage ReplaceMembers(const TConfigImage& original, const TConfigFields& fields,
                            const std::vector<std::string>& members) {
    for (const std::string& member : members)
        if (FindField(member) == nullptr)
            throw std::invalid_argument("unknown member '" + member + "'");
    const TConfigImage encoded = EncodeImage(fields);
    TConfigImage result = original;
    for (const std::string& member : members)
        for (std::size_t address : MemberAddresses(member))
            result.Set(address, encoded.At(address));
    return result;
}

} // namespace vormel
