#pragma once
// What `vormelctl set` stores: the image read from the tracker with only the named settings
// changed, the flags byte included bit by bit, and the addresses that change.

#include "config/config_fields.h"
#include "config/config_image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vormel::cli {

// `before` with the named members' bytes taken from `fields` (as ReplaceMembers does), except
// that a named flag changes only what it reads from the flags byte: every other bit stays as the
// tracker holds it, and a flag that already reads as wanted leaves the byte alone. Throws as
// ReplaceMembers does.
TConfigImage ChangedImage(const TConfigImage& before, const TConfigFields& fields,
                          const std::vector<std::string>& members);

// The addresses 0..lastAddress whose bytes differ between the two images, ascending.
std::vector<std::uint8_t> ChangedAddresses(const TConfigImage& before, const TConfigImage& after,
                                           std::uint8_t lastAddress);

// The first of `members` stored (partly) above `lastAddress`, with a message saying where it
// lies; an empty text when all lie within 0..lastAddress.
std::string MemberBeyondRange(const std::vector<std::string>& members, std::uint8_t lastAddress);

} // namespace vormel::cli
