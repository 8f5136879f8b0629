#pragma once
// The read-back of a Write failed after every store went out: the tracker may hold the new
// image, but nothing has checked it. The message says so and names the error of the read-back.

#include "link/vacomm_error.h"

namespace vormel {

class EReadBackError : public EVaCommError {
  public:
    using EVaCommError::EVaCommError;
};

} // namespace vormel
