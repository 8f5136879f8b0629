#pragma once
// What vormelctl says about a write to the tracker that did not end.

#include "link/tracker_link.h"

#include <string>

namespace vormel::cli {

// Says on standard error, once per port and run, that a record of an unfinished write to
// `port` is kept, and the command that finishes it when it is of the tracker of `identity`
// (what the hello showed), or that it is another tracker's.
void SayInterruptedWrite(const std::string& port, const TTrackerIdentity& identity);

// A warning of the write journal on standard error.
void SayJournalWarning(const std::string& text);

} // namespace vormel::cli
