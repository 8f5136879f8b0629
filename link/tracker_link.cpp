#include "tracker_link.h"

#include "vacomm_error.h"

#include <algorithm>
#include <string>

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
// How long a reply that is not in after its fixed pause is still waited for, and how often
// the port is looked at meanwhile.
constexpr auto ReplyWait = 1000ms;
constexpr auto PollInterval = 1ms;
constexpr int DiscardLimit = 4096;

} // namespace

TTrackerLink::TTrackerLink(ISerialPort& port, ILinkClock& clock) : Port_(port), Clock_(clock) {}

void TTrackerLink::Open(const std::string& portName) {
    Port_.Open(portName);
}

bool TTrackerLink::SendHello(bool fast) {
    Port_.WriteByte(HelloByte);
    // A reply that is not complete after the pause counts as a wrong one.
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    bool complete = false;
    if (fast) {
        const ILinkClock::TTimePoint deadline = Clock_.Now() + HelloPause;
        const auto left = [&] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock_.Now());
        };
        complete = TakeByte(first, HelloPause) && TakeByte(second, std::max(left(), 0ms));
    } else {
        Clock_.Pause(HelloPause);
        complete = Port_.ReadByte(first) && Port_.ReadByte(second);
    }
    return complete && first == 'A' && second == 'T';
}

void TTrackerLink::ReadIdentity() {
    std::uint8_t identity[3] = {};
    for (std::uint8_t& byte : identity)
        if (!TakeByte(byte, ReplyWait))
            throw EVaCommError(IncompleteIdentityMessage);
    // The image holds addresses 0..127; a larger report is bound to its last address.
    LastAddress_ = std::min(identity[2], TConfigImage::LastAddress);
}

void TTrackerLink::ReadMemory(TConfigImage& image, const TProgress& progress, bool fast) {
    // Every byte the tracker sends answers one request. In a fast read a byte beyond them can
    // be taken for the next reply and shift the rest, so it has to be noticed.
    int strayBytes = 0;
    for (int address = 0; address <= LastAddress_; ++address) {
        StopIfAsked();
        strayBytes += DiscardUnread();
        Port_.WriteByte(ReadByteRequest);
        Port_.WriteByte(static_cast<std::uint8_t>(address));
        std::uint8_t reply = 0;
        bool arrived = false;
        if (fast) {
            arrived = TakeByte(reply, ReplyPause + ReplyWait);
            Report(progress, address);
        } else {
            Clock_.Pause(ReplyPause);
            Report(progress, address);
            arrived = TakeByte(reply, ReplyWait);
        }
        if (!arrived)
            throw EVaCommError(NoReplyMessage(address));
        image.Set(static_cast<std::size_t>(address), reply);
    }
    if (fast) {
        // A shift leaves the last reply still to come: wait the fixed pause for it.
        Clock_.Pause(ReplyPause);
        strayBytes += DiscardUnread();
        if (strayBytes > 0)
            throw EStrayBytesError(StrayBytesMessage);
    }
}

void TTrackerLink::WriteMemory(const TConfigImage& image, const TProgress& progress) {
    TStoreReach reach{0, LastAddress_};
    try {
        for (int address = 0; address <= LastAddress_; ++address) {
            StopIfAsked(&reach);
            StoreOne(image, address);
            reach.Stored = address + 1;
            Report(progress, address);
            // The tracker's answer to a store request is taken if it is there, never examined.
            std::uint8_t answer = 0;
            Port_.ReadByte(answer);
        }
    } catch (const ETransferStopped&) {
        throw;
    } catch (const EVaCommError& error) {
        throw EStoreCutOff(error, reach);
    }
}

void TTrackerLink::StoreOne(const TConfigImage& image, int address) {
    Port_.WriteByte(StoreRequest);
    Clock_.Pause(StorePause);
    Port_.WriteByte(static_cast<std::uint8_t>(address));
    Clock_.Pause(StorePause);
    Port_.WriteByte(image.At(static_cast<std::size_t>(address)));
    Clock_.Pause(StoreValuePause);
}

void TTrackerLink::Finish() {
    Port_.WriteByte(EndByte);
    Port_.Close();
}

void TTrackerLink::Close() {
    Port_.Close();
}

bool TTrackerLink::IsOpen() const {
    return Port_.IsOpen();
}

std::string TTrackerLink::NoReplyMessage(int address) {
    return "No reply from the tracker at address " + std::to_string(address);
}

bool TTrackerLink::TakeByte(std::uint8_t& byte, std::chrono::milliseconds limit) {
    if (Port_.ReadByte(byte))
        return true;
    const ILinkClock::TTimePoint deadline = Clock_.Now() + limit;
    while (Clock_.Now() < deadline) {
        Clock_.Pause(PollInterval);
        if (Port_.ReadByte(byte))
            return true;
    }
    return false;
}

int TTrackerLink::DiscardUnread() {
    // Bounded by the driver's receive queue, so that a line that never stops talking cannot
    // hold the transfer here.
    std::uint8_t stale = 0;
    int count = 0;
    while (count < DiscardLimit && Port_.ReadByte(stale))
        ++count;
    return count;
}

void TTrackerLink::StopIfAsked(const TStoreReach* reach) {
    if (!Stop_ || !Stop_())
        return;
    Finish();
    if (reach)
        throw ETransferStopped(*reach);
    throw ETransferStopped();
}

void TTrackerLink::Report(const TProgress& progress, int address) const {
    if (progress)
        progress(ProgressValue(address, LastAddress_));
}

} // namespace vormel
