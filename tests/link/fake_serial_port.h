#pragma once
// An in-memory serial port for protocol tests. It is told, byte for byte, which requests to
// expect and what to answer to each, and when (in the virtual time of a TVirtualClock): an
// answer becomes readable `After` its request's last byte was written. Every written byte is
// recorded with its virtual time; a byte that differs from the script is recorded as a
// problem, never hidden.

#include "link/serial_port.h"
#include "virtual_clock.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace vormel::test {

using TBytes = std::vector<std::uint8_t>;

// Bytes from text, e.g. Bytes("AT") or Bytes({'R', 17}).
inline TBytes Bytes(const std::string& text) {
    return TBytes(text.begin(), text.end());
}

struct TAnswer {
    TBytes Bytes;
    std::chrono::milliseconds After{0};
};

struct TScriptStep {
    TBytes Request;
    std::vector<TAnswer> Answers; // in the order they arrive
    // When set, the write of the request's last byte fails with this EVaCommError text.
    std::optional<std::string> WriteFailure;
    // When set, the first read after the request fails with this EVaCommError text.
    std::optional<std::string> ReadFailure;
};

class TFakeSerialPort final : public ISerialPort {
  public:
    explicit TFakeSerialPort(TVirtualClock& clock) : Clock_(clock) {}

    // Script building: Expect appends a step; the others add to the last step. Answer may be
    // given more than once, for parts of an answer that arrive at different times.
    TFakeSerialPort& Expect(TBytes request);
    TFakeSerialPort& Answer(TBytes answer, std::chrono::milliseconds after = {});
    TFakeSerialPort& FailWrite(std::string message);
    TFakeSerialPort& FailRead(std::string message);
    // A byte that arrives `after` the start of virtual time, whatever was written: noise on
    // the line. Kept across opens, as the line carries it whoever listens.
    void Inject(std::uint8_t byte, std::chrono::microseconds after);
    // The next Open fails with this EVaCommError text and leaves the port closed.
    void FailOpen(std::string message) { OpenFailure_ = std::move(message); }

    void Open(const std::string& name) override;
    bool WriteByte(std::uint8_t byte) override;
    bool ReadByte(std::uint8_t& byte) override;
    // Moves virtual time on to the next byte's arrival, or by `limit` when none comes in time.
    bool ReadByteWithin(std::uint8_t& byte, std::chrono::microseconds limit) override;
    void Close() override;
    bool IsOpen() const override { return Open_; }

    struct TWritten {
        std::uint8_t Byte;
        std::chrono::milliseconds At;
    };
    const std::vector<TWritten>& Written() const { return Written_; }
    TBytes WrittenBytes() const;
    // Script deviations: unexpected bytes, I/O on a closed port, steps never reached.
    std::vector<std::string> Problems() const;
    const std::string& OpenedName() const { return OpenedName_; }
    int Opens() const { return Opens_; }
    int Closes() const { return Closes_; } // closes of an open port

  private:
    struct TPending {
        std::uint8_t Byte;
        ILinkClock::TTimePoint ReadyAt;
    };
    TScriptStep& LastStep();
    // Queues a byte in the order of arrival.
    void Arrive(std::uint8_t byte, ILinkClock::TTimePoint readyAt);
    // Moves injected bytes whose time has come onto the received queue, if open.
    void TakeInjected(ILinkClock::TTimePoint until);

    TVirtualClock& Clock_;
    std::vector<TScriptStep> Script_;
    std::size_t Step_ = 0;     // the step whose request is being written
    std::size_t StepByte_ = 0; // bytes of that request written so far
    std::deque<TPending> Received_;
    std::deque<TPending> Injected_; // in the order of arrival
    std::optional<std::string> PendingReadFailure_;
    std::optional<std::string> OpenFailure_;
    std::vector<TWritten> Written_;
    std::vector<std::string> Problems_;
    std::string OpenedName_;
    bool Open_ = false;
    int Opens_ = 0;
    int Closes_ = 0;
};

} // namespace vormel::test
