#include "link_clock.h"

#include <thread>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace vormel {

namespace {

// The kernel may let a sleep run on by the thread's timer slack (50 us by default), and a
// transfer sleeps and waits for bytes some four hundred times: ask for the least, once for
// each thread that keeps the link's time (its waits for bytes run on the same thread).
void TightenTimerSlack() {
#ifdef __linux__
    static thread_local const bool tightened = ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0;
    (void)tightened;
#endif
}

// How long before a pause's end the sleep gives way to watching the clock: some 1 % of a
// processor during a transfer's pauses.
constexpr std::chrono::microseconds WakeMargin{500};

} // namespace

void TSystemClock::Pause(std::chrono::milliseconds duration) {
    TightenTimerSlack();
    // A sleep wakes up to a hundred microseconds late on a busy machine, and a transfer has
    // hundreds of pauses: sleep until shortly before the end, then watch the clock until it has
    // come (yielding instead would hand the processor away for longer). Never shorter than asked.
    const TTimePoint end = Now() + duration;
    for (TTimePoint now = Now(); now < end; now = Now())
        if (end - now > WakeMargin)
            std::this_thread::sleep_for(end - now - WakeMargin);
}

ILinkClock::TTimePoint TSystemClock::Now() const {
    TightenTimerSlack();
    return std::chrono::steady_clock::now();
}

} // namespace vormel
