/*
 * Checks that numbered placeholders in a text are filled, that a text is looked up through a
 * translation function set at run time, and that decimal numbers carry a mark set at run time. The
 * function and the mark stay set between calls, so each test that changes one ends by putting the
 * default back. Without that, tests run later in the same process would get German texts or a
 * foreign mark.
 */
#include "config/user_text.h"

#include "config/decimal_text.h"

#include <gtest/gtest.h>

namespace vormel {
namespace {

TEST(UserText, FillReplacesEachPlaceholderOnceAndLeavesTheRest) {
    const struct {
        const char* Pattern;
        // %1 takes the first value. Inserted text is not searched again: "%1, %2" with "%2" and
        // "y" gives "%2, y", where replacing one number after the other would give "y, y".
        std::initializer_list<std::string_view> Values;
        const char* Filled;
    } cases[] = {
        {"Can't open device %1", {"COM3"}, "Can't open device COM3"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 and %1", {"x"}, "x and x"},
        {"a value holding %2: %1, %2", {"%2", "y"}, "a value holding y: %2, y"},
        {"100% sure, %3 missing", {"a"}, "100% sure, %3 missing"},
        {"ends in %", {"a"}, "ends in %"},
        {"%10 is %1 then 0", {"v"}, "v0 is v then 0"},
        {"", {"a"}, ""},
        {"%1", {""}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fill(c.Pattern, c.Values), c.Filled) << c.Pattern;
}

// Knows one text in one context and returns an empty string for the rest, which Tr answers with
// the source text.
std::string German(const char* context, const char* source) {
    if (std::string_view(context) == "Store" && std::string_view(source) == "Disk full")
        return "Datenträger voll";
    return {};
}

TEST(UserText, TrIsTheEnglishTextUntilATranslationHoldsIt) {
    EXPECT_EQ(Tr("Store", "Disk full"), "Disk full");
    SetTranslation(&German);
    EXPECT_EQ(Tr("Store", "Disk full"), "Datenträger voll");
    EXPECT_EQ(Tr("Link", "Disk full"), "Disk full"); // another context
    EXPECT_EQ(Tr("Store", "File not found"), "File not found");
    SetTranslation(nullptr);
    EXPECT_EQ(Tr("Store", "Disk full"), "Disk full");
}

// Decimal numbers in prose take the mark of the texts' language; machine text keeps its own.
TEST(DecimalText, WritesTheMarkSetAndRoundsAsAsked) {
    EXPECT_EQ(DecimalText(621.66, 1), "621.7");
    EXPECT_EQ(DecimalText(1.852, 3), "1.852");
    EXPECT_EQ(DecimalText(93, 0), "93");
    SetDecimalMark(",");
    EXPECT_EQ(DecimalText(621.66, 1), "621,7");
    EXPECT_EQ(DecimalText(-0.25, 2), "-0,25");
    EXPECT_EQ(DecimalText(93, 0), "93");
    SetDecimalMark("\u066B"); // the Arabic decimal separator, two bytes of UTF-8
    EXPECT_EQ(DecimalText(0.8, 1), "0\u066B8");
    SetDecimalMark("");
    EXPECT_EQ(DecimalText(0.8, 1), "0.8");
}

} // namespace
} // namespace vormel
