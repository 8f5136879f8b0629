#pragma once

#include <stdexcept>
#include <string>

namespace vormel {

// An error of the serial component or of the exchange over it; the message is shown to
// the user as it stands.
class EVaCommError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Bytes the tracker sent beyond its replies during a fast read: a reply may then have been
// taken for the wrong address, so the image read is not to be trusted. A read at the fixed
// pace is not misled by them.
class EStrayBytesError : public EVaCommError {
  public:
    using EVaCommError::EVaCommError;
};

} // namespace vormel
