#pragma once
// A serial port that cannot be opened, for the reason its error gives; it counts the attempts,
// so that a test sees whether a command went as far as the port.

#include "link/serial_port.h"
#include "link/vacomm_error.h"

#include <atomic>
#include <string>

namespace vormel::test {

class TRefusingPort final : public ISerialPort {
  public:
    TRefusingPort(std::string message, std::string detail, std::atomic<int>* opens = nullptr)
        : Message_(std::move(message)), Detail_(std::move(detail)), Opens_(opens) {}
    void Open(const std::string&) override {
        if (Opens_)
            ++*Opens_;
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
};

} // namespace vormel::test
