#pragma once
// The two commands' exchanges with the tracker, from opening the port to closing it,
// shared by the window and the command-line tool. The port is closed on every path out:
// an exception after a successful Open closes it (sending nothing more) and is passed on.
// An Open that fails leaves the port as the failure left it: closed, or still open when it
// was already open before.

#include "config/config_image.h"
#include "tracker_link.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vormel {

enum class ESessionResult {
    Done,      // the exchange ran to its end; the port is closed
    NoTracker, // the hello was not answered with "AT"; the port is closed
};

struct TSessionHooks {
    // Receives each progress value of the transfer.
    TTrackerLink::TProgress Progress;
    // Called when no tracker answered, while the port is still open; the port is closed
    // once it returns (the window shows its message box here).
    std::function<void()> NoTracker;
    // WriteTracker only: called with the tracker's LastAddress after the identity, before
    // the first store request. It refuses the write by throwing: the end byte "$" is then
    // sent, the port closed and the exception passed on, so that the tracker has received
    // nothing but the hello and the end byte.
    std::function<void(std::uint8_t lastAddress)> BeforeStore;
};

// Open, hello, identity, read of 0..LastAddress into a cleared `image`, end byte. With `fast`
// the hello reply and each reply to a read request are taken as soon as they are in.
ESessionResult ReadTracker(TTrackerLink& link, const std::string& portName, TConfigImage& image,
                           const TSessionHooks& hooks, bool fast = false);

// Open, hello, identity, store of 0..LastAddress of `image`, end byte.
ESessionResult WriteTracker(TTrackerLink& link, const std::string& portName,
                            const TConfigImage& image, const TSessionHooks& hooks);

} // namespace vormel
