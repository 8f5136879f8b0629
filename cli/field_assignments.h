#pragma once
// `Name=value` arguments: a member name, then everything after the first "=" as its value
// (blanks included). Texts arrive in the desktop's text (UTF-8); flags take "yes" or "no".

#include "config/config_fields.h"

#include <string>
#include <vector>

namespace vormel::cli {

// Applies each assignment to `fields`. On a malformed one, returns false with `error` saying
// why; `fields` may then be partly changed.
bool ApplyAssignments(const std::vector<std::string>& assignments, TConfigFields& fields,
                      std::string& error);

} // namespace vormel::cli
