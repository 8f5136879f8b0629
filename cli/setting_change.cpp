/*
 * Works out what changing a few settings does to the stored image: the new image, the addresses
 * that differ, and the first member that does not fit the tracker's memory. The functions share no
 * state, and the image from ChangedImage can go straight into ChangedAddresses as `after`.
 */
#include "setting_change.h"

#include "config/flag_rules.h"
#include "config/image_diff.h"
#include "config/image_layout.h"
#include "config/member_edit.h"
#include "config/user_text.h"

#include <algorithm>

namespace vormel::cli {

TConfigImage ChangedImage(const TConfigImage& before, const TConfigFields& fields,
                          const std::vector<std::string>& members) {
    TConfigImage after = ReplaceMembers(before, fields, members);
    // Comes after ReplaceMembers because it overwrites the flags byte, starting from the byte in
    // `before`. In the other order the byte left by ReplaceMembers would stand.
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
        // Relies on a list that is never empty and has its highest address last. With
        // `lastAddress` 127, a member at 120 to 130 is reported although its beginning would fit.
        if (addresses.back() <= lastAddress)
            continue;
        const std::string last = std::to_string(lastAddress);
        if (addresses.size() == 1)
            return Fill(Tr("Vormelctl", "%1 is stored at address %2, beyond the tracker's memory "
                                        "(addresses 0 to %3); nothing was stored"),
                        {member, std::to_string(addresses.front()), last});
        return Fill(
            Tr("Vormelctl", "%1 is stored at addresses %2 to %3, beyond the tracker's "
                            "memory (addresses 0 to %4); nothing was stored"),
            {member, std::to_string(addresses.front()), std::to_string(addresses.back()), last});
    }
    return {};
}

} // namespace vormel::cli
