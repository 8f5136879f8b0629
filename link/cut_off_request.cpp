#include "request_notes.h"

#include <algorithm>
#include <map>
#include <queue>
#include <set>

namespace vormel {

namespace {

constexpr std::uint8_t HelloRequest = '!';
constexpr std::uint8_t ReadRequest = 'R';
constexpr std::uint8_t StoreRequest = 'W';

// Where the tracker stands in its request: waiting for one, for a read's address, for a
// store's address, or for the value to store at `Address`.
struct TTrackerState {
    enum EKind { Request, ReadAddress, StoreAddress, StoreValue } Kind = Request;
    int Address = 0;
    auto operator<=>(const TTrackerState&) const = default;
};

using TStates = std::set<TTrackerState>;

// The state after `byte`, or none when the byte would store something other than the image's
// byte at its address. `beyond` allows a store to an address past the range, of any value:
// the last resort when nothing else brings every state back (a value past the range noted as
// the byte that goes after the address, which may itself have left).
std::optional<TTrackerState> After(const TTrackerState& state, std::uint8_t byte,
                                   const TCutOffWrite& write, bool beyond) {
    switch (state.Kind) {
    case TTrackerState::Request:
        if (byte == ReadRequest)
            return TTrackerState{TTrackerState::ReadAddress};
        if (byte == StoreRequest)
            return TTrackerState{TTrackerState::StoreAddress};
        return TTrackerState{}; // a hello is answered; anything else is ignored
    case TTrackerState::ReadAddress:
        return TTrackerState{};
    case TTrackerState::StoreAddress:
        if (byte > write.LastAddress && !beyond)
            return std::nullopt;
        return TTrackerState{TTrackerState::StoreValue, byte};
    case TTrackerState::StoreValue:
        if (state.Address > write.LastAddress || byte == write.Image.At(std::size_t(state.Address)))
            return TTrackerState{};
        return std::nullopt;
    }
    return std::nullopt;
}

// The shortest byte string that leads every state of `start` back to waiting, breadth first;
// the bytes tried first are the request's own, so a plain cut-off gets its address and value.
std::optional<std::vector<std::uint8_t>> Shortest(const TStates& start, const TCutOffWrite& write,
                                                  bool beyond) {
    const TStoreRequestNote& note = write.Request;
    std::vector<std::uint8_t> candidates{note.Address, note.Value};
    for (int byte = 0; byte < 256; ++byte)
        if (byte != note.Address && byte != note.Value)
            candidates.push_back(std::uint8_t(byte));
    std::map<TStates, std::vector<std::uint8_t>> reached{{start, {}}};
    std::queue<TStates> queue;
    queue.push(start);
    while (!queue.empty()) {
        const TStates states = queue.front();
        queue.pop();
        const std::vector<std::uint8_t> path = reached[states];
        if (states == TStates{TTrackerState{}})
            return path;
        if (path.size() >= 6)
            continue;
        for (const std::uint8_t byte : candidates) {
            TStates next;
            bool safe = true;
            for (const TTrackerState& state : states) {
                const std::optional<TTrackerState> after = After(state, byte, write, beyond);
                if (!after) {
                    safe = false;
                    break;
                }
                next.insert(*after);
            }
            if (!safe || reached.contains(next))
                continue;
            std::vector<std::uint8_t> longer = path;
            longer.push_back(byte);
            reached.emplace(next, longer);
            queue.push(next);
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<std::uint8_t> CompletionBytes(const TCutOffWrite& write) {
    const TStoreRequestNote& note = write.Request;
    const TTrackerState waiting{};
    const TTrackerState address{TTrackerState::StoreAddress};
    const TTrackerState value{TTrackerState::StoreValue, note.Address};
    // The noted byte may have left already: the tracker stands before it or after it.
    TStates start;
    switch (note.Next) {
    case 0:
        start = {waiting, address};
        break;
    case 1:
        start = {address, value};
        break;
    case 2:
        start = {value, waiting};
        break;
    default:
        return {};
    }
    for (const bool beyond : {false, true})
        if (std::optional<std::vector<std::uint8_t>> bytes = Shortest(start, write, beyond))
            return *bytes;
    return {note.Address, note.Value}; // not reached: the last resort always finds a way
}

} // namespace vormel
