#include "setting_change.h"

#include "config/decode_image.h"
#include "config/image_diff.h"
#include "config/image_layout.h"
#include "config/member_edit.h"

#include <algorithm>

namespace vormel::cli {

namespace {

// The flags byte with `wanted` for one flag: the bits that flag reads are set or cleared, the
// others kept. Course and speed reads bit 0; altitude reads the byte as 4 or more, so it owns
// bits 2 to 7 and clearing it clears those.
std::uint8_t WithFlag(std::uint8_t flags, const std::string& member, bool wanted) {
    TConfigImage probe;
    probe.Set(layout::Flags, flags);
    const TConfigFields now = DecodeImage(probe);
    if (member == "CseSpd" && now.CseSpd != wanted)
        return wanted ? flags | layout::FlagCseSpd : flags & ~layout::FlagCseSpd;
    if (member == "Altitude" && now.Altitude != wanted)
        return wanted ? flags | layout::FlagAltitude : flags & (layout::FlagAltitude - 1);
    return flags;
}

} // namespace

TConfigImage ChangedImage(const TConfigImage& before, const TConfigFields& fields,
                          const std::vector<std::string>& members) {
    TConfigImage after = ReplaceMembers(before, fields, members);
    std::uint8_t flags = before.At(layout::Flags);
    for (const std::string& member : members)
        if (member == "CseSpd" || member == "Altitude")
            flags = WithFlag(flags, member, member == "CseSpd" ? fields.CseSpd : fields.Altitude);
    after.Set(layout::Flags, flags);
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
