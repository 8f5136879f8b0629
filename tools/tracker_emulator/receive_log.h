#pragma once
// A record of every byte the emulator receives, one line a byte:
//   <CLOCK_MONOTONIC seconds with 9 decimals> <two hex digits>
// e.g. "1234.567890123 52". Each line goes out in one write, so a reader never waits for
// a buffer to be flushed.

#include "tools/tracker_emulator/line_pacer.h"

#include <cstdint>
#include <string>

namespace vormel {

class TReceiveLog {
  public:
    // Creates or empties `path`. Throws std::system_error.
    explicit TReceiveLog(const std::string& path);
    ~TReceiveLog();
    TReceiveLog(const TReceiveLog&) = delete;
    TReceiveLog& operator=(const TReceiveLog&) = delete;

    // Throws std::system_error when the line cannot be written.
    void Record(TLineClock::time_point readAt, std::uint8_t byte);

  private:
    int File_ = -1;
};

} // namespace vormel
