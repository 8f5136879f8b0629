#pragma once
// The tool's end of the emulator's line, driven with plain POSIX: raw mode, bytes written
// as given, replies collected with bounded waits.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace vormel::test {

using TBytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

class TTrackerLine {
  public:
    explicit TTrackerLine(const std::string& device);
    ~TTrackerLine();
    TTrackerLine(const TTrackerLine&) = delete;
    TTrackerLine& operator=(const TTrackerLine&) = delete;

    // Writes the bytes in one go; the steady-clock time just before the write.
    std::chrono::steady_clock::time_point Send(const TBytes& bytes);

    // Collects bytes until `count` have come or `limit` has passed (ample for a loaded
    // machine; it ends as soon as they are in).
    TBytes Receive(std::size_t count, std::chrono::milliseconds limit = 10s);

    // Everything that arrives within `span`; for checking that nothing comes.
    TBytes ReceiveFor(std::chrono::milliseconds span) { return Receive(SIZE_MAX, span); }

    // When the last byte collected by Receive arrived.
    std::chrono::steady_clock::time_point LastArrival() const { return LastArrival_; }

    // Sends the request and collects `count` reply bytes.
    TBytes Exchange(const TBytes& request, std::size_t count,
                    std::chrono::milliseconds limit = 3000ms) {
        Send(request);
        return Receive(count, limit);
    }

    // Whether the far end hangs up within `limit`.
    bool HangsUpWithin(std::chrono::milliseconds limit);

  private:
    int Fd_ = -1;
    std::chrono::steady_clock::time_point LastArrival_{};
};

} // namespace vormel::test
