#include "cut_off_request.h"
#include "request_notes.h"

#include "config/user_text.h"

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

// The state after `byte`, or none when the byte would store what the user did not ask for: a
// store begun by a tracker that waits for a request (one switched off and on, or another
// tracker), a store past the range (what a tracker does there is not known), or a value other
// than the image's byte at its address.
std::optional<TTrackerState> After(const TTrackerState& state, std::uint8_t byte,
                                   const TCutOffWrite& write) {
    switch (state.Kind) {
    case TTrackerState::Request:
        if (byte == ReadRequest)
            return TTrackerState{TTrackerState::ReadAddress};
        if (byte == StoreRequest)
            return std::nullopt;
        return TTrackerState{}; // a hello is answered; anything else is ignored
    case TTrackerState::ReadAddress:
        return TTrackerState{};
    case TTrackerState::StoreAddress:
        if (byte > write.LastAddress)
            return std::nullopt;
        return TTrackerState{TTrackerState::StoreValue, byte};
    case TTrackerState::StoreValue:
        if (state.Address <= write.LastAddress &&
            byte == write.Image.At(std::size_t(state.Address)))
            return TTrackerState{};
        return std::nullopt;
    }
    return std::nullopt;
}

// The shortest byte string that leads every state of `start` back to waiting, breadth first;
// the bytes tried first are the request's own, so a plain cut-off gets its address and value.
std::optional<std::vector<std::uint8_t>> Shortest(const TStates& start, const TCutOffWrite& write) {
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
                const std::optional<TTrackerState> after = After(state, byte, write);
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
            // The first string found that brings every state back is a shortest one.
            if (next == TStates{TTrackerState{}})
                return longer;
            reached.emplace(next, longer);
            queue.push(next);
        }
    }
    return std::nullopt;
}

// Where the tracker may stand once the first `count` of `bytes` were sent to one in `states`.
TStates AfterBytes(TStates states, const std::vector<std::uint8_t>& bytes, std::size_t count,
                   const TCutOffWrite& write) {
    for (std::size_t i = 0; i < count && i < bytes.size(); ++i) {
        TStates next;
        for (const TTrackerState& state : states)
            if (const std::optional<TTrackerState> after = After(state, bytes[i], write))
                next.insert(*after);
        states = next;
    }
    return states;
}

} // namespace

std::optional<std::vector<std::uint8_t>> CompletionBytes(const TCutOffWrite& write) {
    const TStoreRequestNote& note = write.Request;
    const TTrackerState waiting{};
    const TTrackerState address{TTrackerState::StoreAddress};
    const TTrackerState value{TTrackerState::StoreValue, note.Address};
    // The noted byte may have left already: the tracker stands before it or after it. Or it
    // was switched off and on since, or another tracker is on the port: it waits for a request.
    TStates start;
    switch (note.Next) {
    case 0:
        start = {waiting, address};
        break;
    case 1:
        start = {waiting, address, value};
        break;
    case 2:
        start = {waiting, value};
        break;
    case 3:
        start = {waiting};
        break;
    default: // not known: any byte may be stored
        return std::nullopt;
    }
    if (note.Completing > 0) {
        // An earlier completion was cut off in turn: its last byte sent may not have left.
        TCutOffWrite earlier = write;
        earlier.Request.Completing = 0;
        const std::optional<std::vector<std::uint8_t>> sent = CompletionBytes(earlier);
        if (!sent)
            return std::nullopt;
        const std::size_t count = std::size_t(note.Completing);
        const TStates before = AfterBytes(start, *sent, count - 1, write);
        const TStates after = AfterBytes(start, *sent, count, write);
        start = before;
        start.insert(after.begin(), after.end());
        // Another tracker on the port took none of it, and one switched off and on waits too.
        start.insert(waiting);
    }
    if (start == TStates{waiting})
        return std::vector<std::uint8_t>{};
    return Shortest(start, write);
}

ETrackerMidRequest::ETrackerMidRequest(std::uint8_t address)
    : EVaCommError(
          Fill(Tr("Link", "an earlier write left its store request for address %1 cut off, and "
                          "the tracker may still be in the middle of it; nothing was sent, as "
                          "any byte could be stored or begin a store"),
               {std::to_string(address)}),
          Tr("Link", "Switch the tracker off and on, then run the command again, saying that "
                     "the tracker was switched off and on.")),
      Address_(address) {}

} // namespace vormel
