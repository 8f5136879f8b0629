/*
 * Turns a stop signal, or a direct RequestStop, into a flag that can be polled and a pipe byte
 * that an event loop can wait for. Both ways in go through Note, which sets the flag first and
 * then writes to the pipe if it exists. Before InstallStopHandlers has made the pipe, the flag
 * alone holds a request.
 */
#include "stop_request.h"

#include "config/user_text.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <system_error>
#include <unistd.h>

namespace vormel {

namespace {

static_assert(std::atomic<int>::is_always_lock_free, "the handler needs a lock-free flag");

std::atomic<int> Signal{0};
std::atomic<int> NotifyRead{-1};
std::atomic<int> NotifyWrite{-1};

// Async-signal-safe: atomics, write(2) and errno kept as it was.
void Note(int signal) noexcept {
    // The signal may interrupt code between a failed call and its look at errno, which the write
    // could overwrite.
    const int savedErrno = errno;
    int none = 0;
    // Only 0 is replaced, so SIGINT followed by SIGTERM stays SIGINT; the second merely adds a
    // byte to the pipe.
    Signal.compare_exchange_strong(none, signal);
    if (const int fd = NotifyWrite.load(); fd >= 0) {
        const char byte = 1;
        // The pipe is non-blocking; a full one is readable already.
        [[maybe_unused]] const ssize_t ignored = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

void OnStopSignal(int signal) {
    Note(signal);
}

void Install(int signal) {
    struct sigaction current {};
    ::sigaction(signal, nullptr, &current);
    if (signal != SIGTERM && current.sa_handler == SIG_IGN)
        return;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
}

} // namespace

void InstallStopHandlers() {
    static std::once_flag once;
    // A throw leaves the once flag unset, so a later call tries again.
    std::call_once(once, [] {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
            const int code = errno; // before the text is looked up
            throw std::system_error(code, std::generic_category(),
                                    Tr("Link", "cannot make the stop pipe"));
        }
        NotifyRead = fds[0];
        NotifyWrite = fds[1];
        // A stop requested before the pipe existed is not lost.
        if (Signal.load() != 0)
            Note(Signal.load());
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            Install(signal);
    });
}

bool StopRequested() noexcept {
    return Signal.load() != 0;
}

int StopSignal() noexcept {
    return Signal.load();
}

int StopNotifyFd() noexcept {
    return NotifyRead.load();
}

void RequestStop(int signal) noexcept {
    Note(signal);
}

void ClearStopRequest() noexcept {
    Signal = 0;
    if (const int fd = NotifyRead.load(); fd >= 0) {
        char buffer[64];
        // The read end is non-blocking: once the pipe is empty, read returns -1 and ends the loop
        // instead of hanging.
        while (::read(fd, buffer, sizeof buffer) > 0) {
        }
    }
}

} // namespace vormel
