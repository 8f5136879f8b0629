#include "tools/tracker_emulator/line_pacer.h"

#include <algorithm>
#include <cerrno>
#include <ctime>

namespace vormel {

TLineClock::time_point TLinePacer::Received(TLineClock::time_point readAt) {
    ReceiveLineFree_ = std::max(readAt, ReceiveLineFree_) + ByteTime_;
    return ReceiveLineFree_;
}

TLineClock::time_point TLinePacer::Sent(TLineClock::time_point readyAt) {
    SendLineFree_ = std::max(readyAt, SendLineFree_) + ByteTime_;
    if (HoldTick_.count() == 0)
        return SendLineFree_;
    const auto ticks =
        (SendLineFree_ - HoldEpoch_ + HoldTick_ - std::chrono::nanoseconds(1)) / HoldTick_;
    return HoldEpoch_ + ticks * HoldTick_;
}

void TLinePacer::HoldSentBytes(std::chrono::milliseconds tick) {
    HoldTick_ = tick;
    HoldEpoch_ = TLineClock::now();
}

void SleepUntil(TLineClock::time_point deadline) {
    const auto sinceStart = deadline.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceStart);
    timespec at{};
    at.tv_sec = static_cast<time_t>(seconds.count());
    at.tv_nsec = static_cast<long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceStart - seconds).count());
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
}

} // namespace vormel
