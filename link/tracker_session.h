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
#include <optional>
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
    // Stores: called with the tracker's identity after the hello, before the first store: true
    // sends each store as soon as the tracker has answered the one before (answer-paced), false
    // keeps the fixed pauses. Unset, the call's own choice holds (see each call).
    std::function<bool(const TTrackerIdentity&)> AnswerPacedStores = {};
    // Verified stores that went answer-paced: called once their read-back is in, with the
    // addresses that read back otherwise and were stored again at the fixed pace (none when
    // the answer-paced stores verified as they were), before the end byte.
    std::function<void(const TTrackerIdentity&, const std::vector<std::size_t>& restored)>
        AnswerPacedResult = {};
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

// How the requests of an exchange go out: after the fixed pauses (50 ms after a read request;
// 5, 5 and 50 ms in and after a store request), which every tracker takes, or each as soon as
// the tracker has replied to (or answered) the one before, the pauses the longest wait.
enum class EPace { Fixed, Fast };

// How ReadTrackerConfirmed reads.
struct TConfirmedReadOptions {
    // The hello and every read.
    EPace Pace = EPace::Fast;
    // A read-back: the last address of the range stored. A tracker that reports another range
    // ends it with EVaCommError before any read request.
    std::optional<int> StoredLast = std::nullopt;
    // The window's Read at the fixed pace: the hello and the first read keep the fixed pauses
    // and alone move the progress; the confirming reads go at `Pace`, or at the fixed pauses
    // again once one has lost a reply, and hooks.Confirming is called before each.
    bool FixedFirstRead = false;
};

// A confirmed read: open, hello, identity, then whole reads of 0..LastAddress, one after the
// other in the same exchange, until one agrees byte for byte with the read before it; then the
// end byte. `image` receives that read. A read-back (StoredLast) takes its reads by the same
// rule: a read that equals what was stored but not the read before it is no evidence, so a
// write is verified only by two agreeing reads that equal what it stored (the caller compares). A
// surplus byte in any read ends it with EStrayBytesError as ReadMemory does; after
// ConfirmedReadPasses reads without agreement EUnconfirmedReadError ends it. Every read goes
// round the addresses the other way from the one it is compared with (PassOrder). Progress runs
// from 0 to 100 over the first two reads. See TConfirmedReadOptions for a read-back
// (StoredLast) and the window's Read (FixedFirstRead).
ESessionResult ReadTrackerConfirmed(TTrackerLink& link, const std::string& portName,
                                    TConfigImage& image, const TSessionHooks& hooks,
                                    const TConfirmedReadOptions& options = {});

// Open, hello, identity, store of 0..LastAddress of `image`, end byte. With `fast` the hello
// reply is taken as soon as it is in, and each store's answer (the next store going once it
// is in, 50 ms at most); the pauses inside a store request stay. hooks.AnswerPacedStores, when
// set, chooses the stores' pace instead.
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
// The stores keep the fixed pauses unless hooks.AnswerPacedStores says otherwise. When
// answer-paced stores read back otherwise, those addresses are stored again at the fixed pace
// in the same exchange and the range read back once more (hooks.AnswerPacedResult is told).
// Reads that never agree throw EUnconfirmedReadError; a stop during them throws ETransferStopped
// of a store transfer that sent every store.
ESessionResult WriteTrackerVerified(TTrackerLink& link, const std::string& portName,
                                    const TConfigImage& image, TConfigImage& readBack,
                                    const TSessionHooks& hooks, bool fast = false,
                                    bool fastReadBack = true);

// What a change made on a confirmed read stores: the image and the addresses of it to store
// (ascending, each at most the tracker's LastAddress). No addresses: nothing is stored.
struct TTrackerChange {
    TConfigImage Image;
    std::vector<std::uint8_t> Addresses;
};

// A change of some settings in one exchange: open, hello, identity, a confirmed read of
// 0..LastAddress into `before` (as ReadTrackerConfirmed, progress over its first two reads),
// then `change` (called with it, the port still open) says what to store; hooks.BeforeStore
// may refuse as for a write (the end byte goes out, the exception is passed on). The addresses
// are stored (at the fixed pauses unless hooks.AnswerPacedStores says otherwise), then read back
// by the rule of every confirmed read: reads of those addresses, each the other way round from
// the one before it (ascending first), until two in a row agree, at most ConfirmedReadPasses
// (else EUnconfirmedReadError). Answer-paced stores of which one went unanswered, or that were
// answered by more bytes than stores, read back the whole range instead (a store the tracker
// missed may have taken later bytes for requests), and what reads back otherwise is stored
// again at the fixed pace and read again (hooks.AnswerPacedResult is told). Then the end
// byte. `held` receives `before` with what the last reads found, for the caller to compare with
// the change's image. With `fast` the hello and the reads are reply-paced.
ESessionResult ChangeTracker(TTrackerLink& link, const std::string& portName, TConfigImage& before,
                             TConfigImage& held,
                             const std::function<TTrackerChange(const TConfigImage&)>& change,
                             const TSessionHooks& hooks, bool fast = true);

// As WriteTracker, storing only `addresses` of `image`. An address beyond the tracker's
// LastAddress refuses the write as BeforeStore does (ERequestRefused), before any store.
ESessionResult StoreTracker(TTrackerLink& link, const std::string& portName,
                            const TConfigImage& image, const std::vector<std::uint8_t>& addresses,
                            const TSessionHooks& hooks, bool fast = false);

// "3, 7 to 12, 40": addresses in ascending order, runs joined.
std::string AddressList(const std::vector<std::size_t>& addresses);

} // namespace vormel
