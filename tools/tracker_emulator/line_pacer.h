#pragma once
// The serial line's speed in both directions. A byte takes one byte time on the line, and
// bytes follow one another: the next one starts when the one before has arrived. Times are
// std::chrono::steady_clock, which is CLOCK_MONOTONIC.

#include <chrono>

namespace vormel {

using TLineClock = std::chrono::steady_clock;

class TLinePacer {
  public:
    // 10 bits a byte (start, 8 data, stop) at 4800 bit/s, rounded up to whole nanoseconds.
    static constexpr std::chrono::nanoseconds LineByteTime{(10'000'000'000LL + 4799) / 4800};

    // `byteTime` 0 turns pacing off: every byte counts as arrived at once.
    explicit TLinePacer(std::chrono::nanoseconds byteTime) : ByteTime_(byteTime) {}

    // A byte the tool's end handed over at `readAt`: when it has fully arrived.
    TLineClock::time_point Received(TLineClock::time_point readAt);

    // A byte the tracker has ready at `readyAt`: when it has fully left the line, the
    // moment the emulator hands it to the tool's end (once the adapter lets it go).
    TLineClock::time_point Sent(TLineClock::time_point readyAt);

    // Plays a USB adapter's latency timer: a byte that has left the line is handed over at
    // the next multiple of `tick` since now. 0 hands it over at once.
    void HoldSentBytes(std::chrono::milliseconds tick);

  private:
    std::chrono::nanoseconds ByteTime_;
    TLineClock::time_point ReceiveLineFree_{};
    TLineClock::time_point SendLineFree_{};
    std::chrono::nanoseconds HoldTick_{0};
    TLineClock::time_point HoldEpoch_{};
};

} // namespace vormel
