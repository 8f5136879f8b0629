// The whole-number conversion against a slow, obviously right reading of the same rules.

#include "config/convert_error.h"
#include "config/number_rules.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Strips leading spaces, then one prefix, then adds up the digits by hand; nothing marks a number
// that can't be read or doesn't fit. The prefixes exclude each other: "-0x10" takes the minus,
// stays decimal and is refused at the "x".
std::optional<std::int64_t> Reference(std::string s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    s = s.substr(i);
    int base = 10;
    bool negative = false;
    if (s.rfind("0x", 0) == 0 || s.rfind("0X", 0) == 0) {
        base = 16;
        s = s.substr(2);
    } else if (!s.empty() && (s[0] == '$' || s[0] == 'x' || s[0] == 'X')) {
        base = 16;
        s = s.substr(1);
    } else if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s = s.substr(1);
    }
    // A prefix or sign alone, such as "$" or "-", is no number, and neither is a text of spaces.
    if (s.empty())
        return std::nullopt;
    // Big enough for any accepted value; the digit count bounds the work.
    long double value = 0;
    for (char c : s) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * base + digit;
        if (value > 1e12L)
            value = 1e12L; // far out of range either way
    }
    // Hexadecimal covers the full 32 bits and wraps into the negative half: "$FFFFFFFF" is
    // 4294967295 here and comes out as -1.
    if (base == 16) {
        if (value > 0xFFFFFFFFL)
            return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    // The sign goes on before the range check, since the range isn't symmetric: "-2147483648" is
    // accepted, "2147483648" is not.
    const long double signedValue = negative ? -value : value;
    if (signedValue < -2147483648.0L || signedValue > 2147483647.0L)
        return std::nullopt;
    return static_cast<std::int64_t>(signedValue);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::int32_t value = 0;
    const bool accepted = vormel::TryStrToInt(text, value);
    const std::optional<std::int64_t> expected = Reference(text);
    // The values are compared only for accepted text; for the rest the refusal is what must agree.
    if (accepted != expected.has_value() || (accepted && value != *expected))
        std::abort();
    // The throwing form must agree with TryStrToInt: the same value when it accepts, and otherwise
    // an error that carries the whole input text.
    try {
        if (vormel::StrToInt(text) != value || !accepted)
            std::abort();
    } catch (const vormel::EConvertError& error) {
        if (accepted || error.Text() != text)
            std::abort();
    }
    return 0;
}
