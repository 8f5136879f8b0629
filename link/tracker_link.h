#pragma once
// The conversation with the tracker over a serial port: hello, identity, byte-wise read
// and store transfers, end byte, fixed pauses and progress values.

#include "config/config_image.h"
#include "config/user_text.h"
#include "link_clock.h"
#include "request_notes.h"
#include "serial_port.h"
#include "transfer_stopped.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vormel {

// Progress value for `address` of a transfer over 0..lastAddress: address * 100 /
// lastAddress, halves to even, exact. A transfer of one address (lastAddress 0) reports 100.
int ProgressValue(int address, int lastAddress);

// The texts of the link's own errors (EVaCommError), beside the serial component's: English,
// for comparing; Tr("Link", ...) says them in the user's language.
// An empty port name names no port (EVaCommError from Open, nothing opened).
inline constexpr const char* EmptyPortNameMessage =
    QT_TRANSLATE_NOOP("Link", "no port given: the port name is empty");
inline constexpr const char* IncompleteIdentityMessage =
    QT_TRANSLATE_NOOP("Link", "Incomplete identity from the tracker");
// A byte beyond the one reply each request has (EStrayBytesError): a reply may have been
// taken for the wrong address, so the image read is not trusted.
inline constexpr const char* SurplusAfterIdentityMessage =
    QT_TRANSLATE_NOOP("Link", "unexpected bytes from the tracker after the identity");
inline constexpr const char* SurplusDuringReadMessage =
    QT_TRANSLATE_NOOP("Link", "unexpected bytes from the tracker during the read");
inline constexpr const char* SurplusDetail = QT_TRANSLATE_NOOP(
    "Link", "Every request has exactly one reply; a byte beyond that means replies may have "
            "slipped to the wrong addresses, so nothing read was kept. Check the cable, the "
            "adapter and what else talks on the line, then read again.");
// Every exchange of one command must meet the same tracker (EIdentityChangedError).
inline constexpr const char* IdentityChangedMessage =
    QT_TRANSLATE_NOOP("Link", "the tracker's identity changed during the command");

// The three bytes after "AT": two not used, then the last address as the tracker reports it.
struct TTrackerIdentity {
    std::uint8_t Bytes[3] = {};
    bool operator==(const TTrackerIdentity&) const = default;
};

// The order in which a read visits the addresses: every confirming pass goes the other way
// round from the pass before it, so that replies shifted by a surplus byte or a missing reply
// cannot make two passes agree.
enum class EReadOrder { Ascending, Descending };
EReadOrder PassOrder(int pass);

class TTrackerLink {
  public:
    using TProgress = std::function<void(int)>;
    using TStopCheck = std::function<bool()>;

    // Both are used, not owned, and must outlive the link.
    TTrackerLink(ISerialPort& port, ILinkClock& clock);

    // Asked before each read or store request; when it says yes, the link sends the end byte,
    // closes the port and throws ETransferStopped (link/transfer_stopped.h).
    void SetStopCheck(TStopCheck stop) { Stop_ = std::move(stop); }

    // Notes of each store request under way, for completing one that a killed program cut off
    // (link/request_notes.h); used, not owned; none by default.
    void SetRequestNotes(IRequestNotes* notes) { Notes_ = notes; }

    void Open(const std::string& portName);
    // On the open port, before its hello: when the notes show a store request to this port cut
    // off between its bytes, sends what completes it (CompletionBytes) at the store pauses, each
    // byte noted before it goes, and clears the notes. Returns the line that says so, or nothing
    // when no request was cut off. Where no bytes are safe, sends nothing and throws
    // ETrackerMidRequest (link/cut_off_request.h), the notes kept. After SetTrackerRestarted the
    // notes are dropped instead and nothing is sent.
    std::optional<std::string> CompleteCutOffRequest();
    // The user has switched the tracker off and on since the last command: it waits for a
    // request, so the next CompleteCutOffRequest (and only that one) sends nothing.
    void SetTrackerRestarted() { TrackerRestarted_ = true; }
    // A new command begins: the next identity read is the one every later exchange must show.
    // A link is one command until this is called (vormelctl makes one link a command).
    void BeginCommand() { CommandIdentity_.reset(); }
    // Writes "!", pauses 300 ms, takes two bytes; true exactly when they are "AT". A reply not
    // complete after the pause is a wrong one. Does not touch LastAddress. With `fast` the two
    // bytes are taken as soon as they are in, 300 ms being the longest wait.
    bool SendHello(bool fast = false);
    // Ends the exchange as a stop between requests does, when a stop was asked for: for a wait
    // the link does not watch itself (the fixed hello pause).
    void EndIfStopAsked() { StopIfAsked(); }
    // Whether anything at all came in answer to the last hello: a wrong reply, not silence.
    bool HelloHeard() const { return HelloHeard_; }
    // Waits until no byte has come for a short while (longer while answers to this link's
    // store requests are still due, or when its last exchange did not end with the end byte),
    // at most QuietBound, and drops what came: late answers of an earlier exchange, which
    // would else be taken for the hello's reply. Every session sends its hello after it.
    // Returns the number of bytes dropped.
    int AwaitQuietLine();
    // Takes the three identity bytes (bounded wait); the third, bound to 127, becomes
    // LastAddress. Throws EVaCommError (IncompleteIdentityMessage) when they do not all
    // arrive; LastAddress then keeps its value. A byte already there after them, or with
    // `fast` one that comes within a short quiet time, throws EStrayBytesError
    // (SurplusAfterIdentityMessage); LastAddress then keeps its value too, as the bytes
    // taken may not have been the identity. Identity bytes other than those of the command's
    // first exchange throw EVaCommError (IdentityChangedMessage); LastAddress keeps its value.
    void ReadIdentity(bool fast = false);
    // "R", a, 50 ms, progress, reply for a = 0..LastAddress. A reply that has not arrived after
    // the pause is waited for at most 1000 ms more, then EVaCommError (NoReplyMessage) names
    // the address.
    // With `fast` (reply-paced) the request after a reply goes out at once and the 50 ms are
    // the longest wait before the extra 1000 ms; progress is then reported once the reply is
    // in, and the read ends with a quiet time twice the slowest reply, in which a reply that
    // slipped behind would come.
    // A byte found before a request, or at the end, is one more than the requests asked for:
    // EStrayBytesError (SurplusDuringReadMessage) ends the read.
    // Writes only the addresses it transfers; the caller clears the image. `order` says which
    // way round the addresses are visited; progress counts requests, so it runs 0..100 either way.
    void ReadMemory(TConfigImage& image, const TProgress& progress, bool fast = false,
                    EReadOrder order = EReadOrder::Ascending);
    // The same read requests for the given addresses only (each at most LastAddress), in their
    // order (`order` Descending: the other way round); progress is scaled by their count.
    void ReadAddresses(TConfigImage& image, const std::vector<std::uint8_t>& addresses,
                       const TProgress& progress, bool fast = false,
                       EReadOrder order = EReadOrder::Ascending);
    // "W", 5 ms, a, 5 ms, value, 50 ms, progress, one reply taken (if there) and discarded,
    // for a = 0..LastAddress. A failing line throws EStoreCutOff, which says how far it got.
    // Each byte of a store request is noted before it goes (SetRequestNotes); the notes are
    // cleared once the last store is sent, or a stop ends the write between two stores.
    // With `fast` (answer-paced) the next store goes as soon as the answer is in, the 50 ms
    // being the longest wait for it; the 5 ms pauses inside a request stay.
    void WriteMemory(const TConfigImage& image, const TProgress& progress, bool fast = false);
    // The same store requests for the given addresses only (each at most LastAddress), in
    // their order; progress is scaled by their count. UnansweredStores() then counts the
    // stores whose answer was not in within the pause.
    void WriteAddresses(const TConfigImage& image, const std::vector<std::uint8_t>& addresses,
                        const TProgress& progress, bool fast = false);
    // Writes "$" and closes the port.
    void Finish();
    // Closes the port, sending nothing; nothing happens when it is closed.
    void Close();

    bool IsOpen() const;
    // Of the last WriteMemory or WriteAddresses: the stores not answered within their pause.
    int UnansweredStores() const { return UnansweredStores_; }
    // 0 until the first identity is read; then what the tracker reported, at most 127.
    std::uint8_t LastAddress() const { return LastAddress_; }
    // The identity of the command's first exchange, once it is read.
    const std::optional<TTrackerIdentity>& CommandIdentity() const { return CommandIdentity_; }

    // The longest the line is waited on before a hello: twice the longest wait for a reply.
    static constexpr std::chrono::microseconds QuietBound{2 * 1'050'000};

    // "No reply from the tracker at address 17"
    static std::string NoReplyMessage(int address);

  private:
    bool TakeByte(std::uint8_t& byte, std::chrono::microseconds limit);
    // Throws EStrayBytesError with `message` (an English text marked for the translation) in
    // the user's language when a byte comes within `quiet` (or is there).
    void ExpectQuiet(std::chrono::microseconds quiet, const char* message);
    // "W", 5 ms, a, 5 ms, value; each byte noted before it goes.
    void StoreByte(std::uint8_t address, std::uint8_t value);
    void NoteRequest(std::uint8_t address, std::uint8_t value, int next);
    // Ends the transfer when a stop was asked for: "$", close, ETransferStopped.
    void StopIfAsked(const TStoreReach* reach = nullptr);

    ISerialPort& Port_;
    ILinkClock& Clock_;
    std::uint8_t LastAddress_ = 0;
    TStopCheck Stop_;
    std::optional<TTrackerIdentity> CommandIdentity_;
    IRequestNotes* Notes_ = nullptr;
    std::string PortName_; // as opened, for the notes
    // Answers to store requests not yet taken, and when the last request went out: the quiet
    // wait before the next hello lets them come first.
    int AnswersDue_ = 0;
    std::optional<ILinkClock::TTimePoint> LastRequest_;
    // The last exchange ended with its end byte: what came before is known, so a short quiet
    // time before the next hello is enough.
    bool EndedInStep_ = false;
    bool HelloHeard_ = false;
    int UnansweredStores_ = 0;
    bool TrackerRestarted_ = false;
};

} // namespace vormel
