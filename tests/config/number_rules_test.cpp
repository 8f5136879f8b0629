/*
 * Checks the arithmetic behind the number settings: turning text into a 32-bit value, scaling
 * between units, rounding, and limiting a value to what its byte may hold. Most tests run a table
 * of inputs with their expected results, and a sweep over many speeds checks the scaling against
 * exact integers. Refused text is reported in two ways, by TryStrToInt's result and by StrToInt's
 * EConvertError, and the two have to agree.
 */
#include "config/convert_error.h"
#include "config/number_rules.h"

#include <gtest/gtest.h>

#include <optional>

namespace vormel {
namespace {

struct TConversionCase {
    const char* Text;
    std::optional<std::int32_t> Value; // nullopt: the text is refused
};

// An empty {} stands for a refusal, not for zero. Blanks are accepted only in front, and a sign
// only before decimal digits. Hexadecimal digits give a 32-bit pattern, so $FFFFFFFF is -1;
// leading zeros do not count towards its size. The lowest value is written as -2147483647 - 1
// because 2147483648 does not fit an int before the minus is applied.
const TConversionCase ConversionCases[] = {
    // decimal, blanks and signs
    TConversionCase{"0", 0},
    TConversionCase{"12", 12},
    TConversionCase{" 12", 12},
    TConversionCase{"   7", 7},
    TConversionCase{"+5", 5},
    TConversionCase{"-5", -5},
    TConversionCase{"007", 7},
    TConversionCase{"-0", 0},
    TConversionCase{"12 ", {}},
    TConversionCase{"\t12", {}},
    TConversionCase{"1 2", {}},
    TConversionCase{"", {}},
    TConversionCase{"   ", {}},
    TConversionCase{"+", {}},
    TConversionCase{"-", {}},
    TConversionCase{"+-5", {}},
    TConversionCase{"- 5", {}},
    TConversionCase{"5x", {}},
    TConversionCase{"1.5", {}},
    TConversionCase{"1e3", {}},
    // 32-bit limits
    TConversionCase{"2147483647", 2147483647},
    TConversionCase{"2147483648", {}},
    TConversionCase{"-2147483648", -2147483647 - 1},
    TConversionCase{"-2147483649", {}},
    TConversionCase{"99999999999999999999999", {}},
    TConversionCase{"00000000000000000000001", 1},
    // hexadecimal prefixes, two's complement
    TConversionCase{"$1F", 31},
    TConversionCase{"$1f", 31},
    TConversionCase{"0x10", 16},
    TConversionCase{"0X10", 16},
    TConversionCase{"x10", 16},
    TConversionCase{"X10", 16},
    TConversionCase{" $ff", 255},
    TConversionCase{"$7FFFFFFF", 2147483647},
    TConversionCase{"$80000000", -2147483647 - 1},
    TConversionCase{"$FFFFFFFF", -1},
    TConversionCase{"$0000000FF", 255},
    TConversionCase{"$100000000", {}},
    TConversionCase{"$", {}},
    TConversionCase{"0x", {}},
    TConversionCase{"x", {}},
    TConversionCase{"-$10", {}},
    TConversionCase{"+0x10", {}},
    TConversionCase{"$-1", {}},
    TConversionCase{"$+1", {}},
    TConversionCase{"$1G", {}},
    TConversionCase{"$1 ", {}},
    TConversionCase{"0x0x1", {}},
    TConversionCase{"00x1", {}},
    TConversionCase{"#10", {}},
    TConversionCase{"１", {}},
};

TEST(WholeNumberConversion, AcceptsOnlyTheDocumentedForms) {
    for (const TConversionCase& c : ConversionCases) {
        // No case expects 12345, so a conversion that reports success without storing a result is
        // caught.
        std::int32_t value = 12345;
        const bool accepted = TryStrToInt(c.Text, value);
        EXPECT_EQ(accepted, c.Value.has_value()) << "'" << c.Text << "'";
        if (c.Value) {
            EXPECT_EQ(value, *c.Value) << "'" << c.Text << "'";
            EXPECT_EQ(StrToInt(c.Text), *c.Value);
        } else {
            EXPECT_THROW(StrToInt(c.Text), EConvertError) << "'" << c.Text << "'";
        }
    }
}

TEST(ConvertError, QuotesTheTextExactlyAsGiven) {
    const struct {
        const char* Text;
        const char* Message;
    } cases[] = {
        {"", "'' is not a valid integer value"},
        {" 12 ", "' 12 ' is not a valid integer value"},
        {"abc", "'abc' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        try {
            StrToInt(c.Text);
            // Reached only if StrToInt returns. The exception is caught by hand because its
            // message and text are examined below.
            ADD_FAILURE() << "accepted '" << c.Text << "'";
        } catch (const EConvertError& error) {
            EXPECT_STREQ(error.what(), c.Message);
            EXPECT_EQ(error.Text(), c.Text);
        }
    }
}

TEST(ConvertError, SaysItsMessageInUtf8AndKeepsThe8BitText) {
    // 0xE9 is "é" and 0x80 the euro sign in the tool's 8-bit text.
    const EConvertError error("\xE9\x80", "LowSpeed");
    // The two messages differ only in encoding: here "é" takes two bytes and the euro sign three,
    // while Message8 keeps one byte for each.
    EXPECT_STREQ(error.what(), "'\u00E9\u20AC' is not a valid integer value");
    EXPECT_EQ(error.Text(), "\xE9\x80");
    EXPECT_EQ(error.Message8(), "'\xE9\x80' is not a valid integer value");
    EXPECT_EQ(error.Setting(), "LowSpeed");
}

// A negative value is first cut to its low 8 bits and then limited: -253 becomes 3 and stays 3
// under limit 5, but -1 becomes 255 and is stored as 5. A large positive value is not cut, so 256
// gives 255 and not 0.
TEST(StoreInByte, LimitsLargeValuesAndKeepsTheLowBitsOfNegativeOnes) {
    const struct {
        std::int64_t Value;
        std::uint8_t Limit;
        std::uint8_t Stored;
    } cases[] = {
        {0, 255, 0},
        {255, 255, 255},
        {256, 255, 255},
        {2147483647, 255, 255},
        {-1, 255, 255},
        {-255, 255, 1},
        {-256, 255, 0},
        {-257, 255, 255},
        {3, 5, 3},
        {5, 5, 5},
        {6, 5, 5},
        {256, 5, 5},
        {-1, 5, 5},
        {-256, 5, 0},
        {-253, 5, 3},
        {-251, 5, 5},
        {-2147483648LL, 255, 0},
    };
    // The limit is cast because a std::uint8_t would be printed as a character.
    for (const auto& c : cases)
        EXPECT_EQ(StoreInByte(c.Value, c.Limit), c.Stored)
            << c.Value << " with limit " << int(c.Limit);
}

// 14/4 is a half as much as 7/2, so a half has to be recognised without a denominator of 2. The
// negative cases matter because C++ division cuts towards zero: -5/3 would give -1 where -2 is
// nearest.
TEST(Rounding, GoesToTheNearestWholeNumberAndHalvesToEven) {
    const struct {
        std::int64_t Numerator, Denominator, Result;
    } cases[] = {
        {5, 2, 2},   {7, 2, 4},  {3, 2, 2},  {1, 2, 0},    {-1, 2, 0}, {-3, 2, -2},
        {-5, 2, -2}, {10, 4, 2}, {14, 4, 4}, {4, 3, 1},    {5, 3, 2},  {-4, 3, -1},
        {-5, 3, -2}, {0, 7, 0},  {21, 7, 3}, {-21, 7, -3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DivideRoundHalfEven(c.Numerator, c.Denominator), c.Result)
            << c.Numerator << "/" << c.Denominator;
}

TEST(ScaledFields, ConvertWithTheKnownValues) {
    // km/h to knots, and back
    EXPECT_EQ(KmhToKnots(10), 5);
    EXPECT_EQ(KmhToKnots(100), 54);
    EXPECT_EQ(KmhToKnots(472), 255);
    EXPECT_EQ(KmhToKnots(-10), -5);
    // A half needs 125 knots or 250 more at a time, so 125 is the only one a byte can hold.
    EXPECT_EQ(KnotsToKmh(125), 232); // 231.5, the only exact half
    EXPECT_EQ(KnotsToKmh(255), 472);
    EXPECT_EQ(KnotsToKmh(5), 9);
    // ms to steps of 0.8 ms: every 4k + 2 is an exact half
    const struct {
        // Steps are ms * 5 / 4: 10 ms give 12.5 and go to 12, 14 ms give 17.5 and go to 18.
        std::int64_t Ms, Steps;
    } delays[] = {{1, 1}, {2, 2}, {3, 4}, {6, 8}, {10, 12}, {14, 18}, {100, 125}, {204, 255}};
    for (const auto& d : delays)
        EXPECT_EQ(MsToTxDelaySteps(d.Ms), d.Steps) << d.Ms << " ms";
    EXPECT_EQ(TxDelayStepsToMs(255), 204);
    EXPECT_EQ(TxDelayStepsToMs(4), 3);
}

TEST(ScaledFields, AreExactOverTheWholeInputRange) {
    // Integer arithmetic against the exact rational, checked where floating point would drift.
    for (std::int64_t kmh = -3000; kmh <= 3000; ++kmh) {
        const std::int64_t knots = KmhToKnots(kmh);
        const std::int64_t twiceError =
            2 * (kmh * 1000 - knots * 1852); // 2 * (exact - result) * 1852
        // At most 1852 here means that the result is at most half a knot off.
        EXPECT_LE(std::abs(twiceError), 1852) << kmh;
        // A half would need 500 * kmh to equal 463 times an odd number, but the left side is even
        // and the right side odd.
        EXPECT_NE(std::abs(twiceError), 1852) << "no whole km/h gives a half: " << kmh;
    }
    // The product with 1000 needs 64 bits. The quotient is about 1159548405.51, so cutting instead
    // of rounding would end in 405.
    EXPECT_EQ(KmhToKnots(2147483647LL), 1159548406); // no overflow at the 32-bit limit
}

} // namespace
} // namespace vormel
