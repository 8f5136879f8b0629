#include "transfer_stopped.h"

#include <utility>

namespace vormel {

namespace {

std::string Range(int first, int last) {
    return std::to_string(first) + " to " + std::to_string(last);
}

std::string WriteStoppedMessage(const TStoreReach& reach) {
    return "Write interrupted: " + StoreReachText(reach);
}

} // namespace

std::string StoreReachText(const TStoreReach& reach) {
    const std::string range = Range(0, reach.LastAddress);
    if (!reach.Begun())
        return "stored nothing of addresses " + range + "; the tracker's settings are unchanged";
    if (reach.Complete())
        return "stored addresses " + range + " of " + range +
               ", but the end of the write was not confirmed";
    return "stored addresses " + Range(0, reach.Stored - 1) + " of " + range +
           "; the tracker now holds a mix of old and new settings";
}

std::string CutOffReachText(const TStoreReach& reach) {
    const std::string range = Range(0, reach.LastAddress);
    if (!reach.Begun())
        return "the line failed before a store request of addresses " + range +
               " was sent; the tracker's settings are unchanged";
    return "sent store requests for addresses " + Range(0, reach.Stored - 1) + " of " + range +
           " before the line failed; the tracker may now hold a mix of old and new settings";
}

ETransferStopped::ETransferStopped() : EVaCommError("Read interrupted; nothing was kept") {}

ETransferStopped::ETransferStopped(const TStoreReach& reach)
    : EVaCommError(WriteStoppedMessage(reach)), IsWrite_(true), Reach_(reach) {}

ETransferStopped::ETransferStopped(const ETransferStopped& stopped, std::string detail)
    : EVaCommError(stopped.what(), std::move(detail)), IsWrite_(stopped.IsWrite_),
      Reach_(stopped.Reach_) {}

EStoreCutOff::EStoreCutOff(const EVaCommError& error, const TStoreReach& reach)
    : EVaCommError(error.what(), error.Detail().empty()
                                     ? CutOffReachText(reach)
                                     : error.Detail() + "; " + CutOffReachText(reach)),
      Reach_(reach) {}

EStoreCutOff::EStoreCutOff(const EStoreCutOff& cutOff, std::string detail)
    : EVaCommError(cutOff.what(), std::move(detail)), Reach_(cutOff.Reach_) {}

} // namespace vormel
