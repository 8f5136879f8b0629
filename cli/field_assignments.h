#pragma once
// `Name=value` arguments: a setting's name, then everything after the first "=" as its value
// (blanks included). Texts arrive in the desktop's text (UTF-8); flags take "yes" or "no".

#include "config/config_fields.h"

#include <cstdio>
#include <string>
#include <vector>

namespace vormel::cli {

// Applies each assignment to `fields` (a flag's value that is neither yes nor no is left for
// CheckAssignedValues to refuse). On a malformed one, returns false with `error` saying
// why; `fields` may then be partly changed.
bool ApplyAssignments(const std::vector<std::string>& assignments, TConfigFields& fields,
                      std::string& error);

// Checks each value of well-formed assignments before anything is written or sent: one that is
// no whole number, a flag that is neither yes nor no, or that the tracker would hold as something
// other than the value given, is refused on `err` ("vormelctl: BeaconInterval=1000: the tracker
// holds 0 to 255 minutes"), each of them, and the result is 1. With `lenient` a value stored
// otherwise is accepted with one warning on `err` for each. Returns 0 when every value may be
// stored.
int CheckAssignedValues(const std::vector<std::string>& assignments, bool lenient,
                        std::FILE* err = stderr);

// The names of the settings, separated by blanks, in the order `show` prints them.
std::string SettingNames();

} // namespace vormel::cli
