#include "vacomm.h"

#include "port_diagnosis.h"
#include "port_name.h"
#include "vacomm_error.h"
#include "vacomm_messages.h"

#include "config/user_text.h"

#include <QFileInfo>
#include <QSerialPort>

#include <cerrno>
#include <chrono>
#include <linux/serial.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>

namespace vormel {

namespace {

constexpr int WriteTimeoutMs = 1000;
constexpr std::chrono::milliseconds HangUpLook{1};

// QSerialPort keeps no error code of its own; errno is what its failing call left. A call that
// failed without one (a read that found the line hung up returns no byte and no errno) is an
// input/output error.
int CodeOrIo(int errnoCode) {
    return errnoCode != 0 ? errnoCode : EIO;
}

// What a character device that takes no line settings is, in "%1 is %2, not a serial device".
std::string WithoutLineSettings() {
    return Tr("Link", "a device without line settings");
}

bool IsFailure(QSerialPort::SerialPortError error) {
    return error != QSerialPort::NoError && error != QSerialPort::TimeoutError;
}

} // namespace

TVaComm::TVaComm() : TVaComm(TSerialIoctl()) {}

TVaComm::TVaComm(TSerialIoctl serialIoctl) : SerialIoctl_(std::move(serialIoctl)) {
    if (!SerialIoctl_)
        SerialIoctl_ = [](int fd, unsigned long request, void* argument) {
            return ::ioctl(fd, request, argument);
        };
}

TVaComm::~TVaComm() {
    Close();
}

void TVaComm::Open(const std::string& name) {
    if (IsOpen())
        throw EVaCommError(Tr("Link", PortOpenMessage));
    DeviceName_ = name;
    const TPortName port = ResolvePortName(name);
    const QFileInfo device(QString::fromLocal8Bit(port.DevicePath.c_str()));
    if (port.DevicePath.empty() || !device.exists()) {
        std::string detail = NoSuchDeviceDetail(ExistingPorts());
        const bool bare = port.DevicePath == "/dev/" + name;
        if (bare && QFileInfo::exists(QString::fromLocal8Bit(name.c_str())))
            detail += " " + LocalFileHint(name);
        throw EPortOpenError(InvalidPortMessage(port.Shown), detail, EPortOpenFailure::NoSuchPort);
    }
    // A file, folder or FIFO is no serial line: it is refused without being opened.
    if (const std::string kind = NonDeviceKind(port.DevicePath); !kind.empty())
        throw EPortOpenError(CantOpenMessage(port.Shown), NotSerialDetail(port.DevicePath, kind),
                             EPortOpenFailure::NotSerial);

    auto serial = std::make_unique<QSerialPort>();
    // The real device, so that a link to it and the device itself share one lock file.
    serial->setPortName(device.canonicalFilePath());
    serial->setBaudRate(QSerialPort::Baud4800);
    serial->setDataBits(QSerialPort::Data8);
    serial->setParity(QSerialPort::NoParity);
    serial->setStopBits(QSerialPort::OneStop);
    serial->setFlowControl(QSerialPort::NoFlowControl);
    errno = 0;
    if (!serial->open(QIODevice::ReadWrite)) {
        // QSerialPort has closed the device again whatever failed.
        const int code = errno;
        switch (serial->error()) {
        case QSerialPort::DeviceNotFoundError:
            throw EPortOpenError(InvalidPortMessage(port.Shown),
                                 NoSuchDeviceDetail(ExistingPorts()), EPortOpenFailure::NoSuchPort);
        case QSerialPort::UnsupportedOperationError: // the line settings were refused
            throw EPortOpenError(DcbMessage(code != 0 ? code : EINVAL),
                                 NotSerialDetail(port.DevicePath, WithoutLineSettings()),
                                 EPortOpenFailure::NotSerial);
        default: { // held by another program (lock file or exclusive line), or no access
            TOpenDiagnosis why = DiagnoseOpenFailure(
                port.DevicePath, code, serial->error() == QSerialPort::PermissionError);
            throw EPortOpenError(CantOpenMessage(port.Shown), std::move(why.Detail), why.Why);
        }
        }
    }
    Port_ = std::move(serial);
    ApplyLineControl();
    RequestLowLatency();
}

void TVaComm::RequestLowLatency() {
    // Refused by drivers without the setting (ENOTTY, EINVAL) and without the right (EPERM):
    // the port then keeps its timer, and works as it did.
    serial_struct serial{};
    if (SerialIoctl_(Port_->handle(), TIOCGSERIAL, &serial) != 0)
        return;
    if ((serial.flags & ASYNC_LOW_LATENCY) != 0)
        return;
    const int before = serial.flags;
    serial.flags |= ASYNC_LOW_LATENCY;
    if (SerialIoctl_(Port_->handle(), TIOCSSERIAL, &serial) == 0)
        SavedFlags_ = before;
}

void TVaComm::RestoreLatency() {
    if (!SavedFlags_)
        return;
    serial_struct serial{};
    if (SerialIoctl_(Port_->handle(), TIOCGSERIAL, &serial) == 0) {
        serial.flags = *SavedFlags_;
        SerialIoctl_(Port_->handle(), TIOCSSERIAL, &serial);
    }
    SavedFlags_.reset();
}

void TVaComm::ApplyLineControl() {
    const int fd = Port_->handle();
    if (::ioctl(fd, TIOCEXCL) != 0)
        FailOpenedPort(errno);
    int lines = TIOCM_DTR | TIOCM_RTS;
    if (::ioctl(fd, TIOCMBIS, &lines) != 0 && errno != ENOTTY && errno != EINVAL)
        FailOpenedPort(errno);
    // Nothing that arrived before this open, or was left unread at the last close, is read.
    errno = 0;
    if (!Port_->clear(QSerialPort::Input))
        FailOpenedPort(CodeOrIo(errno));
}

void TVaComm::FailOpenedPort(int errnoCode) {
    Port_->close();
    Port_.reset();
    // A character device that takes no line settings (/dev/null) is no serial line.
    const bool noLine = errnoCode == ENOTTY || errnoCode == EINVAL;
    throw EVaCommError(
        DcbMessage(errnoCode),
        noLine ? NotSerialDetail(ResolvePortName(DeviceName_).DevicePath, WithoutLineSettings())
               : std::string());
}

bool TVaComm::WriteByte(std::uint8_t byte) {
    if (!IsOpen())
        throw EVaCommError(WriteErrorMessage(EBADF));
    const char data = static_cast<char>(byte);
    errno = 0;
    if (Port_->write(&data, 1) != 1)
        throw EVaCommError(WriteErrorMessage(CodeOrIo(errno)));
    errno = 0;
    if (Port_->waitForBytesWritten(WriteTimeoutMs))
        return true;
    const int code = errno;
    if (IsFailure(Port_->error()))
        throw EVaCommError(WriteErrorMessage(CodeOrIo(code)));
    // Not taken within the time: no error; the byte stays queued.
    Port_->clearError();
    return false;
}

bool TVaComm::ReadByte(std::uint8_t& byte) {
    if (!IsOpen())
        throw EVaCommError(ReadErrorMessage(EBADF));
    if (Port_->bytesAvailable() == 0) {
        errno = 0;
        const bool arrived = Port_->waitForReadyRead(0);
        const int code = errno;
        if (IsFailure(Port_->error()))
            throw EVaCommError(ReadErrorMessage(CodeOrIo(code)));
        Port_->clearError();
        if (!arrived)
            return false;
    }
    char data = 0;
    if (!Port_->getChar(&data))
        return false;
    byte = static_cast<std::uint8_t>(data);
    return true;
}

bool TVaComm::ReadByteWithin(std::uint8_t& byte, std::chrono::microseconds limit) {
    using TClock = std::chrono::steady_clock;
    const TClock::time_point deadline = TClock::now() + limit;
    for (;;) {
        if (ReadByte(byte))
            return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - TClock::now());
        if (left <= left.zero())
            return false;
        // Sleeps in the kernel until the driver has a byte, so that a reply is taken the moment
        // it is in; QSerialPort's own wait counts only whole milliseconds.
        pollfd watched{Port_->handle(), POLLIN, 0};
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
        const timespec timeout{static_cast<time_t>(seconds.count()),
                               static_cast<long>((left - seconds).count())};
        const int ready = ::ppoll(&watched, 1, &timeout, nullptr);
        if (ready < 0 && errno != EINTR)
            throw EVaCommError(ReadErrorMessage(CodeOrIo(errno)));
        // A hung-up line stays "ready" without a byte to read: look again a little later
        // instead of spinning until the time is up.
        if (ready > 0 && (watched.revents & POLLIN) == 0)
            std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(left, HangUpLook));
    }
}

void TVaComm::Close() {
    if (!Port_)
        return;
    if (Port_->isOpen()) {
        // A byte already handed to the driver leaves the line before the device is let go.
        // QSerialPort's close lifts the exclusive use for whoever else holds the line open.
        ::tcdrain(Port_->handle());
        RestoreLatency();
        Port_->close();
    }
    Port_.reset();
    SavedFlags_.reset();
}

bool TVaComm::IsOpen() const {
    return Port_ && Port_->isOpen();
}

} // namespace vormel
