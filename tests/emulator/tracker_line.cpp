/*
 * Plays the tool's side of the emulator's line: opens the device raw and non-blocking, writes
 * requests and collects replies, with every wait bounded by a steady-clock deadline. Send returns
 * the time before its first write and Receive notes the time after its latest read, so the span
 * between them is never shorter than the exchange itself. HangsUpWithin throws away what it reads,
 * so replies still wanted must be received before it.
 */
#include "tests/emulator/tracker_line.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace vormel::test {

namespace {

using Clock = std::chrono::steady_clock;

// Rounds up, so 0.4 ms left gives 1 rather than a 0 that would make poll spin. A passed deadline
// gives 0, since a negative timeout would wait for ever.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<long>(0, left.count()));
}

} // namespace

TTrackerLine::TTrackerLine(const std::string& device) {
    Fd_ = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (Fd_ < 0)
        throw std::runtime_error("cannot open " + device);
    // Raw mode lets bytes such as 3 or 13 through as data, without echo, signals or translation.
    termios settings{};
    ::tcgetattr(Fd_, &settings);
    ::cfmakeraw(&settings);
    ::tcsetattr(Fd_, TCSANOW, &settings);
    ::tcflush(Fd_, TCIFLUSH);
}

TTrackerLine::~TTrackerLine() {
    ::close(Fd_);
}

Clock::time_point TTrackerLine::Send(const TBytes& bytes) {
    const auto before = Clock::now();
    std::size_t done = 0;
    const auto deadline = before + 10s;
    // A write may take only part of the request; `done` marks where the next one continues.
    while (done < bytes.size() && Clock::now() < deadline) {
        const ssize_t written = ::write(Fd_, bytes.data() + done, bytes.size() - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
        } else if (errno == EAGAIN || errno == EINTR) {
            pollfd watched{Fd_, POLLOUT, 0};
            ::poll(&watched, 1, MillisecondsLeft(deadline));
        } else {
            throw std::runtime_error("cannot write to the emulator's line");
        }
    }
    if (done < bytes.size())
        throw std::runtime_error("the emulator's line does not take the request");
    return before;
}

// A timeout or a closed line gives a short result, not an exception, so callers check the size.
TBytes TTrackerLine::Receive(std::size_t count, std::chrono::milliseconds limit) {
    TBytes bytes;
    const auto deadline = Clock::now() + limit;
    while (bytes.size() < count) {
        pollfd watched{Fd_, POLLIN, 0};
        const int ready = ::poll(&watched, 1, MillisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || (watched.revents & POLLIN) == 0)
            break;
        std::uint8_t buffer[256];
        // Surplus bytes stay in the line for the next call.
        const std::size_t want = std::min(count - bytes.size(), sizeof buffer);
        const ssize_t got = ::read(Fd_, buffer, want);
        if (got <= 0)
            break;
        LastArrival_ = Clock::now();
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}

bool TTrackerLine::HangsUpWithin(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    for (;;) {
        pollfd watched{Fd_, POLLIN, 0};
        const int ready = ::poll(&watched, 1, MillisecondsLeft(deadline));
        if (ready <= 0)
            return false;
        if (watched.revents & (POLLHUP | POLLERR))
            return true;
        // Unread replies would wake poll again at once, so they are drained until the hang-up
        // shows.
        std::uint8_t discard[256];
        if (::read(Fd_, discard, sizeof discard) <= 0)
            return true;
    }
}

} // namespace vormel::test
