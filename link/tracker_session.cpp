#include "tracker_session.h"

#include "address_range.h"
#include "config/request_refused.h"
#include "config/user_text.h"
#include "transfer_stopped.h"

#include <algorithm>
#include <stdexcept>

namespace vormel {

namespace {

// A request an earlier write cut off is completed first, then the line waited on until quiet,
// then the hello; on no answer the caller's hook runs while the port is open, then it is closed.
bool Greeted(TTrackerLink& link, const TSessionHooks& hooks, bool fast) {
    if (const std::optional<std::string> said = link.CompleteCutOffRequest(); said && hooks.Said)
        hooks.Said(*said);
    link.AwaitQuietLine();
    if (link.SendHello(fast))
        return true;
    // A signal in the hello's pause ends the command as a stop, not as no tracker.
    link.EndIfStopAsked();
    // Something came, but not "AT": perhaps the late answer of an earlier command ahead of the
    // reply. Once the line is quiet again, the hello is said once more.
    if (link.HelloHeard()) {
        link.AwaitQuietLine();
        if (link.SendHello(fast))
            return true;
    }
    if (hooks.NoTracker)
        hooks.NoTracker();
    link.Close();
    return false;
}

// One exchange: open, hello, identity, then `transfer`, then the end byte. Any exception after
// the open closes the port and is passed on.
template <typename TTransfer>
ESessionResult Exchange(TTrackerLink& link, const std::string& portName, const TSessionHooks& hooks,
                        bool fast, TTransfer transfer) {
    link.Open(portName);
    try {
        if (hooks.Opened)
            hooks.Opened();
        if (!Greeted(link, hooks, fast))
            return ESessionResult::NoTracker;
        link.ReadIdentity(fast);
        if (hooks.Identified) {
            try {
                hooks.Identified(*link.CommandIdentity());
            } catch (...) {
                link.Finish();
                throw;
            }
        }
        transfer();
        link.Finish();
        return ESessionResult::Done;
    } catch (...) {
        link.Close();
        throw;
    }
}

std::vector<std::size_t> Disagreeing(const TConfigImage& a, const TConfigImage& b, int last) {
    std::vector<std::size_t> addresses;
    for (std::size_t address = 0; address <= std::size_t(last); ++address)
        if (a.At(address) != b.At(address))
            addresses.push_back(address);
    return addresses;
}

bool SameRange(const TConfigImage& a, const TConfigImage& b, int last) {
    return Disagreeing(a, b, last).empty();
}

// The progress of read `pass`: the first two share 0..100, later ones repeat the second half.
TTrackerLink::TProgress PassProgress(const TTrackerLink::TProgress& progress, int pass,
                                     bool oneRead) {
    if (!progress)
        return {};
    if (oneRead)
        return progress;
    const int offset = pass == 0 ? 0 : 50;
    return [progress, offset](int value) { progress(offset + value / 2); };
}

// Refuses the store through the caller's hook, or with `refusal`: the end byte goes out first.
void CheckBeforeStore(TTrackerLink& link, const TSessionHooks& hooks,
                      const std::function<void()>& refusal = {}) {
    try {
        if (hooks.BeforeStore)
            hooks.BeforeStore(link.LastAddress());
        if (refusal)
            refusal();
    } catch (...) {
        link.Finish();
        throw;
    }
}

// Whole reads of 0..LastAddress into `image` until one agrees byte for byte with the read
// before it; see ReadTrackerConfirmed. The one rule by which every front end and exchange
// takes a read, a read-back included: the caller compares the agreed read with what it stored.
// With `scope`, only those addresses are read (a read-back of some stores), and only they of
// `image` are set.
void ConfirmRange(TTrackerLink& link, TConfigImage& image, const TSessionHooks& hooks, bool fast,
                  bool firstPassPaced, const std::vector<std::uint8_t>* scope = nullptr) {
    const int last = link.LastAddress();
    TConfigImage previous;
    bool lostReply = false;
    // Each read goes round the other way from the read it is compared with, also after a
    // read that lost a reply and was asked again.
    int compared = 0;
    for (int pass = 0;; ++pass) {
        TConfigImage read;
        const bool paced = !fast || (firstPassPaced && (pass == 0 || lostReply));
        if (pass > 0 && hooks.Confirming)
            hooks.Confirming();
        try {
            const TTrackerLink::TProgress progress = PassProgress(
                firstPassPaced && pass > 0 ? nullptr : hooks.Progress, pass, firstPassPaced);
            if (scope)
                link.ReadAddresses(read, *scope, progress, !paced, PassOrder(compared));
            else
                link.ReadMemory(read, progress, !paced, PassOrder(compared));
        } catch (const EStrayBytesError&) {
            throw;
        } catch (const EVaCommError&) {
            // A reply lost at the reply pace is asked for again at the fixed pace.
            if (paced || !firstPassPaced || pass + 1 == ConfirmedReadPasses)
                throw;
            lostReply = true;
            continue;
        }
        // Only two reads in a row that agree are evidence of what the tracker holds: a read
        // that equals what was stored but not the read before it may be an unsteady byte or
        // a shifted reply that happens to match, and proves nothing about the stores.
        if (pass > 0 && SameRange(read, previous, last)) {
            if (!scope)
                image = read;
            else
                for (const std::uint8_t address : *scope)
                    image.Set(address, read.At(address));
            return;
        }
        if (pass + 1 == ConfirmedReadPasses)
            throw EUnconfirmedReadError(Disagreeing(read, previous, last));
        previous = read;
        ++compared;
    }
}

// Whether the stores of this exchange go answer-paced: the hook's choice, else `fallback`.
bool StoresAnswerPaced(const TTrackerLink& link, const TSessionHooks& hooks, bool fallback) {
    if (!hooks.AnswerPacedStores || !link.CommandIdentity())
        return fallback;
    return hooks.AnswerPacedStores(*link.CommandIdentity());
}

std::vector<std::uint8_t> AsRequestBytes(const std::vector<std::size_t>& addresses) {
    return {addresses.begin(), addresses.end()};
}

std::vector<std::size_t> WhereOtherwise(const TConfigImage& read, const TConfigImage& stored,
                                        const std::vector<std::uint8_t>& addresses) {
    std::vector<std::size_t> otherwise;
    for (const std::uint8_t address : addresses)
        if (read.At(address) != stored.At(address))
            otherwise.push_back(address);
    return otherwise;
}

// Answer-paced stores that read back otherwise: the addresses that differ are stored again at
// the fixed pace, and `readAgain` reads back once more. The caller's hook hears the outcome.
void RestoreAtFixedPace(TTrackerLink& link, const TConfigImage& image,
                        const std::vector<std::uint8_t>& readBackScope, const TConfigImage& read,
                        const TSessionHooks& hooks, const std::function<void()>& readAgain) {
    const std::vector<std::size_t> otherwise = WhereOtherwise(read, image, readBackScope);
    if (!otherwise.empty()) {
        link.WriteAddresses(image, AsRequestBytes(otherwise), {}, false);
        link.AwaitQuietLine();
        readAgain();
    }
    if (hooks.AnswerPacedResult && link.CommandIdentity())
        hooks.AnswerPacedResult(*link.CommandIdentity(), otherwise);
}

// The message of EUnconfirmedReadError.
std::string DisagreementText(const std::vector<std::size_t>& addresses) {
    //: %1 lists the addresses, such as "3, 7 to 12, 40".
    return Fill(addresses.size() == 1
                    ? Tr("Link", "reads of the tracker do not agree at address %1")
                    : Tr("Link", "reads of the tracker do not agree at addresses %1"),
                {AddressList(addresses)});
}

} // namespace

EUnconfirmedReadError::EUnconfirmedReadError(const std::vector<std::size_t>& addresses)
    : EVaCommError(DisagreementText(addresses),
                   Fill(Tr("Link", "%1 whole reads were made and no two in a row agreed byte for "
                                   "byte, so nothing read was kept. Check the cable and the "
                                   "adapter, then read again."),
                        {std::to_string(ConfirmedReadPasses)})),
      Addresses_(addresses) {}

ESessionResult ReadTracker(TTrackerLink& link, const std::string& portName, TConfigImage& image,
                           const TSessionHooks& hooks, bool fast) {
    image.Reset();
    return Exchange(link, portName, hooks, fast,
                    [&] { link.ReadMemory(image, hooks.Progress, fast); });
}

ESessionResult ReadTrackerConfirmed(TTrackerLink& link, const std::string& portName,
                                    TConfigImage& image, const TSessionHooks& hooks,
                                    const TConfirmedReadOptions& options) {
    image.Reset();
    const bool fast = options.Pace == EPace::Fast;
    return Exchange(link, portName, hooks, fast && !options.FixedFirstRead, [&] {
        const int last = link.LastAddress();
        if (options.StoredLast && last != *options.StoredLast)
            throw EVaCommError(
                Fill(Tr("Link", "the tracker reports addresses 0 to %1 for the read-back, not 0 "
                                "to %2 as stored"),
                     {std::to_string(last), std::to_string(*options.StoredLast)}),
                Tr("Link", "What was stored is not verified. Check that the same tracker is on "
                           "the line, then write again."));
        ConfirmRange(link, image, hooks, fast, options.FixedFirstRead);
    });
}

ESessionResult WriteTrackerVerified(TTrackerLink& link, const std::string& portName,
                                    const TConfigImage& image, TConfigImage& readBack,
                                    const TSessionHooks& hooks, bool fast, bool fastReadBack) {
    readBack.Reset();
    return Exchange(link, portName, hooks, fast, [&] {
        CheckBeforeStore(link, hooks);
        const bool answerPaced = StoresAnswerPaced(link, hooks, false);
        link.WriteMemory(image, hooks.Progress, answerPaced);
        const int last = link.LastAddress();
        const auto readRange = [&] {
            // Late answers to the stores must not be taken for replies to the reads.
            link.AwaitQuietLine();
            ConfirmRange(link, readBack, TSessionHooks{}, fastReadBack, false);
        };
        try {
            if (hooks.Verifying)
                hooks.Verifying();
            readRange();
            if (answerPaced) {
                std::vector<std::uint8_t> range;
                for (int address = 0; address <= last; ++address)
                    range.push_back(static_cast<std::uint8_t>(address));
                RestoreAtFixedPace(link, image, range, readBack, hooks, readRange);
            }
        } catch (const ETransferStopped&) {
            // Stopped during the reads: every store had been sent.
            throw ETransferStopped(TStoreReach(last + 1, last));
        }
    });
}

ESessionResult ChangeTracker(TTrackerLink& link, const std::string& portName, TConfigImage& before,
                             TConfigImage& held,
                             const std::function<TTrackerChange(const TConfigImage&)>& change,
                             const TSessionHooks& hooks, bool fast) {
    before.Reset();
    held.Reset();
    return Exchange(link, portName, hooks, fast, [&] {
        ConfirmRange(link, before, hooks, fast, false);
        held = before;
        const TTrackerChange wanted = change(before);
        if (wanted.Addresses.empty())
            return;
        const std::uint8_t last = link.LastAddress();
        CheckBeforeStore(link, hooks, [&] {
            for (const std::uint8_t address : wanted.Addresses)
                if (address > last)
                    throw ERequestRefused(
                        Fill(Tr("Link", "address %1 lies beyond the tracker's memory (addresses "
                                        "0 to %2); nothing was stored"),
                             {std::to_string(address), std::to_string(last)}));
        });
        const bool answerPaced = StoresAnswerPaced(link, hooks, false);
        link.WriteAddresses(wanted.Image, wanted.Addresses, {}, answerPaced);
        // A tracker that missed an answer-paced store may have taken the bytes after it for
        // requests of their own, at any address. It shows as a store left unanswered, or as
        // bytes beyond the answers: then the whole range is read back.
        std::vector<std::uint8_t> scope = wanted.Addresses;
        if (answerPaced && (link.UnansweredStores() > 0 || link.AwaitQuietLine() > 0)) {
            scope.clear();
            for (int address = 0; address <= last; ++address)
                scope.push_back(static_cast<std::uint8_t>(address));
        }
        const auto readBack = [&] {
            link.AwaitQuietLine();
            ConfirmRange(link, held, TSessionHooks{}, fast, false, &scope);
        };
        try {
            if (hooks.Verifying)
                hooks.Verifying();
            readBack();
            if (answerPaced)
                RestoreAtFixedPace(link, wanted.Image, scope, held, hooks, readBack);
        } catch (const ETransferStopped&) {
            // Stopped during the reads: every store had been sent.
            throw ETransferStopped(
                TStoreReach(int(wanted.Addresses.size()), last, wanted.Addresses));
        }
    });
}

ESessionResult WriteTracker(TTrackerLink& link, const std::string& portName,
                            const TConfigImage& image, const TSessionHooks& hooks, bool fast) {
    return Exchange(link, portName, hooks, fast, [&] {
        CheckBeforeStore(link, hooks);
        link.WriteMemory(image, hooks.Progress, StoresAnswerPaced(link, hooks, fast));
    });
}

ESessionResult StoreTracker(TTrackerLink& link, const std::string& portName,
                            const TConfigImage& image, const std::vector<std::uint8_t>& addresses,
                            const TSessionHooks& hooks, bool fast) {
    return Exchange(link, portName, hooks, fast, [&] {
        CheckBeforeStore(link, hooks, [&] {
            const std::uint8_t last = link.LastAddress();
            for (const std::uint8_t address : addresses)
                if (address > last)
                    throw ERequestRefused(
                        Fill(Tr("Link", "address %1 lies beyond the tracker's memory (addresses "
                                        "0 to %2); nothing was stored"),
                             {std::to_string(address), std::to_string(last)}));
        });
        link.WriteAddresses(image, addresses, hooks.Progress, StoresAnswerPaced(link, hooks, fast));
    });
}

std::string AddressList(const std::vector<std::size_t>& addresses) {
    std::vector<std::size_t> sorted = addresses;
    std::sort(sorted.begin(), sorted.end());
    std::string text;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t end = i;
        while (end + 1 < sorted.size() && sorted[end + 1] == sorted[end] + 1)
            ++end;
        if (!text.empty())
            text += ", ";
        if (end == i)
            text += std::to_string(sorted[i]);
        else if (end == i + 1)
            text += std::to_string(sorted[i]) + ", " + std::to_string(sorted[end]);
        else
            text += AddressRange(sorted[i], sorted[end]);
        i = end + 1;
    }
    return text;
}

} // namespace vormel
