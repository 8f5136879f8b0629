#pragma once
// A request of the user's that is refused for what it asks, before anything is changed: a dump
// of another length than the tracker's range, an address beyond that range, a file too large
// for a dump. A fault of the program stays a std::logic_error and is never taken for one.

#include <stdexcept>
#include <string>

namespace vormel {

class ERequestRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
    // With what to do about it.
    ERequestRefused(const std::string& message, std::string detail)
        : std::runtime_error(message), Detail_(std::move(detail)) {}
    const std::string& Detail() const { return Detail_; }

  private:
    std::string Detail_;
};

} // namespace vormel
