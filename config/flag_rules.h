#pragma once
// The flags byte (address 27), read, written and edited by the settings table's flag masks:
// a flag reads yes when any bit of its mask is set, yes stores the lowest bit of the mask, and
// an edit of one flag keeps every bit the flag does not read.

#include "config_fields.h"
#include "field_names.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vormel {

// Whether `flags` reads as yes for the flag setting `field`.
bool ReadsFlag(const TFieldInfo& field, std::uint8_t flags);

// The bit a yes stores: the lowest bit of the flag's mask.
std::uint8_t FlagBit(const TFieldInfo& field);

// `flags` with the flag `field` reading `wanted`: unchanged when it reads so already; else
// its bit set, or every bit of its mask cleared. The other bits stay as they are.
std::uint8_t WithFlag(std::uint8_t flags, const TFieldInfo& field, bool wanted);

// The flags byte `flags` after an edit of the named members to their values in `fields`: each
// named flag as WithFlag gives it, in turn; other names leave it alone.
std::uint8_t EditedFlags(std::uint8_t flags, const TConfigFields& fields,
                         const std::vector<std::string>& members);

// Whether the encoder could have written `flags`: only bits that a yes stores are set.
bool IsEncodableFlags(std::uint8_t flags);

// The flags bytes the encoder writes, ascending: 0, 1, 4 and 5.
std::vector<std::uint8_t> EncodableFlags();

} // namespace vormel
