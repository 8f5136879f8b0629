#pragma once
// The emulator's one thread: takes what the tool sends as it arrives (stamping the log at
// once), acts on each byte when it has crossed the line, and hands the answers over at
// the line's pace. Waits are bounded by the next due byte, so pacing deadlines are met
// without drift.

#include "tools/tracker_emulator/line_pacer.h"
#include "tools/tracker_emulator/pseudo_terminal.h"
#include "tools/tracker_emulator/receive_log.h"
#include "tools/tracker_emulator/tracker_machine.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace vormel {

class TEmulatorLoop {
  public:
    enum class TEnd { Stopped, LineLost };

    // `stopFd` becomes readable when the emulator is to stop (a signalfd). `log` may be null.
    TEmulatorLoop(TPseudoTerminal& line, TTrackerMachine& tracker, TLinePacer& pacer,
                  TReceiveLog* log, int stopFd);

    // Runs until a stop is asked for or the tracker lets the line go. Throws
    // std::system_error on a failure of the line, the log or the memory file.
    TEnd Run();

  private:
    struct TArrivingByte {
        TLineClock::time_point ReadAt; // taken from the line
        TLineClock::time_point Due;    // fully arrived at the line's speed
        std::uint8_t Byte;
    };
    struct TLeavingByte {
        TLineClock::time_point Due; // fully sent at the line's speed
        std::uint8_t Byte;
    };

    std::optional<TLineClock::time_point> NextDeadline() const;
    // Waits for the next arrival, the next deadline or a stop; false when a stop came.
    bool Wait();
    void TakeArrivals();
    void ActOnArrived(TLineClock::time_point now);
    void SendDue(TLineClock::time_point now);

    TPseudoTerminal& Line_;
    TTrackerMachine& Tracker_;
    TLinePacer& Pacer_;
    TReceiveLog* Log_;
    int StopFd_;
    std::deque<TArrivingByte> Arriving_;
    std::deque<TLeavingByte> Leaving_;
    bool LineEnding_ = false;
};

} // namespace vormel
