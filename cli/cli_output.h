#pragma once
// How vormelctl prints settings: one `Name=value` line a member, or one JSON object.
// Texts are printed in the desktop's text (UTF-8).

#include "config/config_fields.h"

#include <cstdio>
#include <string>

namespace vormel::cli {

void PrintFields(std::FILE* out, const TConfigFields& fields);
void PrintFieldsJson(std::FILE* out, const TConfigFields& fields);

// A member's value as printed: texts in UTF-8, flags as "yes" or "no".
std::string FieldValueText(const TConfigFields& fields, std::string_view name);

// A JSON string literal for UTF-8 text.
std::string JsonString(const std::string& utf8);

} // namespace vormel::cli
