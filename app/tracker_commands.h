#pragma once
// The part of the Read and Write commands that runs on the worker thread, from opening the
// port to the end. Both close the port on every path out and throw on failure; the thread
// turns an error into a failed outcome.

#include "app/command_outcome.h"
#include "config/config_image.h"
#include "link/tracker_link.h"
#include "link/tracker_session.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vormel {

// How a command paces its exchange and what it says while it runs.
struct TCommandPace {
    // EPace::Fast (Fast transfers): the Read's passes and the Write's hello reply-paced instead
    // of paced by the fixed pauses, and the Write's stores answer-paced unless the tracker is
    // known to need the fixed pauses (store/store_pace.h); answer-paced stores that read back
    // otherwise are stored again at the fixed pauses in the same exchange.
    EPace Pace = EPace::Fixed;
    // Called from the worker with "Confirming…" or "Verifying…" as the command moves on.
    std::function<void(const QString&)> Status;
};

// A confirmed Read: the first pass of the read at the pace asked, then, in the same exchange
// and before the end byte, reply-paced confirming passes until two in a row agree (at most
// ConfirmedReadPasses). Only then the dump file "config.qcf" in the working directory (its
// place checked before the port is opened; replaced only when complete), a backup of it (a
// backup that cannot be kept is reported on standard error and does not fail the Read), then
// the decoded values. Reads that never agree throw EUnconfirmedReadError and keep nothing.
TCommandOutcome ReadCommand(TTrackerLink& link, const std::string& portName,
                            const TSessionHooks& hooks, const TCommandPace& pace = {});

// A verified Write: stores addresses 0..LastAddress of `image` into the tracker, kept in the
// write journal, then, in the same exchange before the end byte, reads the range back
// (reply-paced, WriteTrackerVerified) and compares it with what was stored. A difference fails
// the Write: the outcome lists the settings and addresses that differ and what the tracker
// holds, and the record of the write is kept so that the next command offers to finish it. With
// `range` a tracker of another range is refused before any store. The outcome's Fields hold
// what the tracker now holds.
// Where the range of the image comes from, for the refusal's words.
enum class EImageRange { Settings, Recorded };
struct TImageRange {
    std::uint8_t LastAddress = TConfigImage::LastAddress;
    EImageRange From = EImageRange::Settings;
};
TCommandOutcome WriteCommand(TTrackerLink& link, const std::string& portName,
                             const TConfigImage& image, const TSessionHooks& hooks,
                             const TCommandPace& pace = {},
                             std::optional<TImageRange> range = std::nullopt);

} // namespace vormel
