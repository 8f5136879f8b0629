#pragma once
// A request of the user's that is refused for what it asks, before anything is changed: a dump
// of another length than the tracker's range, an address beyond that range, a file too large
// for a dump. A fault of the program stays a std::logic_error and is never taken for one.

#include <stdexcept>

namespace vormel {

class ERequestRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace vormel
