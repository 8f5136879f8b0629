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
void ConfirmRange(TTrackerLink& link, TConfigImage& image, const TSessionHooks& hooks, bool fast,
                  bool firstPassPaced) {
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
            link.ReadMemory(read,
                            PassProgress(firstPassPaced && pass > 0 ? nullptr : hooks.Progress,
                                         pass, firstPassPaced),
                            !paced, PassOrder(compared));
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
            image = read;
            return;
        }
        if (pass + 1 == ConfirmedReadPasses)
            throw EUnconfirmedReadError(Disagreeing(read, previous, last));
        previous = read;
        ++compared;
    }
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
                                    TConfigImage& image, const TSessionHooks& hooks, bool fast,
                                    int storedLast, bool firstPassPaced) {
    image.Reset();
    return Exchange(link, portName, hooks, fast && !firstPassPaced, [&] {
        const int last = link.LastAddress();
        if (storedLast >= 0 && last != storedLast)
            throw EVaCommError(
                Fill(Tr("Link", "the tracker reports addresses 0 to %1 for the read-back, not 0 "
                                "to %2 as stored"),
                     {std::to_string(last), std::to_string(storedLast)}),
                Tr("Link", "What was stored is not verified. Check that the same tracker is on "
                           "the line, then write again."));
        ConfirmRange(link, image, hooks, fast, firstPassPaced);
    });
}

ESessionResult WriteTrackerVerified(TTrackerLink& link, const std::string& portName,
                                    const TConfigImage& image, TConfigImage& readBack,
                                    const TSessionHooks& hooks, bool fast, bool fastReadBack) {
    readBack.Reset();
    return Exchange(link, portName, hooks, fast, [&] {
        CheckBeforeStore(link, hooks);
        link.WriteMemory(image, hooks.Progress);
        const int last = link.LastAddress();
        try {
            if (hooks.Verifying)
                hooks.Verifying();
            // Late answers to the stores must not be taken for replies to the reads.
            link.AwaitQuietLine();
            ConfirmRange(link, readBack, TSessionHooks{}, fastReadBack, false);
        } catch (const ETransferStopped&) {
            // Stopped during the reads: every store had been sent.
            throw ETransferStopped(TStoreReach(last + 1, last));
        }
    });
}

ESessionResult WriteTracker(TTrackerLink& link, const std::string& portName,
                            const TConfigImage& image, const TSessionHooks& hooks, bool fast) {
    return Exchange(link, portName, hooks, fast, [&] {
        CheckBeforeStore(link, hooks);
        link.WriteMemory(image, hooks.Progress, fast);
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
        link.WriteAddresses(image, addresses, hooks.Progress, fast);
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
