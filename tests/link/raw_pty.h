#pragma once
// A bare pseudo-terminal for tests of the serial port itself: the test holds the master end
// and sees exactly what the port sends; the port opens the slave device.

#include <chrono>
#include <cstdint>
#include <string>
#include <termios.h>
#include <vector>

namespace vormel::test {

class TRawPty {
  public:
    TRawPty(); // throws std::runtime_error
    ~TRawPty();
    TRawPty(const TRawPty&) = delete;
    TRawPty& operator=(const TRawPty&) = delete;

    const std::string& DevicePath() const { return DevicePath_; }
    // Bytes the port sent, waiting at most `wait` for the first `count` and taking all that
    // follow within 20 ms of each other. The line may carry what was sent at once in parts,
    // late on a loaded machine: the wait is ample, and ends when they are in.
    std::vector<std::uint8_t> Received(std::chrono::milliseconds wait = std::chrono::seconds(10),
                                       std::size_t count = 1);
    void Send(const std::vector<std::uint8_t>& bytes);
    // The slave's line settings, as the port left them.
    termios LineSettings() const;
    // Closes the master: the port sees its line hang up.
    void HangUp();

  private:
    int Master_ = -1;
    std::string DevicePath_;
};

} // namespace vormel::test
