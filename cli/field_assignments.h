#pragma once
// `Name=value` arguments: a setting's name in any case, then everything after the first "="
// as its value (blanks included). Texts arrive in the desktop's text (UTF-8); flags take
// yes/no, true/false, on/off or 1/0 in any case.

#include "config/config_fields.h"
#include "config/field_names.h"

#include <cstdio>
#include <string>
#include <vector>

namespace vormel::cli {

struct TAssignment {
    const TFieldInfo* Field = nullptr;
    std::string Value; // as given, UTF-8

    // "Name=value" with the setting's own spelling of its name.
    std::string Text() const;
};

// Takes each "Name=value". On one that is not of that form, names no setting (with the
// nearest name where one is near) or names a setting named before, returns false with `error`
// saying why; that is a usage error.
bool ParseAssignments(const std::vector<std::string>& arguments, std::vector<TAssignment>& parsed,
                      std::string& error);

// `base` with each setting of `overrides` replaced or added: later values win.
std::vector<TAssignment> WithOverrides(std::vector<TAssignment> base,
                                       const std::vector<TAssignment>& overrides);

// Puts each value into `fields` (a flag's value no flag word is left for CheckAssignedValues
// to refuse).
void ApplyAssignments(const std::vector<TAssignment>& assignments, TConfigFields& fields);

// Checks each value before anything is written or sent: one that is no whole number, a flag
// that is no flag word, or that the tracker would hold as something other than the value
// given, is refused on `err` ("vormelctl: BeaconInterval=1000: the tracker holds 0 to 255
// minutes"), each of them, and the result is 1. With `lenient` a value stored otherwise is
// accepted with one warning on `err` for each. Returns 0 when every value may be stored.
int CheckAssignedValues(const std::vector<TAssignment>& assignments, bool lenient,
                        std::FILE* err = stderr);

// The names of the settings, separated by blanks, in the order `show` prints them.
std::string SettingNames();

} // namespace vormel::cli
