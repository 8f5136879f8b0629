#pragma once
// What vormelctl says about a write to the tracker that did not end.

#include <exception>
#include <string>

namespace vormel::cli {

// Says on standard error, once per port and run, that a record of an unfinished write to
// `port` is kept, and the command that finishes it.
void SayInterruptedWrite(const std::string& port);

// A warning of the write journal on standard error.
void SayJournalWarning(const std::string& text);

// Prints an error of the link with its detail, each line of the detail on its own line.
void PrintLinkError(const std::exception& error);

} // namespace vormel::cli
