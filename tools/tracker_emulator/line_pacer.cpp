/*
 * Computes when bytes finish crossing the line, remembering for each direction when it falls free,
 * so that bytes queue instead of overlapping.
 */
#include "tools/tracker_emulator/line_pacer.h"

#include <algorithm>

namespace vormel {

TLineClock::time_point TLinePacer::Received(TLineClock::time_point readAt) {
    ReceiveLineFree_ = std::max(readAt, ReceiveLineFree_) + ByteTime_;
    return ReceiveLineFree_;
}

TLineClock::time_point TLinePacer::Sent(TLineClock::time_point readyAt) {
    SendLineFree_ = std::max(readyAt, SendLineFree_) + ByteTime_;
    if (HoldTick_.count() == 0)
        return SendLineFree_;
    // Rounds up to a whole tick: with 16 ms, 33 ms after the epoch becomes 48, while exactly 32
    // stays 32.
    const auto ticks =
        (SendLineFree_ - HoldEpoch_ + HoldTick_ - std::chrono::nanoseconds(1)) / HoldTick_;
    return HoldEpoch_ + ticks * HoldTick_;
}

void TLinePacer::HoldSentBytes(std::chrono::milliseconds tick) {
    HoldTick_ = tick;
    HoldEpoch_ = TLineClock::now();
}

} // namespace vormel
