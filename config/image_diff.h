#pragma once
// What differs between two images: the members the window shows differently, and the
// addresses whose bytes differ without any member showing it.

#include "config_image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vormel {

struct TMemberChange {
    std::string Member;
    std::string Old, New; // 8-bit text; flags as "yes"/"no"
};

struct TByteChange {
    std::size_t Address;
    std::uint8_t Old, New;
};

struct TImageDiff {
    std::vector<TMemberChange> Members;
    std::vector<TByteChange> HiddenBytes;
    bool Empty() const { return Members.empty() && HiddenBytes.empty(); }
};

TImageDiff DiffImages(const TConfigImage& before, const TConfigImage& after);

// Every address from 0 to lastAddress whose byte differs, e.g. what was stored against what
// was read back.
std::vector<TByteChange> DifferingBytes(const TConfigImage& expected, const TConfigImage& actual,
                                        std::size_t lastAddress);

} // namespace vormel
