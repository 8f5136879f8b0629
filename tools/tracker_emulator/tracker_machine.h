#pragma once
// The tracker's side of the protocol, one received byte at a time:
//   "!"        -> the hello text and the identity bytes 1, 2 and the last address
//   "R" a      -> the memory byte at a
//   "W" a v    -> stores v at a, answers the byte now held there
//   "$"        -> end of the exchange; the next "!" may come at any time
// Any other byte in the place of a request is ignored. A "!" in that place always starts
// afresh, with or without "$" before it. As in a tracker, a request stays open until its
// bytes have come, however late: after a tool that gave up half-way, the next session's
// hello is taken as an address or a value. Switched off and on, it forgets the request under
// way and waits for a new one; its memory stays.

#include "tools/tracker_emulator/emulator_options.h"
#include "tools/tracker_emulator/line_pacer.h"
#include "tools/tracker_emulator/memory_store.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <vector>

namespace vormel {

// What the tracker sends for one received byte.
struct TTrackerAnswer {
    std::vector<std::uint8_t> Bytes;
    std::chrono::milliseconds Delay{0}; // before the first byte
    bool LineEnds = false;              // the last request served; the line goes after it
};

class TTrackerMachine {
  public:
    TTrackerMachine(const TTrackerProfile& profile, TMemoryStore& memory);

    // `at` is when the byte has crossed the line (for a fault that depends on time). Throws
    // std::system_error when a store cannot be written through.
    TTrackerAnswer Receive(std::uint8_t byte, TLineClock::time_point at);

    // Switched off and on: waits for a request, with no request begun and no hello said yet.
    // A line that has gone stays gone.
    void SwitchOffAndOn();

  private:
    enum class TState { Request, ReadAddress, StoreAddress, StoreValue, LineGone };

    TTrackerAnswer Hello();
    TTrackerAnswer ReadReply(std::uint8_t address);
    TTrackerAnswer StoreReply(std::uint8_t address, std::uint8_t value);
    TTrackerAnswer TakeRequestByte(std::uint8_t byte);
    // Counts a whole request; the line goes after the last one allowed.
    TTrackerAnswer Served(TTrackerAnswer answer);

    const TTrackerProfile& Profile_;
    TMemoryStore& Memory_;
    TState State_ = TState::Request;
    std::uint8_t Address_ = 0;
    std::uint64_t Requests_ = 0;
    bool Greeted_ = false;
    std::uint64_t Hellos_ = 0;
    std::map<std::uint8_t, std::uint64_t> UnsteadyReads_; // reads of each unsteady address
    std::mt19937 Surplus_;
    // Storing after a "W" (deaf-after-store): bytes that come before this are lost.
    std::optional<TLineClock::time_point> DeafUntil_;
};

} // namespace vormel
