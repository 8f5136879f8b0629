#pragma once
// How far a transfer got when it ended before its end byte: stopped on request between two
// requests, or cut off by a failing line during a store.

#include "vacomm_error.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vormel {

// A store transfer over addresses 0..LastAddress that had stored addresses 0..Stored-1; or,
// when `Addresses` is not empty, over those addresses only, of which the first Stored were
// stored.
struct TStoreReach {
    TStoreReach() = default;
    TStoreReach(int stored, int lastAddress, std::vector<std::uint8_t> addresses = {})
        : Stored(stored), LastAddress(lastAddress), Addresses(std::move(addresses)) {}

    int Stored = 0;
    int LastAddress = 0;
    std::vector<std::uint8_t> Addresses;

    bool Begun() const { return Stored > 0; }
    bool Complete() const {
        return Stored > (Addresses.empty() ? LastAddress : int(Addresses.size()) - 1);
    }
};

// "stored addresses 0 to 39 of 0 to 127; the tracker now holds a mix of old and new settings",
// or what holds when nothing or everything was stored.
std::string StoreReachText(const TStoreReach& reach);

// For a line that failed during the transfer: the requests sent may not all have been taken.
// "sent store requests for addresses 0 to 39 of 0 to 127 before the line failed; the tracker
// may now hold a mix of old and new settings"
std::string CutOffReachText(const TStoreReach& reach);

// The transfer was stopped on request (a signal) between two requests: the request before was
// complete, the end byte "$" was sent and the port closed. A stopped read keeps nothing.
class ETransferStopped : public EVaCommError {
  public:
    // A stopped read.
    ETransferStopped();
    // A stopped store transfer.
    explicit ETransferStopped(const TStoreReach& reach);
    // The same stop with what to do about it beside the message.
    ETransferStopped(const ETransferStopped& stopped, std::string detail);
    // The same stop told in other words: the read-back of a write that stored everything.
    ETransferStopped(const ETransferStopped& stopped, const std::string& message,
                     std::string detail);

    bool IsWrite() const { return IsWrite_; }
    const TStoreReach& Reach() const { return Reach_; } // for a write

  private:
    bool IsWrite_ = false;
    TStoreReach Reach_;
};

// The line failed during a store transfer. The message is the serial component's; the detail
// says how far the transfer got.
class EStoreCutOff : public EVaCommError {
  public:
    EStoreCutOff(const EVaCommError& error, const TStoreReach& reach);
    // The same failure with `detail` in place of the old one.
    EStoreCutOff(const EStoreCutOff& cutOff, std::string detail);

    const TStoreReach& Reach() const { return Reach_; }

  private:
    TStoreReach Reach_;
};

} // namespace vormel
