#pragma once
// The number rules shared by encoding and decoding: the whole-number conversion, the
// storing of a number in one byte and the rounding of scaled values, halves to even.
// All of it is exact integer arithmetic.

#include <cstdint>
#include <string>
#include <string_view>

namespace vormel {

// Whole-number conversion. Accepts leading blanks (code 32 only), then either an optional
// "+"/"-" and decimal digits within -2147483648..2147483647, or one of the prefixes "$",
// "x", "X", "0x", "0X" and hexadecimal digits within 32 bits, read as two's complement
// ($FFFFFFFF is -1). Nothing may follow the digits. Throws EConvertError otherwise.
std::int32_t StrToInt(std::string_view text);

// The same conversion without throwing; false for a text StrToInt refuses.
bool TryStrToInt(std::string_view text, std::int32_t& value);

// A number in one byte with upper limit `limit`: above the limit gives the limit, below 0
// gives the low 8 bits, and those bits are again limited.
std::uint8_t StoreInByte(std::int64_t value, std::uint8_t limit = 255);

// numerator / denominator rounded to the nearest whole number, an exact half to the even
// neighbour. The denominator must be positive.
std::int64_t DivideRoundHalfEven(std::int64_t numerator, std::int64_t denominator);

// Scaled fields. Speeds: the image holds knots, the window km/h (1.852 km/h a knot).
// Transmitter delay: the image holds steps of 0.8 ms, the window milliseconds.
std::int64_t KmhToKnots(std::int64_t kmh);
std::int64_t KnotsToKmh(std::int64_t knots);
std::int64_t MsToTxDelaySteps(std::int64_t ms);
std::int64_t TxDelayStepsToMs(std::int64_t steps);

// A byte as "0x" and two upper-case hexadecimal digits: "0x1F".
std::string HexByte(std::uint8_t byte);

// Plain decimal: no sign for non-negative values, no leading zeros, "0" for zero.
std::string ToDecimal(std::int64_t value);

} // namespace vormel
