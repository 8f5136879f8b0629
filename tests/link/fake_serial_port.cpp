/*
 * Plays the far end of the line from a script, in virtual time. Each written byte is compared with
 * the current step's request, and the byte that completes the request queues the step's answers
 * with their arrival times; reads then hand them out in that order, and only ReadByteWithin moves
 * the clock. Deviations are collected rather than thrown, so a test has to ask for Problems at its
 * end. A step's answers and failures must be given before its request is complete.
 */
#include "fake_serial_port.h"

#include "link/vacomm_error.h"
#include "link/vacomm_messages.h"

#include <algorithm>
#include <cstdio>

namespace vormel::test {

namespace {
std::string Hex(std::uint8_t byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}
} // namespace

TFakeSerialPort& TFakeSerialPort::Expect(TBytes request) {
    Script_.push_back(TScriptStep{std::move(request), {}, {}, {}});
    return *this;
}

TFakeSerialPort& TFakeSerialPort::Answer(TBytes answer, std::chrono::milliseconds after) {
    LastStep().Answers.push_back({std::move(answer), after});
    return *this;
}

TFakeSerialPort& TFakeSerialPort::FailWrite(std::string message) {
    LastStep().WriteFailure = std::move(message);
    return *this;
}

TFakeSerialPort& TFakeSerialPort::FailRead(std::string message) {
    LastStep().ReadFailure = std::move(message);
    return *this;
}

TScriptStep& TFakeSerialPort::LastStep() {
    if (Script_.empty())
        Script_.emplace_back();
    return Script_.back();
}

void TFakeSerialPort::Open(const std::string& name) {
    if (Open_)
        throw EVaCommError(PortOpenMessage);
    if (OpenFailure_) {
        // The failure is used up before the throw, so the next Open succeeds.
        const std::string message = *OpenFailure_;
        OpenFailure_.reset();
        throw EVaCommError(message);
    }
    // Must run while Open_ is still false: TakeInjected then discards the bytes instead of
    // queueing them.
    TakeInjected(Clock_.Now()); // what the line carried while closed is gone
    Open_ = true;
    OpenedName_ = name;
    ++Opens_;
    Received_.clear(); // a fresh port holds no received bytes
}

bool TFakeSerialPort::WriteByte(std::uint8_t byte) {
    if (!Open_) {
        Problems_.push_back("write of " + Hex(byte) + " on a closed port");
        throw EVaCommError(WriteErrorMessage(9));
    }
    // Recorded before the script is consulted, so unexpected bytes show up in Written as well.
    Written_.push_back({byte, Clock_.Elapsed()});
    const std::size_t position = Written_.size() - 1;
    if (Step_ >= Script_.size()) {
        Problems_.push_back("unexpected " + Hex(byte) + " at position " + std::to_string(position) +
                            " after the script's end");
        return true;
    }
    const TScriptStep& step = Script_[Step_];
    // A wrong byte still takes its place in the request. With {'R', 3} expected, writing 'R', 4
    // gives one problem and the step is answered all the same, so later steps stay aligned.
    if (step.Request[StepByte_] != byte)
        Problems_.push_back("at position " + std::to_string(position) + " expected " +
                            Hex(step.Request[StepByte_]) + ", got " + Hex(byte));
    if (++StepByte_ < step.Request.size())
        return true;
    // The step is passed before a failure is thrown, so a scripted write failure counts as
    // completed and Problems does not report it. Its answers are never queued.
    ++Step_;
    StepByte_ = 0;
    if (step.WriteFailure)
        throw EVaCommError(*step.WriteFailure);
    PendingReadFailure_ = step.ReadFailure;
    for (const TAnswer& answer : step.Answers)
        for (std::uint8_t byte : answer.Bytes)
            Arrive(byte, Clock_.Now() + answer.After);
    return true;
}

void TFakeSerialPort::Arrive(std::uint8_t byte, ILinkClock::TTimePoint readyAt) {
    // The upper bound puts a byte behind those with the same arrival time, so the bytes of one
    // answer keep their order.
    const auto later = std::upper_bound(
        Received_.begin(), Received_.end(), readyAt,
        [](ILinkClock::TTimePoint at, const TPending& pending) { return at < pending.ReadyAt; });
    Received_.insert(later, {byte, readyAt});
}

void TFakeSerialPort::Inject(std::uint8_t byte, std::chrono::microseconds after) {
    const ILinkClock::TTimePoint at = ILinkClock::TTimePoint{} + after;
    const auto later = std::upper_bound(Injected_.begin(), Injected_.end(), at,
                                        [](ILinkClock::TTimePoint time, const TPending& pending) {
                                            return time < pending.ReadyAt;
                                        });
    Injected_.insert(later, {byte, at});
}

void TFakeSerialPort::TakeInjected(ILinkClock::TTimePoint until) {
    while (!Injected_.empty() && Injected_.front().ReadyAt <= until) {
        // A byte on the line while the port is closed is lost with it.
        if (Open_)
            Arrive(Injected_.front().Byte, Injected_.front().ReadyAt);
        Injected_.pop_front();
    }
}

bool TFakeSerialPort::ReadByteWithin(std::uint8_t& byte, std::chrono::microseconds limit) {
    if (!Open_) {
        Problems_.push_back("read on a closed port");
        throw EVaCommError(ReadErrorMessage(9));
    }
    const ILinkClock::TTimePoint deadline = Clock_.Now() + limit;
    // Bytes up to the deadline are queued early, with their own arrival times; ReadByte still
    // holds back those whose time has not come.
    TakeInjected(deadline);
    if (PendingReadFailure_ || (!Received_.empty() && Received_.front().ReadyAt <= deadline)) {
        // With the clock at 100 ms and a limit of 50 ms, a byte due at 120 moves the clock to 120
        // and is returned; one due at 160 moves it to 150 and stays queued. A pending failure
        // takes no time.
        if (!PendingReadFailure_ && Received_.front().ReadyAt > Clock_.Now())
            Clock_.Advance(Received_.front().ReadyAt - Clock_.Now());
        return ReadByte(byte);
    }
    Clock_.Advance(deadline - Clock_.Now());
    return false;
}

bool TFakeSerialPort::ReadByte(std::uint8_t& byte) {
    if (!Open_) {
        Problems_.push_back("read on a closed port");
        throw EVaCommError(ReadErrorMessage(9));
    }
    if (PendingReadFailure_) {
        // Thrown once and ahead of queued bytes, which remain for the next read.
        const std::string message = *PendingReadFailure_;
        PendingReadFailure_.reset();
        throw EVaCommError(message);
    }
    TakeInjected(Clock_.Now());
    if (Received_.empty() || Received_.front().ReadyAt > Clock_.Now())
        return false;
    byte = Received_.front().Byte;
    Received_.pop_front();
    return true;
}

void TFakeSerialPort::Close() {
    if (!Open_)
        return;
    Open_ = false;
    ++Closes_;
    Received_.clear(); // unread bytes are dropped with the port
}

TBytes TFakeSerialPort::WrittenBytes() const {
    TBytes bytes;
    for (const TWritten& written : Written_)
        bytes.push_back(written.Byte);
    return bytes;
}

std::vector<std::string> TFakeSerialPort::Problems() const {
    std::vector<std::string> problems = Problems_;
    // A request written only in part also counts as never completed. Only the first unfinished
    // step is named.
    if (Step_ < Script_.size())
        problems.push_back("script step " + std::to_string(Step_) + " of " +
                           std::to_string(Script_.size()) + " never completed");
    return problems;
}

} // namespace vormel::test
