/*
 * Checks the APRS symbol list itself, then three uses of it: describing a table and code pair,
 * searching by words, and the warning CheckImage raises for an unassigned symbol. The list test
 * comes first because the others rely on a pair of characters naming one entry. Lookup and search
 * are table-driven, with symbols written as two characters, table first. The last test goes
 * through EncodeImage, so it sees a symbol as the stored image holds it.
 */
#include "config/aprs_symbols.h"
#include "config/config_checks.h"
#include "config/encode_image.h"
#include "tests/support/sample_settings.h"

#include <gtest/gtest.h>

namespace vormel {
namespace {

// The braces join two chars into one string, so '/' and '>' become "/>". List order is kept, which
// makes the search test check the order of results as well as their content.
std::vector<std::string> Characters(const std::vector<TAprsSymbol>& symbols) {
    std::vector<std::string> result;
    for (const TAprsSymbol& symbol : symbols)
        result.push_back({symbol.Table, symbol.Code});
    return result;
}

TEST(AprsSymbols, EachOnceWithAName) {
    const auto symbols = AprsSymbols();
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        EXPECT_TRUE(symbols[i].Table == '/' || symbols[i].Table == '\\' ||
                    IsSymbolOverlay(symbols[i].Table));
        EXPECT_GE(symbols[i].Code, '!');
        EXPECT_LE(symbols[i].Code, '~');
        EXPECT_FALSE(symbols[i].Name.empty());
        // Comparing with earlier entries alone covers each pair once. A shared code is fine as
        // long as the table differs, as with /> and \>.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(symbols[i].Table == symbols[j].Table && symbols[i].Code == symbols[j].Code)
                << symbols[i].Table << symbols[i].Code;
    }
}

TEST(AprsSymbols, FindsBothTablesAndOverlays) {
    struct TCase {
        char Table, Code;
        std::string Description;
    };
    const TCase cases[] = {
        {'/', '>', "/> car"},
        {'\\', '>', "\\> car (overlay)"},
        {'A', '>', "A> car (overlay), overlay A"},
        {'7', '#', "7# digipeater (green star), overlay 7"},
        {'/', 'k', "/k truck"},
        {'a', '>', "a> (no APRS symbol)"}, // lower case overlays belong to compressed reports
        {'/', 'D', "/D (no APRS symbol)"}, // left unassigned
        {'x', '>', "x> (no APRS symbol)"},
        // Named overlays are symbols of their own; other overlays stay the alternate symbol's.
        {'I', '&', "I& IGate"},
        {'R', '&', "R& RX-only IGate"},
        {'Q', '&', "Q& gateway, overlay Q"},
        {'E', '0', "E0 EchoLink node"},
        {'S', ';', "S; Summits on the Air (SOTA)"},
        {'H', '=', "H= high-speed train"},
        {'K', '=', "K= railway (overlay), overlay K"},
        // The newer list's names: /0 is obsolete, /1 to /9 are unassigned, | and ~ reserved.
        {'/', '0', "/0 circle (obsolete)"},
        {'/', '1', "/1 (no APRS symbol)"},
        {'/', '|', "/| (no APRS symbol)"},
        {'\\', '~', "\\~ (no APRS symbol)"},
        {'\0', '\0', "no APRS symbol"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(SymbolDescription(c.Table, c.Code), c.Description);
    // The string overload must cope with an empty code: the table character is still shown, unlike
    // the case of two zero chars above, which shows neither.
    EXPECT_EQ(SymbolDescription(std::string("/"), std::string()), "/ (no APRS symbol)");
}

TEST(AprsSymbols, FilteredByWords) {
    struct TCase {
        std::vector<std::string> Words;
        std::vector<std::string> Expected;
    };
    // All words of a case must match: "fire" with "truck" gives /f but not /k, although /k is
    // described as a truck. Case is ignored, and the two characters themselves can be searched
    // for.
    const TCase cases[] = {
        {{"fire", "truck"}, {"/f"}},
        {{"FIRE", "Truck"}, {"/f"}},
        {{"/>"}, {"/>"}},
        {{"\\>"}, {"\\>"}},
        {{"jeep"}, {"/j"}},
        {{"car"}, {"/>", "\\>", "A'", "Cs"}},
        {{"no such symbol"}, {}},
        {{"igate"}, {"I#", "2&", "I&", "R&", "T&"}},
        {{"sota"}, {"S;"}},
        {{"echolink"}, {"\\0", "E0", "V0"}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Characters(SymbolsMatching(c.Words)), c.Expected) << c.Words.front();
    // No words means no filter. This stands outside the table because the loop's failure message
    // calls front(), which needs at least one word.
    EXPECT_EQ(SymbolsMatching({}).size(), AprsSymbols().size());
}

TEST(AprsSymbols, CheckWarnsAboutASymbolNotInTheTable) {
    TConfigFields fields = test::SampleSettings();
    for (const char* code : {">", "k"}) {
        fields.SymbolCode = code;
        EXPECT_TRUE(CheckImage(EncodeImage(fields)).empty()) << code;
    }
    fields.SymbolTable = "Q";
    fields.SymbolCode = "#";
    EXPECT_TRUE(CheckImage(EncodeImage(fields)).empty());
    // The table must be set back, since fields still holds the overlay Q from the step before and
    // the expected reason speaks of the primary table.
    fields.SymbolTable = "/";
    fields.SymbolCode = "D";
    const std::vector<TCheckWarning> warnings = CheckImage(EncodeImage(fields));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings.front().Member, "SymbolCode");
    EXPECT_NE(warnings.front().Why.find("no APRS symbol of the primary table"), std::string::npos);
}

} // namespace
} // namespace vormel
