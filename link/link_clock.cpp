#include "link_clock.h"

#include <thread>

namespace vormel {

void TSystemClock::Pause(std::chrono::milliseconds duration) {
    // sleep_for never wakes early; keep sleeping on a spurious early return all the same.
    const TTimePoint end = Now() + duration;
    for (TTimePoint now = Now(); now < end; now = Now())
        std::this_thread::sleep_for(end - now);
}

ILinkClock::TTimePoint TSystemClock::Now() const {
    return std::chrono::steady_clock::now();
}

} // namespace vormel
