#pragma once
// A serial port that cannot be opened, for the reason its error gives; it counts the attempts,
// so that a test sees whether a command went as far as the port, and it can hold the opening
// until the test lets it go on, so that the command runs as long as the test looks at the
// window.

#include "link/serial_port.h"
#include "link/vacomm_error.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace vormel::test {

class TRefusingPort final : public ISerialPort {
  public:
    // Open counts itself in `opens` and, with `release`, waits until it is true before it
    // refuses.
    TRefusingPort(std::string message, std::string detail, std::atomic<int>* opens = nullptr,
                  const std::atomic<bool>* release = nullptr)
        : Message_(std::move(message)), Detail_(std::move(detail)), Opens_(opens),
          Release_(release) {}
    void Open(const std::string&) override {
        if (Opens_)
            ++*Opens_;
        while (Release_ && !*Release_)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        throw EVaCommError(Message_, Detail_);
    }
    bool WriteByte(std::uint8_t) override { return false; }
    bool ReadByte(std::uint8_t&) override { return false; }
    bool ReadByteWithin(std::uint8_t&, std::chrono::microseconds) override { return false; }
    void Close() override {}
    bool IsOpen() const override { return false; }

  private:
    std::string Message_, Detail_;
    std::atomic<int>* Opens_;
    const std::atomic<bool>* Release_;
};

} // namespace vormel::test
