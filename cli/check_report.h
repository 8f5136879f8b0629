#pragma once
// Prints the warnings of CheckImage, one line each: member, value and why, terminal-safe (a
// control character from the dump is printed as "\x1b", never raw).

#include "config/config_checks.h"

#include <cstdio>
#include <vector>

namespace vormel::cli {

// Prints the warnings and returns the exit code of `check`: 0 with none, 1 with some.
int ReportChecks(std::FILE* out, const std::vector<TCheckWarning>& warnings);

} // namespace vormel::cli
