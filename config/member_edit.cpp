/*
 * Puts named settings into a copy of an existing image by encoding all the fields and taking over
 * only the bytes at those settings' addresses.
 */
#include "member_edit.h"

#include "encode_image.h"
#include "field_names.h"
#include "user_text.h"

#include <stdexcept>

namespace vormel {

namespace {
const TFieldInfo& KnownField(std::string_view member) {
    const TFieldInfo* field = FindField(member);
    if (field == nullptr)
        throw std::invalid_argument(Fill(Tr("Config", "unknown setting '%1'"), {member}));
    return *field;
}
} // namespace

std::vector<std::size_t> MemberAddresses(std::string_view member) {
    return Addresses(KnownField(member));
}

TConfigImage ReplaceMembers(const TConfigImage& original, const TConfigFields& fields,
                            const std::vector<std::string>& members) {
    // Unknown names throw here, before EncodeImage can report a bad number.
    for (const std::string& member : members)
        KnownField(member);
    // All fields are encoded, so a bad number fails the edit even in a setting not named.
    const TConfigImage encoded = EncodeImage(fields);
    TConfigImage result = original;
    for (const std::string& member : members)
        for (std::size_t address : MemberAddresses(member))
            result.Set(address, encoded.At(address));
    return result;
}

} // namespace vormel
