/*
 * Reads, edits and checks the flags that share one byte, taking the masks from the settings table
 * so that a changed mask carries through every function here.
 */
#include "flag_rules.h"

namespace vormel {

bool ReadsFlag(const TFieldInfo& field, std::uint8_t flags) {
    return (flags & field.FlagMask) != 0;
}

std::uint8_t FlagBit(const TFieldInfo& field) {
    // Negation in two's complement keeps only the lowest set bit in common: 0xFC gives 4.
    return static_cast<std::uint8_t>(field.FlagMask & -field.FlagMask);
}

std::uint8_t WithFlag(std::uint8_t flags, const TFieldInfo& field, bool wanted) {
    // With Altitude wanted, a byte of 8 already reads yes and stays 8 instead of becoming 12.
    if (ReadsFlag(field, flags) == wanted)
        return flags;
    return static_cast<std::uint8_t>(wanted ? flags | FlagBit(field) : flags & ~field.FlagMask);
}

std::uint8_t EditedFlags(std::uint8_t flags, const TConfigFields& fields,
                         const std::vector<std::string>& members) {
    for (const std::string& member : members) {
        const TFieldInfo* field = FindField(member);
        if (field && field->Storage == EStorage::Flag)
            flags = WithFlag(flags, *field, fields.*field->Flag);
    }
    return flags;
}

bool IsEncodableFlags(std::uint8_t flags) {
    std::uint8_t stored = 0;
    for (const TFieldInfo& field : FieldTable())
        if (field.Storage == EStorage::Flag)
            stored |= FlagBit(field);
    return (flags & ~stored) == 0;
}

std::vector<std::uint8_t> EncodableFlags() {
    std::vector<std::uint8_t> values;
    // An int counter, because an 8-bit one would wrap from 255 to 0 and never end the loop.
    for (int flags = 0; flags < 256; ++flags)
        if (IsEncodableFlags(std::uint8_t(flags)))
            values.push_back(std::uint8_t(flags));
    return values;
}

} // namespace vormel
