/*
 * Sets up a raw 4800 baud pseudo-terminal and moves bytes through its master end without blocking.
 * A second descriptor on the slave end keeps the line alive, carries its settings and shows
 * whether sent bytes are still unread. An inotify watch on the device feeds a count of the tool's
 * open descriptors, which decides when exclusive use is lifted. The caller polls the master and
 * the watch, and calls Receive or TakeSessionEvents when one is readable.
 */
#include "tools/tracker_emulator/pseudo_terminal.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <system_error>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace vormel {

namespace {

// Uses errno as the failed call left it, so nothing may come between the two that changes it.
[[noreturn]] void ThrowSystemError(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

} // namespace

TPseudoTerminal::TPseudoTerminal() {
    Master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (Master_ < 0)
        ThrowSystemError("cannot open a pseudo-terminal");
    // A throwing constructor gets no destructor call, so the descriptors opened so far are closed
    // here.
    try {
        if (::grantpt(Master_) != 0 || ::unlockpt(Master_) != 0)
            ThrowSystemError("cannot unlock the pseudo-terminal");
        char name[128];
        // ptsname_r returns its error number, which is put into errno for ThrowSystemError.
        if (const int error = ::ptsname_r(Master_, name, sizeof name); error != 0) {
            errno = error;
            ThrowSystemError("cannot name the pseudo-terminal");
        }
        DevicePath_ = name;

        HeldSlave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (HeldSlave_ < 0)
            ThrowSystemError("cannot open " + DevicePath_);
        // These settings belong to the line, not to the descriptor, so a tool that opens the
        // device later finds them in force.
        termios settings{};
        if (::tcgetattr(HeldSlave_, &settings) != 0)
            ThrowSystemError("cannot read the line settings of " + DevicePath_);
        ::cfmakeraw(&settings);
        ::cfsetispeed(&settings, B4800);
        ::cfsetospeed(&settings, B4800);
        if (::tcsetattr(HeldSlave_, TCSANOW, &settings) != 0)
            ThrowSystemError("cannot set raw mode on " + DevicePath_);

        // Watched only after the held descriptor is open, so every event is the tool's.
        Watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (Watch_ < 0 || ::inotify_add_watch(Watch_, name, IN_OPEN | IN_CLOSE) < 0)
            ThrowSystemError("cannot watch " + DevicePath_);

        // Receive and Send rely on this: an empty or full queue must give EAGAIN instead of
        // stopping the emulator. The flags are read first so that the others are kept.
        const int flags = ::fcntl(Master_, F_GETFL);
        if (flags < 0 || ::fcntl(Master_, F_SETFL, flags | O_NONBLOCK) != 0)
            ThrowSystemError("cannot make the pseudo-terminal non-blocking");
    } catch (...) {
        Close();
        throw;
    }
}

TPseudoTerminal::~TPseudoTerminal() {
    Close();
}

std::size_t TPseudoTerminal::Receive(std::span<std::uint8_t> buffer) {
    for (;;) {
        const ssize_t count = ::read(Master_, buffer.data(), buffer.size());
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        ThrowSystemError("cannot read from the pseudo-terminal");
    }
}

void TPseudoTerminal::Send(std::uint8_t byte) {
    for (;;) {
        if (::write(Master_, &byte, 1) == 1)
            return;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return;
        ThrowSystemError("cannot write to the pseudo-terminal");
    }
}

void TPseudoTerminal::TakeSessionEvents() {
    // The buffer is read as inotify_event structures, so it needs their alignment.
    alignas(inotify_event) char buffer[4096];
    ssize_t count;
    // Reads until the queue is empty; the watch is non-blocking, so the last read fails instead of
    // waiting.
    while ((count = ::read(Watch_, buffer, sizeof buffer)) > 0) {
        for (char* at = buffer; at < buffer + count;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->mask & IN_OPEN)
                ++ToolDescriptors_;
            if (event->mask & IN_CLOSE)
                --ToolDescriptors_;
            if (event->mask & IN_Q_OVERFLOW)
                ToolDescriptors_ = 0; // lost count: take the line as free
            // Events vary in length: a name of len bytes may follow the fixed part.
            at += sizeof(inotify_event) + event->len;
        }
    }
    // After a lost count, a descriptor opened earlier may still close and bring the count to -1.
    // Setting it back to 0 lets the next open count as 1.
    if (ToolDescriptors_ <= 0) {
        ToolDescriptors_ = 0;
        ::ioctl(HeldSlave_, TIOCNXCL);
    }
}

void TPseudoTerminal::WaitUntilTaken(std::chrono::milliseconds limit) const {
    // The held slave descriptor shares the tool's input queue. Polling it also moves what
    // the master wrote into that queue first, so "nothing to read" means the tool has it.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        pollfd unread{HeldSlave_, POLLIN, 0};
        // A zero timeout makes poll only look. A failed poll also ends the wait, and with a limit
        // of 0 the queue is looked at once without sleeping.
        if (::poll(&unread, 1, 0) <= 0 || (unread.revents & POLLIN) == 0 ||
            std::chrono::steady_clock::now() >= deadline)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void TPseudoTerminal::Close() {
    if (Watch_ >= 0)
        ::close(Watch_);
    if (HeldSlave_ >= 0)
        ::close(HeldSlave_);
    if (Master_ >= 0)
        ::close(Master_);
    // Marks the descriptors as closed, so the destructor can call Close again after an explicit
    // call without closing a reused number.
    Watch_ = HeldSlave_ = Master_ = -1;
}

} // namespace vormel
