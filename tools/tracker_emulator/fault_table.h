#pragma once
// The emulator's faults, one row each: the name --fault takes, the form of its value, the lines
// --help prints for it and what it sets in the faults the tracker machine plays. Parsing and
// --help come from this table; tests keep the man page's and docs/emulator.md's lists to it.
// A new fault is a member of TTrackerFaults, what the machine does with it, and a row here.

#include "tools/tracker_emulator/emulator_options.h"

#include <span>
#include <string>
#include <string_view>

namespace vormel {

struct TFaultInfo {
    std::string_view Name;
    // The value after "=" as --help names it ("N", "N:MS", "N|all"); empty for a fault that
    // takes none.
    std::string_view Argument = {};
    // What --help says, its lines broken where they are printed.
    std::string_view Help = {};
    // Sets the fault `name` (the row's own) from its value, empty for a fault without one;
    // throws EUsageError for a value it cannot take.
    void (*Set)(std::string_view name, std::string_view value, TTrackerFaults& faults) = nullptr;
};

std::span<const TFaultInfo> FaultTable();

// "NAME" or "NAME=VALUE" as --fault takes it, added to `faults`; throws EUsageError for a name
// the table does not hold, a value given to a fault that takes none or missing from one that
// needs it, and a value its fault cannot take.
void ParseFault(const std::string& faultText, TTrackerFaults& faults);

// The faults' lines of --help, one row each, the name and argument in a column of their own.
std::string FaultHelpText();

} // namespace vormel
