#pragma once
// A clock for protocol tests: a pause is recorded and moves virtual time on; nothing sleeps.
// A port's wait for a byte moves it on too, without being recorded as a pause.

#include "link/link_clock.h"

#include <vector>

namespace vormel::test {

class TVirtualClock final : public ILinkClock {
  public:
    void Pause(std::chrono::milliseconds duration) override {
        Pauses_.push_back(duration);
        Now_ += duration;
    }
    TTimePoint Now() const override { return Now_; }
    // Time passing while the link waits for a byte.
    void Advance(TDuration span) { Now_ += span; }

    const std::vector<std::chrono::milliseconds>& Pauses() const { return Pauses_; }
    // Virtual time since the clock was made.
    std::chrono::milliseconds Elapsed() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Now_ - TTimePoint{});
    }

  private:
    TTimePoint Now_{};
    std::vector<std::chrono::milliseconds> Pauses_;
};

} // namespace vormel::test
