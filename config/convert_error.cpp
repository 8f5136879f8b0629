/*
 * Builds the message for a text that is no whole number; the pattern is looked up on each call,
 * while what() keeps the wording from construction.
 */
#include "convert_error.h"

#include "text_codec.h"
#include "user_text.h"

namespace vormel {

namespace {
std::string Pattern() {
    return Tr("Config", "'%1' is not a valid integer value");
}
} // namespace

std::string ConvertErrorMessage(std::string_view utf8Text) {
    return Fill(Pattern(), {utf8Text});
}

EConvertError::EConvertError(const std::string& text8, std::string setting)
    : std::runtime_error(ConvertErrorMessage(Latin8ToUtf8(text8))), Text_(text8),
      Setting_(std::move(setting)) {}

std::string EConvertError::Message() const {
    return ConvertErrorMessage(Latin8ToUtf8(Text_));
}

std::string EConvertError::Message8() const {
    // Converting the pattern before filling it lets Text_ go in byte for byte.
    return Fill(Utf8ToLatin8(Pattern()), {Text_});
}

} // namespace vormel
