/*
 * Plays the far end of a serial line through the master of a pseudo-terminal, while the code under
 * test opens the slave by its path. Sending, receiving and reading the settings all use that one
 * descriptor, so they work only until the hang-up.
 */
#include "raw_pty.h"

#include "tests/support/serial_lock.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace vormel::test {

TRawPty::TRawPty() {
    Master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (Master_ < 0 || ::grantpt(Master_) != 0 || ::unlockpt(Master_) != 0)
        throw std::runtime_error("cannot make a pseudo-terminal");
    DevicePath_ = ::ptsname(Master_);
    // Pseudo-terminal numbers are reused, so a lock left by an earlier user of this path may still
    // be there.
    AwaitEarlierUsersLock(DevicePath_, std::chrono::seconds(10));
}

TRawPty::~TRawPty() {
    HangUp();
}

std::vector<std::uint8_t> TRawPty::Received(std::chrono::milliseconds wait, std::size_t count) {
    using Clock = std::chrono::steady_clock;
    std::vector<std::uint8_t> bytes;
    const auto deadline = Clock::now() + wait;
    for (;;) {
        // Once `count` bytes are in, the deadline no longer matters and a 20 ms silence ends the
        // reading.
        int timeout = 20;
        if (bytes.size() < count) {
            // Rounded up, so a remainder under 1 ms still waits instead of polling with 0.
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            timeout = int(std::max<long long>(0, left));
        }
        pollfd readable{Master_, POLLIN, 0};
        if (::poll(&readable, 1, timeout) <= 0 || (readable.revents & POLLIN) == 0)
            return bytes;
        std::uint8_t buffer[256];
        const ssize_t got = ::read(Master_, buffer, sizeof buffer);
        if (got <= 0)
            return bytes;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
}

void TRawPty::Send(const std::vector<std::uint8_t>& bytes) {
    if (::write(Master_, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
        throw std::runtime_error("cannot write to the pseudo-terminal");
}

termios TRawPty::LineSettings() const {
    termios settings{};
    // On the master end this reads the slave's settings.
    if (::tcgetattr(Master_, &settings) != 0)
        throw std::runtime_error("cannot read the line settings");
    return settings;
}

void TRawPty::HangUp() {
    if (Master_ >= 0)
        ::close(Master_);
    // Keeps the destructor from closing the descriptor again after an explicit hang-up.
    Master_ = -1;
}

} // namespace vormel::test
