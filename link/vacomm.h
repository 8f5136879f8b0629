#pragma once
// TVaComm: the real serial port, over QSerialPort. 4800 bit/s, 8 data bits, no parity,
// 1 stop bit, no flow control, DTR and RTS raised while open (a line without modem-control
// lines, such as a pseudo-terminal, is no error), exclusive (QSerialPort's lock file and
// TIOCEXCL), receive queue emptied at open.
//
// Blocking style: no event loop is needed. The QSerialPort is made by Open and dropped by
// Close, so it lives in the thread that uses the port; Open, the byte operations and Close
// must all run on that one thread. That thread should have a Qt event dispatcher (a QThread,
// or the main thread once a QCoreApplication exists), else Qt warns about its socket
// notifiers; nothing waits for them.
//
// Errors are EVaCommError with the texts of link/vacomm_messages.h; the port names follow
// link/port_name.h.

#include "serial_port.h"

#include <memory>
#include <string>

class QSerialPort;

namespace vormel {

class TVaComm final : public ISerialPort {
  public:
    TVaComm();
    ~TVaComm() override; // closes the port, sending nothing
    TVaComm(const TVaComm&) = delete;
    TVaComm& operator=(const TVaComm&) = delete;

    void Open(const std::string& name) override;
    bool WriteByte(std::uint8_t byte) override;
    bool ReadByte(std::uint8_t& byte) override;
    bool ReadByteWithin(std::uint8_t& byte, std::chrono::microseconds limit) override;
    void Close() override;
    bool IsOpen() const override;

    // The name given to the last Open (the component's DeviceName).
    const std::string& DeviceName() const { return DeviceName_; }

  private:
    void ApplyLineControl(); // exclusive access, DTR and RTS, empty receive queue
    [[noreturn]] void FailOpenedPort(int errnoCode);

    std::unique_ptr<QSerialPort> Port_;
    std::string DeviceName_;
};

} // namespace vormel
