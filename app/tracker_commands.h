#pragma once
// The part of the Read and Write commands that runs on the worker thread, from opening the
// port to the end. Both close the port on every path out and throw on failure; the thread
// turns an error into a failed outcome.

#include "app/command_outcome.h"
#include "config/config_image.h"
#include "link/tracker_link.h"
#include "link/tracker_session.h"

#include <string>

namespace vormel {

// The tracker's memory, the dump file "config.qcf" in the working directory (its place checked
// before the port is opened; written only after the transfer, replacing an earlier one only
// when complete), a backup of it (a backup that cannot be kept is reported on standard error
// and does not fail the Read), then the decoded values.
TCommandOutcome ReadCommand(TTrackerLink& link, const std::string& portName,
                            const TSessionHooks& hooks);

// Both put a notice of an earlier write to the port that did not end into the outcome, while
// its record is kept; a command stopped by a signal says so on standard error.

// Stores addresses 0..LastAddress of `image` into the tracker, kept in the write journal
// until its end byte is sent.
TCommandOutcome WriteCommand(TTrackerLink& link, const std::string& portName,
                             const TConfigImage& image, const TSessionHooks& hooks);

} // namespace vormel
