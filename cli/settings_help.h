#pragma once
// The settings explained, from the settings table: `vormelctl help settings` and
// `vormelctl show --explain`.

#include "config/config_fields.h"

#include <cstdio>
#include <string>

namespace vormel::cli {

// Every setting: its name, the label the window shows, and its help, indented below.
std::string SettingsHelp();

// The `Name=value` lines of `show`, each followed by the setting's help, indented.
void PrintFieldsExplained(std::FILE* out, const TConfigFields& fields);

} // namespace vormel::cli
