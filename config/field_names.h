#pragma once
// The sixteen members of TConfigFields by name, in the order the command-line tool
// lists them, with access to each member. One table serves printing, parsing and diffs.

#include "config_fields.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vormel {

enum class EFieldKind { Text, Flag };

struct TFieldInfo {
    std::string_view Name;
    EFieldKind Kind;
    std::string TConfigFields::*Text; // set for Text members
    bool TConfigFields::*Flag;        // set for Flag members
};

const std::array<TFieldInfo, 16>& FieldTable();
const TFieldInfo* FindField(std::string_view name);

} // namespace vormel
