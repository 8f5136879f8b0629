#pragma once
// The narrow serial-port interface the tracker link talks to. The real port (TVaComm,
// over QSerialPort) and the in-memory test port implement it.

#include <chrono>
#include <cstdint>
#include <string>

namespace vormel {

class ISerialPort {
  public:
    virtual ~ISerialPort() = default;

    // Opens the named device with the tracker's line settings. Throws EVaCommError when
    // the port is already open (it then stays open, unchanged) or cannot be opened.
    // A freshly opened port holds no received bytes.
    virtual void Open(const std::string& name) = 0;

    // Hands one byte to the port; returns once it was taken, after at most 1000 ms.
    // Returns whether it was taken. Throws EVaCommError on a failing write.
    virtual bool WriteByte(std::uint8_t byte) = 0;

    // Returns at once: moves the oldest received byte into `byte` and returns true, or
    // leaves `byte` unchanged and returns false when nothing has arrived.
    virtual bool ReadByte(std::uint8_t& byte) = 0;

    // Waits at most `limit` for a byte: moves the oldest received byte into `byte` and returns
    // true as soon as one is there, or returns false, `byte` unchanged, once `limit` has passed
    // (at once for a limit of zero). Throws EVaCommError on a failing read.
    virtual bool ReadByteWithin(std::uint8_t& byte, std::chrono::microseconds limit) = 0;

    // Closes the port without sending anything; unread bytes are dropped. A byte whose
    // write has completed still leaves the port. Does nothing when the port is closed.
    virtual void Close() = 0;

    virtual bool IsOpen() const = 0;
};

} // namespace vormel
