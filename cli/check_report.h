#pragma once
// Prints the warnings of CheckImage: one line each (member, value and why, terminal-safe: a
// control character from the dump is printed as "\x1b", never raw), or one JSON object.

#include "config/config_checks.h"

#include <cstddef>
#include <cstdio>
#include <vector>

namespace vormel::cli {

// Prints the warnings and returns the exit code of `check`: 0 with none, 1 with some.
// `addresses` is the number of addresses the dump held; JSON gives it too.
int ReportChecks(std::FILE* out, const std::vector<TCheckWarning>& warnings, bool json,
                 std::size_t addresses);

} // namespace vormel::cli
