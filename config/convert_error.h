#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vormel {

// A text that is not a whole number in the accepted form. The message is
// "'%s' is not a valid integer value" with the text in UTF-8, in the user's language, ready to
// be shown or printed; the 8-bit text and the 8-bit message stay available beside it.
class EConvertError : public std::runtime_error {
  public:
    // `text8` is the 8-bit text that failed; `setting` the name of the setting it was given
    // for, when known.
    explicit EConvertError(const std::string& text8, std::string setting = {});

    // The text that failed, exactly as given (8-bit text).
    const std::string& Text() const noexcept { return Text_; }
    // The message in UTF-8, whole: what() ends at a NUL byte the text may hold.
    std::string Message() const;
    // The message in 8-bit text.
    std::string Message8() const;
    // The setting the text was given for, e.g. "BeaconInterval"; empty when not known.
    const std::string& Setting() const noexcept { return Setting_; }

  private:
    std::string Text_;
    std::string Setting_;
};

// The message of EConvertError for a text given in UTF-8, e.g. as the user typed it, with
// characters the 8-bit text has no byte for.
std::string ConvertErrorMessage(std::string_view utf8Text);

} // namespace vormel
