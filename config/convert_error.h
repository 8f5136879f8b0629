#pragma once

#include <stdexcept>
#include <string>

namespace vormel {

// A text that is not a whole number in the accepted form.
class EConvertError : public std::runtime_error {
  public:
    explicit EConvertError(const std::string& text)
        : std::runtime_error("'" + text + "' is not a valid integer value"), Text_(text) {}

    // The text that failed, exactly as given.
    const std::string& Text() const noexcept { return Text_; }

  private:
    std::string Text_;
};

} // namespace vormel
