#pragma once
// Changing single members of an image read from a tracker, leaving every other byte as the
// tracker holds it.

#include "config_fields.h"
#include "config_image.h"

#include <string>
#include <vector>

namespace vormel {

// The addresses a member's value is stored at. CseSpd and Altitude share the flags byte.
std::vector<std::size_t> MemberAddresses(std::string_view member);

// `original` with the bytes of the named members taken from EncodeImage(fields); every other
// byte stays as it was. Naming a flag rewrites the flags byte from both flags of `fields`.
// Throws EConvertError as EncodeImage does, std::invalid_argument for an unknown setting.
TConfigImage ReplaceMembers(const TConfigImage& original, const TConfigFields& fields,
                            const std::vector<std::string>& members);

} // namespace vormel
