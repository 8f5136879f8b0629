#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace vormel {

// An error of the serial component or of the exchange over it; the message is shown to
// the user as it stands. `Detail` says, where it is known, why and what to do about it
// ("permission denied" and the dialout group, the ports that exist, ...); it is shown
// beside the message (a second line, a box's informative text), never in place of it.
class EVaCommError : public std::runtime_error {
  public:
    explicit EVaCommError(const std::string& message, std::string detail = {})
        : std::runtime_error(message), Detail_(std::move(detail)) {}

    // Empty when nothing more is known than the message.
    const std::string& Detail() const { return Detail_; }

  private:
    std::string Detail_;
};

// Why a port could not be opened, as far as the system tells it.
enum class EPortOpenFailure {
    NoSuchPort,   // no device of that name
    NotSerial,    // a file, folder, FIFO or a device without line settings
    AccessDenied, // the user may not use the device
    InUse,        // another program holds it (its lock file or an exclusive line)
    Other,        // anything else; the detail gives the system's text
};

// The port named could not be opened; `Why` says what kind of refusal it was, the message and
// the detail say it to the user.
class EPortOpenError : public EVaCommError {
  public:
    EPortOpenError(const std::string& message, std::string detail, EPortOpenFailure why)
        : EVaCommError(message, std::move(detail)), Why_(why) {}

    EPortOpenFailure Why() const { return Why_; }

  private:
    EPortOpenFailure Why_;
};

// Bytes the tracker sent beyond its replies, after the identity or during a read: a reply may
// then have been taken for the wrong address, so the image read is not to be trusted.
class EStrayBytesError : public EVaCommError {
  public:
    using EVaCommError::EVaCommError;
};

// No reply came to the read request of an address within the time a reply is waited for.
class ENoReplyError : public EVaCommError {
  public:
    ENoReplyError(const std::string& message, int address)
        : EVaCommError(message), Address_(address) {}

    int Address() const { return Address_; }

  private:
    int Address_;
};

} // namespace vormel
