#include "tools/tracker_emulator/emulator_loop.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <poll.h>
#include <sys/signalfd.h>
#include <system_error>
#include <unistd.h>

namespace vormel {

namespace {

// How long the tool may take to read the last answers before the line goes.
constexpr std::chrono::milliseconds LastAnswerGrace{1000};
// How much sooner than a byte's time a wait for it ends; the rest is watched on the clock.
constexpr std::chrono::microseconds WakeUpEarly{200};

timespec ToTimespec(std::chrono::nanoseconds span) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span);
    return {static_cast<time_t>(seconds.count()), static_cast<long>((span - seconds).count())};
}

} // namespace

TEmulatorLoop::TEmulatorLoop(TPseudoTerminal& line, TTrackerMachine& tracker, TLinePacer& pacer,
                             TReceiveLog* log, int stopFd, int restartFd)
    : Line_(line), Tracker_(tracker), Pacer_(pacer), Log_(log), StopFd_(stopFd),
      RestartFd_(restartFd) {}

TEmulatorLoop::TEnd TEmulatorLoop::Run() {
    for (;;) {
        if (!Wait())
            return TEnd::Stopped;
        const auto now = TLineClock::now();
        ActOnArrived(now);
        SendDue(now);
        if (LineEnding_ && Leaving_.empty()) {
            Line_.WaitUntilTaken(LastAnswerGrace);
            return TEnd::LineLost;
        }
    }
}

std::optional<TLineClock::time_point> TEmulatorLoop::NextDeadline() const {
    std::optional<TLineClock::time_point> deadline;
    if (!Arriving_.empty())
        deadline = Arriving_.front().Due;
    if (!Leaving_.empty())
        deadline = std::min(deadline.value_or(Leaving_.front().Due), Leaving_.front().Due);
    return deadline;
}

bool TEmulatorLoop::Wait() {
    std::array<pollfd, 4> watched{pollfd{StopFd_, POLLIN, 0}, pollfd{Line_.Master(), POLLIN, 0},
                                  pollfd{Line_.SessionWatch(), POLLIN, 0},
                                  pollfd{RestartFd_, POLLIN, 0}};
    const auto deadline = NextDeadline();
    // A wake-up comes some tens of microseconds late; the wait ends a little early and the
    // rest is met by watching the clock, so that a byte leaves when its line time is over, as
    // a UART's would, not a scheduler's delay later.
    timespec timeout{};
    if (deadline)
        timeout = ToTimespec(
            std::max(std::chrono::nanoseconds(0), *deadline - WakeUpEarly - TLineClock::now()));

    const int ready =
        ::ppoll(watched.data(), watched.size(), deadline ? &timeout : nullptr, nullptr);
    if (ready < 0 && errno != EINTR)
        throw std::system_error(errno, std::generic_category(), "cannot wait for the line");
    if (watched[0].revents != 0)
        return false;
    if (watched[1].revents != 0)
        TakeArrivals();
    if (watched[2].revents != 0)
        Line_.TakeSessionEvents();
    if (watched[3].revents != 0)
        SwitchOffAndOn();
    // ppoll's timeout is relative; the deadline itself is met on the absolute clock.
    if (ready == 0 && deadline)
        while (TLineClock::now() < *deadline) {
        }
    return true;
}

void TEmulatorLoop::TakeArrivals() {
    std::array<std::uint8_t, 256> buffer;
    std::size_t count;
    while ((count = Line_.Receive(buffer)) > 0) {
        for (std::size_t i = 0; i < count; ++i) {
            const auto readAt = TLineClock::now();
            if (Log_)
                Log_->Record(readAt, buffer[i]);
            Arriving_.push_back({readAt, Pacer_.Received(readAt), buffer[i]});
        }
    }
}

void TEmulatorLoop::ActOnArrived(TLineClock::time_point now) {
    while (!Arriving_.empty() && Arriving_.front().Due <= now) {
        const TArrivingByte arrived = Arriving_.front();
        Arriving_.pop_front();
        const TTrackerAnswer answer = Tracker_.Receive(arrived.Byte, arrived.Due);
        for (const std::uint8_t byte : answer.Bytes)
            Leaving_.push_back({Pacer_.Sent(arrived.Due + answer.Delay), byte});
        LineEnding_ = LineEnding_ || answer.LineEnds;
    }
}

void TEmulatorLoop::SwitchOffAndOn() {
    signalfd_siginfo signal{};
    while (::read(RestartFd_, &signal, sizeof signal) == ssize_t(sizeof signal)) {
    }
    Arriving_.clear();
    Leaving_.clear();
    Tracker_.SwitchOffAndOn();
    static constexpr char Said[] = "vormel-tracker-emulator: switched off and on\n";
    [[maybe_unused]] const ssize_t written = ::write(2, Said, sizeof Said - 1);
}

void TEmulatorLoop::SendDue(TLineClock::time_point now) {
    while (!Leaving_.empty() && Leaving_.front().Due <= now) {
        Line_.Send(Leaving_.front().Byte);
        Leaving_.pop_front();
    }
}

} // namespace vormel
