#pragma once
// The conversation with the tracker over a serial port: hello, identity, byte-wise read
// and store transfers, end byte, fixed pauses and progress values.

#include "config/config_image.h"
#include "link_clock.h"
#include "serial_port.h"
#include "transfer_stopped.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace vormel {

// Progress value for `address` of a transfer over 0..lastAddress: address * 100 /
// lastAddress, halves to even, exact. A transfer of one address (lastAddress 0) reports 100.
int ProgressValue(int address, int lastAddress);

// The texts of the link's own errors (EVaCommError), beside the serial component's.
inline constexpr const char* IncompleteIdentityMessage = "Incomplete identity from the tracker";

class TTrackerLink {
  public:
    using TProgress = std::function<void(int)>;
    using TStopCheck = std::function<bool()>;

    // Both are used, not owned, and must outlive the link.
    TTrackerLink(ISerialPort& port, ILinkClock& clock);

    // Asked before each read or store request; when it says yes, the link sends the end byte,
    // closes the port and throws ETransferStopped (link/transfer_stopped.h).
    void SetStopCheck(TStopCheck stop) { Stop_ = std::move(stop); }

    void Open(const std::string& portName);
    // Writes "!", pauses 300 ms, takes two bytes; true exactly when they are "AT". A reply
    // not complete after the pause is a wrong one. Does not touch LastAddress.
    // With `fast` the two bytes are taken as soon as they are in, 300 ms being the longest wait.
    bool SendHello(bool fast = false);
    // Takes the three identity bytes (bounded wait); the third, bound to 127, becomes
    // LastAddress. Throws EVaCommError (IncompleteIdentityMessage) when they do not all
    // arrive; LastAddress then keeps its value.
    void ReadIdentity();
    // "R", a, 50 ms, progress, reply for a = 0..LastAddress. Bytes left unread are dropped
    // before each request. A reply that has not arrived after the pause is waited for at most
    // 1000 ms more, then EVaCommError (NoReplyMessage) names the address.
    // With `fast` the request after a reply goes out at once and the 50 ms are the longest
    // wait before the extra 1000 ms; progress is then reported once the reply is in. A fast
    // read ends with a quiet 50 ms; a byte found before a request or in that time means the
    // replies may have slipped, and EStrayBytesError (StrayBytesMessage) ends the read.
    // Writes only the addresses it transfers; the caller clears the image.
    void ReadMemory(TConfigImage& image, const TProgress& progress, bool fast = false);
    // "W", 5 ms, a, 5 ms, value, 50 ms, progress, one reply taken (if there) and discarded,
    // for a = 0..LastAddress. A failing line throws EStoreCutOff, which says how far it got.
    void WriteMemory(const TConfigImage& image, const TProgress& progress);
    // Writes "$" and closes the port.
    void Finish();
    // Closes the port, sending nothing; nothing happens when it is closed.
    void Close();

    bool IsOpen() const;
    // 0 until the first identity is read; then what the tracker reported, at most 127.
    std::uint8_t LastAddress() const { return LastAddress_; }

    // "No reply from the tracker at address 17"
    static std::string NoReplyMessage(int address);
    static constexpr const char* StrayBytesMessage =
        "Unexpected bytes from the tracker during a fast read; the image read is not trusted";

  private:
    bool TakeByte(std::uint8_t& byte, std::chrono::milliseconds limit);
    // Drops the bytes left unread; returns how many there were.
    int DiscardUnread();
    void Report(const TProgress& progress, int address) const;
    // "W", 5 ms, a, 5 ms, value, 50 ms.
    void StoreOne(const TConfigImage& image, int address);
    // Ends the transfer when a stop was asked for: "$", close, ETransferStopped.
    void StopIfAsked(const TStoreReach* reach = nullptr);

    ISerialPort& Port_;
    ILinkClock& Clock_;
    std::uint8_t LastAddress_ = 0;
    TStopCheck Stop_;
};

} // namespace vormel
