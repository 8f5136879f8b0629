#pragma once
// Notes of the store request under way, kept where a killed program leaves them behind, so that
// the next command on the port can complete a request that was cut off between its bytes.
// Without that, the tracker takes the next command's hello as the rest of the request and
// stores it.

#include "config/config_image.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vormel {

// Where a store request stood when it was last noted: byte `Next` of "W", address, value goes
// next (0, 1 or 2), or 3 once the value is sent. Noted before each byte, so a byte noted as
// next may or may not have left when the program was killed.
// `Next` is UnknownRequestNext when where the tracker stands is not known at all.
// `Completing` counts the bytes of its completion (CompletionBytes of the note without it) that
// the next command had begun to send when it was noted in turn: the last of them may or may not
// have left.
inline constexpr int UnknownRequestNext = 4;
struct TStoreRequestNote {
    std::uint8_t Address = 0;
    std::uint8_t Value = 0;
    int Next = 0;
    int Completing = 0;
};

// The notes of one write: the image it stores (any of its bytes may be stored again at its
// address to bring the tracker back in step) and the request under way.
struct TCutOffWrite {
    TConfigImage Image;
    std::uint8_t LastAddress = 0;
    TStoreRequestNote Request;
};

class IRequestNotes {
  public:
    virtual ~IRequestNotes() = default;
    // A write of `image` over 0..lastAddress to `portName` begins.
    virtual void Begin(const std::string& portName, const TConfigImage& image,
                       std::uint8_t lastAddress) = 0;
    // Before each byte of a store request, and after its value; before each byte that
    // completes one an earlier write cut off (the notes that write left are then noted on).
    virtual void Note(const std::string& portName, const TStoreRequestNote& note) = 0;
    // No request is under way on the port any more.
    virtual void Clear(const std::string& portName) = 0;
    // The notes a write to the port left behind, if any.
    virtual std::optional<TCutOffWrite> Find(const std::string& portName) = 0;
};

// The bytes that bring a tracker whose store request was cut off back to waiting for a request,
// whichever of the noted byte and the one before it was the last to arrive, and also when the
// tracker waits for a request already (switched off and on since, or another tracker on the
// port): each byte a tracker in the request stores is the image's byte at that address, within
// the range, and a tracker waiting for a request takes none of them as a store. Empty when the
// request was whole (Next 3); none when no such bytes exist: the tracker must then be brought
// to a known state by switching it off and on.
std::optional<std::vector<std::uint8_t>> CompletionBytes(const TCutOffWrite& write);

} // namespace vormel
