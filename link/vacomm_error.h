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

} // namespace vormel
