#pragma once
// Setting names and flag values as people type them: a name in any case, the nearest name for
// one that is no setting, and a flag as yes/no, true/false, on/off or 1/0 in any case.

#include "config/field_names.h"

#include <string>
#include <string_view>

namespace vormel::cli {

// The setting of that name in any case ("callsign" is CallSign), or nullptr.
const TFieldInfo* FindSettingAnyCase(std::string_view name);

// The name of the setting nearest to `name` in spelling, or empty when none is near enough
// to be meant.
std::string NearestSettingName(std::string_view name);

// True, setting `value`, for yes/no, true/false, on/off or 1/0 in any case; false otherwise.
bool ParseFlagWord(std::string_view text, bool& value);

// "yes or no (or true/false, on/off, 1/0)", for a message about a flag.
std::string FlagWordsText();

} // namespace vormel::cli
