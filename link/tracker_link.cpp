#include "tracker_link.h"

#include "cut_off_request.h"
#include "vacomm_error.h"

#include "config/user_text.h"

#include <algorithm>
#include <string>
#include <utility>

namespace vormel {

namespace {

using namespace std::chrono_literals;

constexpr std::uint8_t HelloByte = '!';
constexpr std::uint8_t ReadByteRequest = 'R';
constexpr std::uint8_t StoreRequest = 'W';
constexpr std::uint8_t EndByte = '$';

constexpr auto HelloPause = 300ms;
constexpr auto ReplyPause = 50ms;
constexpr auto StorePause = 5ms;
constexpr auto StoreValuePause = 50ms;
// How long a reply that is not in after its fixed pause is still waited for.
constexpr auto ReplyWait = 1000ms;
// After the identity of a reply-paced hello: more than two byte times at 4800 bit/s, so that
// a byte sent right behind the identity is in. At the fixed pace the first read request's
// 50 ms pause shows such a byte instead, as a second byte after it.
constexpr std::chrono::microseconds IdentityQuiet = 5ms;
// The quiet time that ends a reply-paced read is twice its slowest reply, at least this, counted
// from the last request.
constexpr std::chrono::microseconds LeastEndQuiet = 5ms;

// The quiet time before a hello: after an exchange of this link that ended with its end
// byte, a few byte times; else (a new link, or one whose exchange broke off) long enough for
// the late reply of an earlier command that gave up on it.
constexpr std::chrono::microseconds QuietAfterEnd = 5ms;
constexpr std::chrono::microseconds QuietOtherwise = 30ms;

std::chrono::microseconds Since(const ILinkClock& clock, ILinkClock::TTimePoint start) {
    return std::chrono::duration_cast<std::chrono::microseconds>(clock.Now() - start);
}

std::string IdentityText(const TTrackerIdentity& identity) {
    return std::to_string(identity.Bytes[0]) + " " + std::to_string(identity.Bytes[1]) + " " +
           std::to_string(identity.Bytes[2]);
}

} // namespace

EReadOrder PassOrder(int pass) {
    return pass % 2 == 0 ? EReadOrder::Ascending : EReadOrder::Descending;
}

TTrackerLink::TTrackerLink(ISerialPort& port, ILinkClock& clock) : Port_(port), Clock_(clock) {}

void TTrackerLink::Open(const std::string& portName) {
    if (portName.empty())
        throw EVaCommError(
            Tr("Link", EmptyPortNameMessage),
            Tr("Link", "Name the serial port the tracker is on, such as /dev/ttyUSB0 or COM1."));
    Port_.Open(portName);
    PortName_ = portName;
}

std::optional<std::string> TTrackerLink::CompleteCutOffRequest() {
    const bool restarted = std::exchange(TrackerRestarted_, false);
    if (Notes_ == nullptr)
        return std::nullopt;
    const std::optional<TCutOffWrite> cutOff = Notes_->Find(PortName_);
    if (!cutOff)
        return std::nullopt;
    const TStoreRequestNote note = cutOff->Request;
    if (restarted) {
        // Switched off and on, it waits for a request: nothing is left to complete.
        Notes_->Clear(PortName_);
        if (note.Next == 3 && note.Completing == 0)
            return std::nullopt;
        return Fill(Tr("Link", "the store request for address %1 that an earlier write left cut "
                               "off was not completed: the tracker was switched off and on"),
                    {std::to_string(note.Address)});
    }
    const std::optional<std::vector<std::uint8_t>> completion = CompletionBytes(*cutOff);
    if (!completion)
        throw ETrackerMidRequest(note.Address);
    const std::vector<std::uint8_t>& bytes = *completion;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Noted before it goes, as the request's own bytes are: a kill now leaves notes that
        // the next command completes from.
        // A completion of a completion that was cut off in turn leaves the tracker's state
        // unknown.
        TStoreRequestNote sending = note;
        if (note.Completing == 0)
            sending.Completing = int(i) + 1;
        else
            sending = {note.Address, note.Value, UnknownRequestNext, 0};
        Notes_->Note(PortName_, sending);
        Port_.WriteByte(bytes[i]);
        Clock_.Pause(i + 1 < bytes.size() ? StorePause : StoreValuePause);
    }
    Notes_->Clear(PortName_);
    if (bytes.empty())
        return std::nullopt;
    // Its answer, and that of any hello among the bytes, is waited out before the hello.
    AnswersDue_ += 1;
    LastRequest_ = Clock_.Now();
    EndedInStep_ = false;
    std::string sent;
    for (const std::uint8_t byte : bytes) {
        static constexpr char Hex[] = "0123456789ABCDEF";
        sent += std::string(sent.empty() ? "" : " ") + "0x" + Hex[byte >> 4] + Hex[byte & 0xF];
    }
    //: %2 lists the bytes sent, such as "0x11 0x4B".
    return Fill(Tr("Link", "an earlier write left its store request for address %1 cut off; "
                           "completed it first (sent %2)"),
                {std::to_string(note.Address), sent});
}

int TTrackerLink::AwaitQuietLine() {
    const ILinkClock::TTimePoint start = Clock_.Now();
    const auto left = [&] {
        return std::max<std::chrono::microseconds>(QuietBound - Since(Clock_, start), 0ms);
    };
    int dropped = 0;
    std::uint8_t byte = 0;
    // Answers still due to this link's store requests come first, each within the longest
    // wait for a reply after the last request.
    while (AnswersDue_ > 0 && LastRequest_) {
        const auto due = ReplyPause + ReplyWait - Since(Clock_, *LastRequest_);
        if (due <= 0ms || !TakeByte(byte, std::min(due, left())))
            break;
        --AnswersDue_;
        ++dropped;
    }
    AnswersDue_ = 0;
    const std::chrono::microseconds quiet = EndedInStep_ ? QuietAfterEnd : QuietOtherwise;
    while (left() > 0ms && TakeByte(byte, std::min(quiet, left())))
        ++dropped;
    return dropped;
}

bool TTrackerLink::SendHello(bool fast) {
    EndedInStep_ = false;
    Port_.WriteByte(HelloByte);
    // A reply that is not complete after the pause counts as a wrong one.
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    bool complete = false;
    if (fast) {
        const ILinkClock::TTimePoint start = Clock_.Now();
        HelloHeard_ = TakeByte(first, HelloPause);
        complete = HelloHeard_ && TakeByte(second, std::max<std::chrono::microseconds>(
                                                       HelloPause - Since(Clock_, start), 0ms));
    } else {
        Clock_.Pause(HelloPause);
        HelloHeard_ = Port_.ReadByte(first);
        complete = HelloHeard_ && Port_.ReadByte(second);
    }
    return complete && first == 'A' && second == 'T';
}

void TTrackerLink::ReadIdentity(bool fast) {
    std::uint8_t identity[3] = {};
    for (std::uint8_t& byte : identity)
        if (!TakeByte(byte, ReplyWait))
            throw EVaCommError(Tr("Link", IncompleteIdentityMessage));
    ExpectQuiet(fast ? IdentityQuiet : 0ms, SurplusAfterIdentityMessage);
    const TTrackerIdentity seen{{identity[0], identity[1], identity[2]}};
    if (CommandIdentity_ && *CommandIdentity_ != seen)
        throw EVaCommError(
            Tr("Link", IdentityChangedMessage),
            //: %1 and %2 are the identities, three numbers each, such as "1 2 127".
            Fill(Tr("Link", "Its first hello was answered with the identity %1, this one with %2: "
                            "another tracker, or a line that garbles its answers. Nothing of "
                            "this exchange was kept; check the cable and run the command again."),
                 {IdentityText(*CommandIdentity_), IdentityText(seen)}));
    CommandIdentity_ = seen;
    // The image holds addresses 0..127; a larger report is bound to its last address.
    LastAddress_ = std::min(identity[2], TConfigImage::LastAddress);
}

void TTrackerLink::ReadMemory(TConfigImage& image, const TProgress& progress, bool fast,
                              EReadOrder order) {
    std::vector<std::uint8_t> range;
    for (int address = 0; address <= LastAddress_; ++address)
        range.push_back(static_cast<std::uint8_t>(address));
    ReadAddresses(image, range, progress, fast, order);
}

void TTrackerLink::ReadAddresses(TConfigImage& image, const std::vector<std::uint8_t>& addresses,
                                 const TProgress& progress, bool fast, EReadOrder order) {
    // Every byte the tracker sends answers one request; one beyond them may have been taken
    // for a reply and shifted the rest, so it ends the read. At the fixed pace such a byte is
    // in by the end of the pause and shows before the next request; reply-paced, the reply it
    // pushed back comes after the last one, within the quiet time at the end.
    std::chrono::microseconds slowestReply{0};
    ILinkClock::TTimePoint lastRequest{};
    const int last = static_cast<int>(addresses.size()) - 1;
    for (int request = 0; request <= last; ++request) {
        const std::uint8_t address =
            addresses[std::size_t(order == EReadOrder::Ascending ? request : last - request)];
        StopIfAsked();
        ExpectQuiet(0ms, SurplusDuringReadMessage);
        Port_.WriteByte(ReadByteRequest);
        Port_.WriteByte(address);
        lastRequest = Clock_.Now();
        std::uint8_t reply = 0;
        bool arrived = false;
        if (fast) {
            arrived = TakeByte(reply, ReplyPause + ReplyWait);
            slowestReply = std::max(slowestReply, Since(Clock_, lastRequest));
            if (progress)
                progress(ProgressValue(request, last));
        } else {
            Clock_.Pause(ReplyPause);
            if (progress)
                progress(ProgressValue(request, last));
            arrived = TakeByte(reply, ReplyWait);
        }
        if (!arrived)
            throw ENoReplyError(NoReplyMessage(address), address);
        image.Set(address, reply);
    }
    if (last < 0)
        return;
    // No reply is waited for longer than ReplyPause + ReplyWait, so neither is the quiet.
    const std::chrono::microseconds quietEnd = std::clamp<std::chrono::microseconds>(
        2 * slowestReply, LeastEndQuiet, ReplyPause + ReplyWait);
    const std::chrono::microseconds quiet = fast ? quietEnd - Since(Clock_, lastRequest) : 0ms;
    ExpectQuiet(std::max<std::chrono::microseconds>(quiet, 0ms), SurplusDuringReadMessage);
}

void TTrackerLink::WriteMemory(const TConfigImage& image, const TProgress& progress, bool fast) {
    std::vector<std::uint8_t> range;
    for (int address = 0; address <= LastAddress_; ++address)
        range.push_back(static_cast<std::uint8_t>(address));
    WriteAddresses(image, range, progress, fast);
}

void TTrackerLink::WriteAddresses(const TConfigImage& image,
                                  const std::vector<std::uint8_t>& addresses,
                                  const TProgress& progress, bool fast) {
    // How far the transfer got, for a stop or a failing line: a whole range is told as a
    // range, a choice of addresses as the addresses.
    TStoreReach reach{0, LastAddress_, {}};
    bool wholeRange = addresses.size() == std::size_t(LastAddress_) + 1;
    for (std::size_t i = 0; wholeRange && i < addresses.size(); ++i)
        wholeRange = addresses[i] == i;
    if (!wholeRange)
        reach.Addresses = addresses;
    const int last = static_cast<int>(addresses.size()) - 1;
    UnansweredStores_ = 0;
    if (Notes_)
        Notes_->Begin(PortName_, image, LastAddress_);
    try {
        for (int i = 0; i <= last; ++i) {
            StopIfAsked(&reach);
            const std::uint8_t address = addresses[std::size_t(i)];
            StoreByte(address, image.At(address));
            reach.Stored = i + 1;
            ++AnswersDue_;
            LastRequest_ = Clock_.Now();
            // The tracker's answer to a store request is taken if it is there, never examined;
            // answer-paced, it is waited for, at most for the pause.
            std::uint8_t answer = 0;
            bool answered = false;
            if (fast) {
                answered = TakeByte(answer, StoreValuePause);
                if (progress)
                    progress(ProgressValue(i, last));
            } else {
                Clock_.Pause(StoreValuePause);
                if (progress)
                    progress(ProgressValue(i, last));
                answered = Port_.ReadByte(answer);
            }
            if (answered)
                --AnswersDue_;
            else
                ++UnansweredStores_;
        }
        if (Notes_)
            Notes_->Clear(PortName_);
    } catch (const ETransferStopped&) {
        throw;
    } catch (const EVaCommError& error) {
        throw EStoreCutOff(error, reach);
    }
}

void TTrackerLink::StoreByte(std::uint8_t address, std::uint8_t value) {
    NoteRequest(address, value, 0);
    Port_.WriteByte(StoreRequest);
    Clock_.Pause(StorePause);
    NoteRequest(address, value, 1);
    Port_.WriteByte(address);
    Clock_.Pause(StorePause);
    NoteRequest(address, value, 2);
    Port_.WriteByte(value);
    NoteRequest(address, value, 3);
}

void TTrackerLink::NoteRequest(std::uint8_t address, std::uint8_t value, int next) {
    if (Notes_)
        Notes_->Note(PortName_, {address, value, next});
}

void TTrackerLink::Finish() {
    Port_.WriteByte(EndByte);
    Port_.Close();
    EndedInStep_ = true;
}

void TTrackerLink::Close() {
    Port_.Close();
    EndedInStep_ = false;
}

bool TTrackerLink::IsOpen() const {
    return Port_.IsOpen();
}

std::string TTrackerLink::NoReplyMessage(int address) {
    return Fill(Tr("Link", "No reply from the tracker at address %1"), {std::to_string(address)});
}

bool TTrackerLink::TakeByte(std::uint8_t& byte, std::chrono::microseconds limit) {
    // A stop asked for ends a long wait (a silent tracker, a missing reply) within a slice.
    constexpr std::chrono::microseconds Slice = 50ms;
    for (;;) {
        const std::chrono::microseconds part = std::min(limit, Slice);
        if (Port_.ReadByteWithin(byte, part))
            return true;
        limit -= part;
        if (limit <= 0ms)
            return false;
        StopIfAsked();
    }
}

void TTrackerLink::ExpectQuiet(std::chrono::microseconds quiet, const char* message) {
    std::uint8_t surplus = 0;
    if (TakeByte(surplus, quiet))
        throw EStrayBytesError(Tr("Link", message), Tr("Link", SurplusDetail));
}

void TTrackerLink::StopIfAsked(const TStoreReach* reach) {
    if (!Stop_ || !Stop_())
        return;
    // Between two requests: none is under way.
    if (reach && Notes_)
        Notes_->Clear(PortName_);
    Finish();
    if (reach)
        throw ETransferStopped(*reach);
    throw ETransferStopped();
}

} // namespace vormel
