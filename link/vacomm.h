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
//
// Low latency: at open the port asks the driver for ASYNC_LOW_LATENCY (TIOCGSERIAL, then
// TIOCSSERIAL), which lowers a USB adapter's latency timer to 1 ms, so that a reply waits no
// timer tick; at close the flags are put back as they were. A driver that refuses (a
// pseudo-terminal, an adapter without the timer, no permission) is no error.

#include "serial_port.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QSerialPort;

namespace vormel {

class TVaComm final : public ISerialPort {
  public:
    // The ioctl calls of the low-latency request, ::ioctl unless a test puts a double in its
    // place: (descriptor, request, argument), 0 or -1 with errno set.
    using TSerialIoctl = std::function<int(int, unsigned long, void*)>;

    TVaComm();
    explicit TVaComm(TSerialIoctl serialIoctl);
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
    void RequestLowLatency();
    void RestoreLatency();

    std::unique_ptr<QSerialPort> Port_;
    std::string DeviceName_;
    TSerialIoctl SerialIoctl_;
    // The driver's serial flags before the low-latency request, while it holds.
    std::optional<int> SavedFlags_;
};

} // namespace vormel
