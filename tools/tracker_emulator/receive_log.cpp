/*
 * Empties the log on opening, then formats each byte with its time and appends it unbuffered.
 */
#include "tools/tracker_emulator/receive_log.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace vormel {

TReceiveLog::TReceiveLog(const std::string& path) {
    File_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (File_ < 0)
        throw std::system_error(errno, std::generic_category(), "cannot create log " + path);
}

// The constructor throws if the open fails, so File_ is valid here.
TReceiveLog::~TReceiveLog() {
    ::close(File_);
}

void TReceiveLog::Record(TLineClock::time_point readAt, std::uint8_t byte) {
    const auto nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(readAt.time_since_epoch()).count();
    char line[64];
    // The fraction is padded to nine digits: 5000000042 ns with byte 10 gives "5.000000042 0A".
    // Without the padding it would read as 5.42. The longest line fits well within 64 characters.
    const int length = std::snprintf(line, sizeof line, "%lld.%09lld %02X\n",
                                     static_cast<long long>(nanoseconds / 1'000'000'000),
                                     static_cast<long long>(nanoseconds % 1'000'000'000),
                                     static_cast<unsigned>(byte));
    ssize_t written;
    do
        written = ::write(File_, line, static_cast<std::size_t>(length));
    while (written < 0 && errno == EINTR);
    // A line written only in part counts as a failure too.
    if (written != length)
        throw std::system_error(errno, std::generic_category(), "cannot write the log");
}

} // namespace vormel
