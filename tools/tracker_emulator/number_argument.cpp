/*
 * Turns command-line text into a number within bounds, or throws an EUsageError whose message
 * gives the range and the rejected text.
 */
#include "tools/tracker_emulator/number_argument.h"

#include "tools/tracker_emulator/emulator_options.h"

#include <charconv>

namespace vormel {

std::uint64_t ParseNumber(std::string_view text, std::uint64_t low, std::uint64_t high,
                          const std::string& what) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Comparing stop with end rejects trailing characters: "12x" parses as 12 but stops at the x.
    // Digits too many for 64 bits come back as an error.
    if (text.empty() || error != std::errc() || stop != end || value < low || value > high)
        throw EUsageError(what + " must be a number from " + std::to_string(low) + " to " +
                          std::to_string(high) + ", not '" + std::string(text) + "'");
    return value;
}

std::uint8_t ParseAddress(std::string_view text, std::string_view fault) {
    return static_cast<std::uint8_t>(
        ParseNumber(text, 0, 255, "the address of " + std::string(fault)));
}

} // namespace vormel
