#pragma once
// The two commands' exchanges with the tracker, from opening the port to closing it,
// shared by the window and the command-line tool. The port is closed on every path out:
// an exception after a successful Open closes it (sending nothing more) and is passed on.
// An Open that fails leaves the port as the failure left it: closed, or still open when it
// was already open before.

#include "config/config_image.h"
#include "tracker_link.h"
#include "vacomm_error.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
    // Writes only: called with the tracker's LastAddress after the identity, before
    // the first store request. It refuses the write by throwing: the end byte "$" is then
    // sent, the port closed and the exception passed on, so that the tracker has received
    // nothing but the hello and the end byte.
    std::function<void(std::uint8_t lastAddress)> BeforeStore;
    // Confirmed reads with a paced first pass: called before each confirming pass.
    std::function<void()> Confirming = {};
    // Verified writes: called after the last store, before the stored range is read back.
    std::function<void()> Verifying = {};
    // Receives the one line that says a store request an earlier write cut off was completed
    // before the hello (TTrackerLink::CompleteCutOffRequest).
    std::function<void(const std::string&)> Said = {};
    // Called once the port is open (and so held by this program), before anything is sent.
    std::function<void()> Opened = {};
    // Called with the tracker's identity once it is read, before any transfer (the place to
    // say what is known of this tracker). It may end the exchange by throwing, as BeforeStore
    // does: the end byte is sent, the port closed and the exception passed on.
    std::function<void(const TTrackerIdentity&)> Identified = {};
};

// Open, hello, identity, read of 0..LastAddress into a cleared `image`, end byte. With `fast`
// the hello reply and each reply to a read request are taken as soon as they are in.
ESessionResult ReadTracker(TTrackerLink& link, const std::string& portName, TConfigImage& image,
                           const TSessionHooks& hooks, bool fast = false);

// How many whole reads a confirmed read makes at most.
inline constexpr int ConfirmedReadPasses = 4;

// Reads that never agreed: the image read is not trusted. The message names the addresses
// at which the last two reads differed.
class EUnconfirmedReadError : public EVaCommError {
  public:
    explicit EUnconfirmedReadError(const std::vector<std::size_t>& addresses);
    const std::vector<std::size_t>& Addresses() const { return Addresses_; }

  private:
    std::vector<std::size_t> Addresses_;
};

// A confirmed read: open, hello, identity, then whole reads of 0..LastAddress, one after the
// other in the same exchange, until one agrees byte for byte with the read before it; then the
// end byte. `image` receives that read. A read-back (`storedLast`) takes its reads by the same
// rule: a read that equals what was stored but not the read before it is no evidence, so a
// write is verified only by two agreeing reads that equal what it stored (the caller compares). A
// surplus byte in any read ends it with EStrayBytesError as ReadMemory does; after
// ConfirmedReadPasses reads without agreement EUnconfirmedReadError ends it. Every read goes
// round the addresses the other way from the one it is compared with (PassOrder). Progress runs
// from 0 to 100 over the first two reads.
// A read-back gives `storedLast`, the last address of the range stored: a tracker that reports
// another range ends it with EVaCommError before any read request.
// With `firstPassPaced` (the window's Read) the hello and the first read keep the fixed pauses
// and alone move the progress; the confirming reads are reply-paced, or paced again once a
// reply-paced one has lost a reply, and hooks.Confirming is called before each.
ESessionResult ReadTrackerConfirmed(TTrackerLink& link, const std::string& portName,
                                    TConfigImage& image, const TSessionHooks& hooks,
                                    bool fast = true, int storedLast = -1,
                                    bool firstPassPaced = false);

// Open, hello, identity, store of 0..LastAddress of `image`, end byte. With `fast` the hello
// reply is taken as soon as it is in, and each store's answer (the next store going once it
// is in, 50 ms at most); the pauses inside a store request stay.
ESessionResult WriteTracker(TTrackerLink& link, const std::string& portName,
                            const TConfigImage& image, const TSessionHooks& hooks,
                            bool fast = false);

// A verified write in one exchange: open, hello, identity, store of 0..LastAddress of `image`,
// then, before the end byte, whole reads of that range until one agrees with the read before it
// (as ReadTrackerConfirmed: never a read that merely equals `image`), at most ConfirmedReadPasses,
// each round the addresses the other way from the one before it (PassOrder); then the end byte.
// `readBack` (cleared first) receives that last read, for the caller to compare with `image`.
// Progress follows the stores; hooks.Verifying is called before the reads, which wait first for
// answers to the stores still due. The reads are reply-paced unless `fastReadBack` is false.
// Reads that never agree throw EUnconfirmedReadError; a stop during them throws ETransferStopped
// of a store transfer that sent every store.
ESessionResult WriteTrackerVerified(TTrackerLink& link, const std::string& portName,
                                    const TConfigImage& image, TConfigImage& readBack,
                                    const TSessionHooks& hooks, bool fast = false,
                                    bool fastReadBack = true);

// As WriteTracker, storing only `addresses` of `image`. An address beyond the tracker's
// LastAddress refuses the write as BeforeStore does (ERequestRefused), before any store.
ESessionResult StoreTracker(TTrackerLink& link, const std::string& portName,
                            const TConfigImage& image, const std::vector<std::uint8_t>& addresses,
                            const TSessionHooks& hooks, bool fast = false);

// "3, 7 to 12, 40": addresses in ascending order, runs joined.
std::string AddressList(const std::vector<std::size_t>& addresses);

} // namespace vormel
