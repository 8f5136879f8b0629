#include "transfer_stopped.h"

#include <utility>

namespace vormel {

namespace {

std::string Range(int first, int last) {
    return std::to_string(first) + " to " + std::to_string(last);
}

std::string List(const std::vector<std::uint8_t>& addresses, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count && i < addresses.size(); ++i)
        text += (i == 0 ? "" : ", ") + std::to_string(addresses[i]);
    return text;
}

// "addresses 0 to 127", or "addresses 32, 33, 71"
std::string Whole(const TStoreReach& reach) {
    if (reach.Addresses.empty())
        return "addresses " + Range(0, reach.LastAddress);
    return "addresses " + List(reach.Addresses, reach.Addresses.size());
}

// The addresses stored so far, without the word "addresses".
std::string StoredSoFar(const TStoreReach& reach) {
    if (reach.Addresses.empty())
        return Range(0, reach.Stored - 1);
    return List(reach.Addresses, std::size_t(reach.Stored));
}

std::string WriteStoppedMessage(const TStoreReach& reach) {
    return "Write interrupted: " + StoreReachText(reach);
}

} // namespace

std::string StoreReachText(const TStoreReach& reach) {
    const std::string whole = Whole(reach);
    if (!reach.Begun())
        return "stored nothing of " + whole + "; the tracker's settings are unchanged";
    if (reach.Complete())
        return "stored " + whole + " of " + whole.substr(std::string("addresses ").size()) +
               ", but the end of the write was not confirmed";
    return "stored addresses " + StoredSoFar(reach) + " of " +
           whole.substr(std::string("addresses ").size()) +
           "; the tracker now holds a mix of old and new settings";
}

std::string CutOffReachText(const TStoreReach& reach) {
    const std::string whole = Whole(reach);
    if (!reach.Begun())
        return "the line failed before a store request of " + whole +
               " was sent; the tracker's settings are unchanged";
    return "sent store requests for addresses " + StoredSoFar(reach) + " of " +
           whole.substr(std::string("addresses ").size()) +
           " before the line failed; the tracker may now hold a mix of old and new settings";
}

ETransferStopped::ETransferStopped() : EVaCommError("Read interrupted; nothing was kept") {}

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

EStoreCutOff::EStoreCutOff(const EStoreCutOff& cutOff, std::string detail)
    : EVaCommError(cutOff.what(), std::move(detail)), Reach_(cutOff.Reach_) {}

} // namespace vormel
