/*
 * Converts between text, numbers and stored bytes. Text passes through TryStrToInt, which reports
 * failure by its result, or StrToInt, which throws instead. Scaling rests on DivideRoundHalfEven,
 * which the settings table's step functions call; the unit helpers here go through those
 * functions, so each ratio is written only in the table.
 */
#include "number_rules.h"

#include "field_names.h"

#include "convert_error.h"

#include <charconv>
#include <limits>

namespace vormel {

namespace {

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
    return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Parses the whole of `digits`, all of them digits of `base`, as an unsigned number of at
// most `max`. from_chars alone would accept a leading "-" for no type here, but it stops at the
// first foreign character, so the caller's check that every character is a digit matters.
bool ParseDigits(std::string_view digits, int base, std::uint64_t max, std::uint64_t& value) {
    // A bare prefix or sign, such as "$" or "-", leaves no digits and fails here.
    if (digits.empty())
        return false;
    for (char c : digits)
        if (base == 10 ? !IsDecimalDigit(c) : !IsHexDigit(c))
            return false;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // Digits too many for 64 bits give an error from from_chars; smaller excesses are caught by
    // max.
    return error == std::errc{} && end == digits.data() + digits.size() && value <= max;
}

} // namespace

bool TryStrToInt(std::string_view text, std::int32_t& value) {
    std::string_view rest = text;
    // Only leading blanks are skipped; a tab or a trailing blank makes the text fail.
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);

    std::string_view hexDigits;
    bool hex = false;
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        hex = true;
        hexDigits = rest.substr(2);
    } else if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        hex = true;
        hexDigits = rest.substr(1);
    }
    if (hex) {
        std::uint64_t bits = 0;
        if (!ParseDigits(hexDigits, 16, 0xFFFF'FFFFu, bits))
            return false;
        // Hex covers all 32 bits, so "$FFFFFFFF" gives -1.
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); // two's complement
        return true;
    }

    bool negative = false;
    // A sign is accepted only before decimal digits: "-$10" fails at the "$".
    if (rest.starts_with('+') || rest.starts_with('-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    // The negative range reaches one further, and the magnitude is negated in 64 bits because
    // 2147483648 does not fit in 32.
    const std::uint64_t max = negative ? 2147483648u : 2147483647u;
    std::uint64_t magnitude = 0;
    if (!ParseDigits(rest, 10, max, magnitude))
        return false;
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
    value = static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude);
    return true;
}

std::int32_t StrToInt(std::string_view text) {
    std::int32_t value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError(std::string(text));
    return value;
}

// Values above the limit become the limit. A negative value keeps its low eight bits, which are
// then limited too: -1 gives 255, or 5 under a limit of 5.
std::uint8_t StoreInByte(std::int64_t value, std::uint8_t limit) {
    if (value > limit)
        return limit;
    const auto low = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) & 0xFFu);
    return low > limit ? limit : low;
}

// The denominator must be positive. Ties go to the even neighbour: 5/2 gives 2 and 7/2 gives 4.
std::int64_t DivideRoundHalfEven(std::int64_t numerator, std::int64_t denominator) {
    // Floor division first, so that the remainder is never negative.
    std::int64_t quotient = numerator / denominator;
    std::int64_t remainder = numerator % denominator;
    // C++ division truncates toward zero: -7/2 gives -3 remainder -1, corrected here to -4
    // remainder 1.
    if (remainder < 0) {
        quotient -= 1;
        remainder += denominator;
    }
    const std::int64_t twice = 2 * remainder;
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        quotient += 1;
    return quotient;
}

// The speed helpers use the low speed row, whose unit the high speed row shares.
std::int64_t KmhToKnots(std::int64_t kmh) {
    return ToStoredSteps(setting::LowSpeed, kmh);
}
std::int64_t KnotsToKmh(std::int64_t knots) {
    return FromStoredSteps(setting::LowSpeed, knots);
}
std::int64_t MsToTxDelaySteps(std::int64_t ms) {
    return ToStoredSteps(setting::TxDelay, ms);
}
std::int64_t TxDelayStepsToMs(std::int64_t steps) {
    return FromStoredSteps(setting::TxDelay, steps);
}

std::string HexByte(std::uint8_t byte) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    // Each half of the byte picks one digit, so small values keep their zero: 10 gives "0x0A".
    return std::string("0x") + Hex[byte >> 4] + Hex[byte & 0xF];
}

std::string ToDecimal(std::int64_t value) {
    return std::to_string(value);
}

} // namespace vormel
