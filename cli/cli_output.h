#pragma once
// How vormelctl prints settings: one `Name=value` line a member, terminal-safe, or one JSON
// object. Texts are printed in the desktop's text (UTF-8).

#include "config/config_fields.h"
#include "config/image_diff.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace vormel::cli {

// The Name=value lines, each value as ShownText shows it: a settings text that
// ParseSettingsText (settings_text.h) reads back as the same values.
void PrintFields(std::FILE* out, const TConfigFields& fields);
void PrintFieldsJson(std::FILE* out, const TConfigFields& fields);
// The object PrintFieldsJson prints, its members indented by `indent` and two blanks, its
// closing brace by `indent`, without a newline at the end: for a member of another object.
std::string FieldsJson(const TConfigFields& fields, std::string_view indent = {});

// "CallSign: N0CALL-7 -> N0CALL-9", one line a change, terminal-safe; an empty value as "".
void PrintMemberChanges(std::FILE* out, const std::vector<TMemberChange>& changes);

// An 8-bit text as the plain lines show it: UTF-8, terminal-safe.
std::string ShownValue(const std::string& text8);

} // namespace vormel::cli
