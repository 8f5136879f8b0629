#include "setting_change.h"

#include "config/flag_rules.h"
#include "config/image_diff.h"
#include "config/image_layout.h"
#include "config/member_edit.h"

#include <algorithm>

namespace vormel::cli {

TConfigImage ChangedImage(const TConfigImage& before, const TConfigFields& fields,
                          const std::vector<std::string>& members) {
    TConfigImage after = ReplaceMembers(before, fields, members);
    after.Set(layout::Flags, EditedFlags(before.At(layout::Flags), fields, members));
    return after;
}

std::vector<std::uint8_t> ChangedAddresses(const TConfigImage& before, const TConfigImage& after,
                                           std::uint8_t lastAddress) {
    std::vector<std::uint8_t> addresses;
    for (const TByteChange& change : DifferingBytes(before, after, lastAddress))
        addresses.push_back(static_cast<std::uint8_t>(change.Address));
    return addresses;
}

std::string MemberBeyondRange(const std::vector<std::string>& members, std::uint8_t lastAddress) {
    for (const std::string& member : members) {
        const std::vector<std::size_t> addresses = MemberAddresses(member);
        if (addresses.back() <= lastAddress)
            continue;
        const std::string where = addresses.size() == 1
                                      ? "address " + std::to_string(addresses.front())
                                      : "addresses " + std::to_string(addresses.front()) + " to " +
                                            std::to_string(addresses.back());
        return member + " is stored at " + where +
               ", beyond the tracker's memory (addresses 0 to " + std::to_string(lastAddress) +
               "); nothing was stored";
    }
    return {};
}

} // namespace vormel::cli
