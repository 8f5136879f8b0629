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

    // `stopFd` becomes readable when the emulator is to stop (a signalfd); `restartFd` (a
    // signalfd, or -1) when the tracker is to be switched off and on while its line stays: the
    // bytes it has not acted on yet and the answers it has not sent are lost, the request under
    // way is forgotten, and "switched off and on" goes to standard error. `log` may be null.
    TEmulatorLoop(TPseudoTerminal& line, TTrackerMachine& tracker, TLinePacer& pacer,
                  TReceiveLog* log, int stopFd, int restartFd = -1);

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
    void SwitchOffAndOn();

    TPseudoTerminal& Line_;
    TTrackerMachine& Tracker_;
    TLinePacer& Pacer_;
    TReceiveLog* Log_;
    int StopFd_;
    int RestartFd_;
    std::deque<TArrivingByte> Arriving_;
    std::deque<TLeavingByte> Leaving_;
    bool LineEnding_ = false;
};

} // namespace vormel
