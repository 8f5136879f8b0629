#pragma once
// Asks one port whether a tracker sits on it: the hello, and when "AT" comes back, the three
// identity bytes and the end byte "$". A port where nothing answers gets the hello only.

#include "link/link_clock.h"
#include "link/request_notes.h"
#include "link/serial_port.h"
#include "link/tracker_link.h"

#include <array>
#include <cstdint>
#include <string>

namespace vormel {

struct TProbeResult {
    enum class EOutcome {
        Tracker,   // "AT" and the identity came back
        NoTracker, // no answer, or not "AT"
        Failed,    // the port could not be opened, or the identity did not come complete
    };
    EOutcome Outcome = EOutcome::NoTracker;
    std::array<std::uint8_t, 3> Identity{}; // as the tracker sent them (Tracker only)
    std::uint8_t LastAddress = 0;           // the address a Read would end at (Tracker only)
    std::string Error;                      // the error, with its reason where known (Failed only)
    bool MidRequest = false; // Failed as the tracker may be in the middle of a store request
    std::string Said;        // what was sent before the hello to complete a cut-off request
};

// What a probe shares with the other commands that say a hello.
struct TProbeOptions {
    // The notes of store requests cut off: one to the port is completed before the hello, as
    // every command does (TTrackerLink::CompleteCutOffRequest).
    IRequestNotes* Notes = nullptr;
    // The user has switched the tracker off and on since (TTrackerLink::SetTrackerRestarted).
    bool TrackerRestarted = false;
    // A stop asked for ends the probe as it ends a transfer: with the end byte after a tracker
    // answered, and ETransferStopped thrown.
    TTrackerLink::TStopCheck Stop;
};

// The port is closed again on every path out. Waits at most the hello's 300 ms for an answer.
TProbeResult ProbePort(ISerialPort& port, ILinkClock& clock, const std::string& device,
                       const TProbeOptions& options = {});

} // namespace vormel
