#pragma once
// A store request that an earlier write cut off and that no bytes can complete safely: the
// tracker may be in the middle of it, and whatever is sent may be stored, or begin a store in a
// tracker that waits for a request. Nothing is sent; the user brings the tracker to a known
// state by switching it off and on, and says so (TTrackerLink::SetTrackerRestarted).

#include "vacomm_error.h"

#include <cstdint>

namespace vormel {

class ETrackerMidRequest : public EVaCommError {
  public:
    explicit ETrackerMidRequest(std::uint8_t address);
    // The address of the request cut off.
    std::uint8_t Address() const { return Address_; }

  private:
    std::uint8_t Address_;
};

} // namespace vormel
