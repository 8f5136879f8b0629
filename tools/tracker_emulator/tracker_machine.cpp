/*
 * Plays the tracker's side of the line as a state machine, changing its answers according to the
 * faults in the profile. Receive takes one byte, and State_ decides whether it is a request, an
 * address or a value. A finished request passes its reply through Served, which counts it and may
 * end the line. Silence and surplus bytes are applied last, to the finished answer.
 */
#include "tools/tracker_emulator/tracker_machine.h"

namespace vormel {

namespace {

constexpr std::uint8_t HelloRequest = '!';
constexpr std::uint8_t ReadRequest = 'R';
constexpr std::uint8_t StoreRequest = 'W';
constexpr std::uint8_t EndRequest = '$';
constexpr std::uint8_t StrayByte = 0xEE;
constexpr std::uint8_t IdentityFirst = 1;
constexpr std::uint8_t IdentitySecond = 2;

} // namespace

// Profile_ and Memory_ are references, so both objects must outlive the machine.
TTrackerMachine::TTrackerMachine(const TTrackerProfile& profile, TMemoryStore& memory)
    : Profile_(profile), Memory_(memory), Surplus_(profile.Faults.SurplusSeed.value_or(0)) {}

TTrackerAnswer TTrackerMachine::Receive(std::uint8_t byte, TLineClock::time_point at) {
    if (State_ == TState::LineGone)
        return {};
    const TTrackerFaults& faults = Profile_.Faults;
    // A lost byte leaves State_ as it was. With 50 ms of deafness, a byte 49 ms after the store is
    // lost and one at 50 ms is taken.
    if (DeafUntil_ && at < *DeafUntil_)
        return {}; // still storing: the byte is lost
    DeafUntil_.reset();
    // Taken before the byte is handled, so under SilentAfterHello the first hello is still
    // answered.
    const bool greeted = Greeted_;

    TTrackerAnswer answer;
    switch (State_) {
    case TState::Request:
        answer = TakeRequestByte(byte);
        break;
    case TState::ReadAddress:
        // State_ is set before Served runs, because Served may move it to LineGone, which a later
        // assignment would undo.
        State_ = TState::Request;
        answer = Served(ReadReply(byte));
        break;
    case TState::StoreAddress:
        Address_ = byte;
        State_ = TState::StoreValue;
        break;
    case TState::StoreValue:
        State_ = TState::Request;
        answer = Served(StoreReply(Address_, byte));
        if (faults.DeafAfterStore > std::chrono::milliseconds(0))
            DeafUntil_ = at + faults.DeafAfterStore;
        break;
    case TState::LineGone:
        break;
    }
    // Only the bytes go: a store has still changed the memory, and LineEnds still stands.
    if (faults.Silent || (faults.SilentAfterHello && greeted))
        answer.Bytes.clear();
    if (faults.SurplusSeed && !answer.Bytes.empty() && Surplus_() % 8 == 0)
        answer.Bytes.push_back(static_cast<std::uint8_t>(Surplus_()));
    return answer;
}

// The hello and request counts run on, so a hello after the switch is still a later one.
void TTrackerMachine::SwitchOffAndOn() {
    if (State_ == TState::LineGone)
        return;
    State_ = TState::Request;
    Greeted_ = false;
}

TTrackerAnswer TTrackerMachine::TakeRequestByte(std::uint8_t byte) {
    switch (byte) {
    case HelloRequest:
        Greeted_ = true;
        return Served(Hello());
    case EndRequest:
        return Served({});
    case ReadRequest:
        State_ = TState::ReadAddress;
        return {};
    case StoreRequest:
        State_ = TState::StoreAddress;
        return {};
    default:
        return {};
    }
}

TTrackerAnswer TTrackerMachine::Hello() {
    const TTrackerFaults& faults = Profile_.Faults;
    ++Hellos_;
    TTrackerAnswer answer;
    // An empty hello text stands for a tracker that says nothing at all.
    if (Profile_.Hello.empty())
        return answer;
    answer.Bytes.assign(Profile_.Hello.begin(), Profile_.Hello.end());
    // With IdentityChanges the first hello gives 1, the second 2, wrapping to 0 at the 256th.
    const auto first = faults.IdentityChanges ? static_cast<std::uint8_t>(Hellos_) : IdentityFirst;
    const std::uint8_t last =
        Hellos_ > 1 && faults.LaterLastAddress ? *faults.LaterLastAddress : Profile_.LastAddress;
    if (!faults.NoIdentity)
        answer.Bytes.insert(answer.Bytes.end(), {first, IdentitySecond, last});
    answer.Bytes.insert(answer.Bytes.end(), std::size_t(Profile_.Faults.ExtraAfterIdentity),
                        StrayByte);
    return answer;
}

TTrackerAnswer TTrackerMachine::ReadReply(std::uint8_t address) {
    const TTrackerFaults& faults = Profile_.Faults;
    TTrackerAnswer answer;
    if (faults.NoReply.contains(address))
        return answer;
    std::uint8_t held = Memory_.Read(address);
    // Every second read is inverted: 0x52 reads as 0x52, then 0xAD, then 0x52 again.
    if (faults.Unsteady.contains(address) && UnsteadyReads_[address]++ % 2 == 1)
        held = static_cast<std::uint8_t>(~held);
    answer.Bytes.push_back(held);
    if (const auto late = faults.LateReply.find(address); late != faults.LateReply.end())
        answer.Delay = late->second;
    if (faults.StrayByte.contains(address))
        answer.Bytes.push_back(StrayByte);
    return answer;
}

TTrackerAnswer TTrackerMachine::StoreReply(std::uint8_t address, std::uint8_t value) {
    const TTrackerFaults& faults = Profile_.Faults;
    TTrackerAnswer answer;
    if (faults.IgnoreEveryStore || faults.IgnoreStore.contains(address)) {
        answer.Bytes.push_back(value); // claims to have stored it
    } else {
        const bool differs = faults.StoreDiffers.contains(address);
        // Flips the lowest bit, so 0x30 is stored as 0x31; the answer is read back from memory.
        Memory_.Store(address, differs ? static_cast<std::uint8_t>(value ^ 0x01) : value);
        answer.Bytes.push_back(Memory_.Read(address));
    }
    answer.Delay = faults.LateStore;
    if (faults.StrayByte.contains(address))
        answer.Bytes.push_back(StrayByte);
    return answer;
}

TTrackerAnswer TTrackerMachine::Served(TTrackerAnswer answer) {
    ++Requests_;
    const auto& limit = Profile_.Faults.LoseLineAfter;
    // With a limit of 3 the third request is still answered, then Receive ignores everything. A
    // limit of 0 acts like 1.
    if (limit && Requests_ >= *limit) {
        answer.LineEnds = true;
        State_ = TState::LineGone;
    }
    return answer;
}

} // namespace vormel
