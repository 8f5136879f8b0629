/*
 * Turns the reach of an interrupted transfer into user-language text and builds the exceptions
 * that carry it. Two wordings share the same helpers: one for a stop between requests, where the
 * stores count as done, and one for a failed line, where requests were only sent. The constructors
 * put that text into the message of a stop, but into the detail of a line failure, whose message
 * stays the serial component's.
 */
#include "transfer_stopped.h"

#include "address_range.h"

#include "config/user_text.h"

#include <utility>

namespace vormel {

namespace {

// Takes the first `count` entries in transfer order, unsorted and without joining runs; a count
// beyond the list ends at its last entry.
std::string List(const std::vector<std::uint8_t>& addresses, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count && i < addresses.size(); ++i)
        text += (i == 0 ? "" : ", ") + std::to_string(addresses[i]);
    return text;
}

// The addresses of the whole transfer: "0 to 127", or "32, 33, 71".
std::string Whole(const TStoreReach& reach) {
    if (reach.Addresses.empty())
        return AddressRange(0, std::size_t(reach.LastAddress));
    return List(reach.Addresses, reach.Addresses.size());
}

// The addresses stored so far.
std::string StoredSoFar(const TStoreReach& reach) {
    // Needs Stored of at least 1, since 0 would turn -1 into a huge unsigned address; both callers
    // return on !Begun() first. Stored 40 gives "0 to 39".
    if (reach.Addresses.empty())
        return AddressRange(0, std::size_t(reach.Stored - 1));
    return List(reach.Addresses, std::size_t(reach.Stored));
}

std::string WriteStoppedMessage(const TStoreReach& reach) {
    //: %1 says how far the write got: "stored addresses 0 to 39 of 0 to 127; ...".
    return Fill(Tr("Link", "Write interrupted: %1"), {StoreReachText(reach)});
}

} // namespace

// The address lists below are "0 to 127" or "32, 33, 71" (AddressRange).
std::string StoreReachText(const TStoreReach& reach) {
    const std::string whole = Whole(reach);
    if (!reach.Begun())
        return Fill(Tr("Link", "stored nothing of addresses %1; the tracker's settings are "
                               "unchanged"),
                    {whole});
    // Stored counts addresses from 0, so a full write up to 127 has Stored 128; Stored 127 is
    // still a mix.
    if (reach.Complete())
        return Fill(Tr("Link", "stored addresses %1 of %1, but the end of the write was not "
                               "confirmed"),
                    {whole});
    //: %1 are the addresses stored, %2 all the write was to store.
    return Fill(Tr("Link", "stored addresses %1 of %2; the tracker now holds a mix of old and new "
                           "settings"),
                {StoredSoFar(reach), whole});
}

std::string CutOffReachText(const TStoreReach& reach) {
    const std::string whole = Whole(reach);
    // Complete() gets no case of its own here: even with every request sent, the last ones may not
    // have been taken.
    if (!reach.Begun())
        return Fill(Tr("Link", "the line failed before a store request of addresses %1 was sent; "
                               "the tracker's settings are unchanged"),
                    {whole});
    //: %1 are the addresses whose store requests were sent, %2 all the write was to store.
    return Fill(Tr("Link", "sent store requests for addresses %1 of %2 before the line failed; "
                           "the tracker may now hold a mix of old and new settings"),
                {StoredSoFar(reach), whole});
}

ETransferStopped::ETransferStopped()
    : EVaCommError(Tr("Link", "Read interrupted; nothing was kept")) {}

// The message is built from the parameter because the base is constructed before Reach_.
ETransferStopped::ETransferStopped(const TStoreReach& reach)
    : EVaCommError(WriteStoppedMessage(reach)), IsWrite_(true), Reach_(reach) {}

ETransferStopped::ETransferStopped(const ETransferStopped& stopped, std::string detail)
    : EVaCommError(stopped.what(), std::move(detail)), IsWrite_(stopped.IsWrite_),
      Reach_(stopped.Reach_) {}

ETransferStopped::ETransferStopped(const ETransferStopped& stopped, const std::string& message,
                                   std::string detail)
    : EVaCommError(message, std::move(detail)), IsWrite_(stopped.IsWrite_), Reach_(stopped.Reach_) {
}

EStoreCutOff::EStoreCutOff(const EVaCommError& error, const TStoreReach& reach)
    : EVaCommError(error.what(), error.Detail().empty()
                                     ? CutOffReachText(reach)
                                     : error.Detail() + "; " + CutOffReachText(reach)),
      Reach_(reach) {}

// The new detail replaces the reach text too; the numbers remain available through Reach().
EStoreCutOff::EStoreCutOff(const EStoreCutOff& cutOff, std::string detail)
    : EVaCommError(cutOff.what(), std::move(detail)), Reach_(cutOff.Reach_) {}

} // namespace vormel
