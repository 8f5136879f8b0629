#include "convert_error.h"

#include "text_codec.h"

namespace vormel {

namespace {
std::string Message(const std::string& text) {
    return "'" + text + "' is not a valid integer value";
}
} // namespace

EConvertError::EConvertError(const std::string& text8, std::string setting)
    : std::runtime_error(Message(Latin8ToUtf8(text8))), Text_(text8), Setting_(std::move(setting)) {
}

std::string EConvertError::Message8() const {
    return Message(Text_);
}

} // namespace vormel
