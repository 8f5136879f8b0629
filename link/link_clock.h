#pragma once
// Time as the tracker link sees it: a pause and a monotonic reading. The real clock sleeps;
// the test clock records each pause and moves its virtual time instead.

#include <chrono>

namespace vormel {

class ILinkClock {
  public:
    using TDuration = std::chrono::steady_clock::duration;
    using TTimePoint = std::chrono::steady_clock::time_point;

    virtual ~ILinkClock() = default;
    // Never returns before `duration` has passed.
    virtual void Pause(std::chrono::milliseconds duration) = 0;
    virtual TTimePoint Now() const = 0;
};

// std::this_thread::sleep_for and std::chrono::steady_clock.
class TSystemClock final : public ILinkClock {
  public:
    void Pause(std::chrono::milliseconds duration) override;
    TTimePoint Now() const override;
};

} // namespace vormel
