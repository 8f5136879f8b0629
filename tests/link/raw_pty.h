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
    // Bytes the port sent, waiting at most `wait` for the first and taking all that follow
    // within 20 ms of each other.
    std::vector<std::uint8_t>
    Received(std::chrono::milliseconds wait = std::chrono::milliseconds(500));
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
