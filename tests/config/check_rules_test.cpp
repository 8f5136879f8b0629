// check's rules, one case a row: the dump each case builds from good settings, and the keys of
// the warnings it must raise, none for the cases that must pass.

#include "config/config_checks.h"
#include "config/encode_image.h"
#include "tests/support/sample_settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace vormel {
namespace {

using TKeys = std::vector<std::string>;

// One row of the rule table. Fields edits the settings before encoding and Image edits the encoded
// bytes afterwards, for values set straight into the image. Keys is compared as a list, so several
// warnings must be named in the order CheckImage reports them.
struct TRuleCase {
    const char* What;
    std::function<void(TConfigFields&)> Fields;
    std::function<void(TConfigImage&)> Image;
    TKeys Keys; // empty: no warning at all
};

// Fills the Image step of rows that need none. The test calls that step unconditionally, and
// calling an empty std::function would throw.
void NoChange(TConfigImage&) {}

// The row keeps the pointer, not a copy of the text, so what has to outlive the static table;
// string literals do.
TRuleCase Typed(const char* what, std::function<void(TConfigFields&)> fields, TKeys keys) {
    return {what, std::move(fields), NoChange, std::move(keys)};
}

// The path doubles as the row's name in failure messages. The lambda captures the pointer, so the
// same lifetime rule applies as for what in Typed.
TRuleCase PathOf(const char* path, TKeys keys) {
    return Typed(
        path, [path](TConfigFields& f) { f.Path = path; }, std::move(keys));
}

// Course/speed and altitude are off by default, which leaves the text directly after the symbol,
// where a receiver looks for a data extension. So "123/456 km to go" must warn by default but pass
// with cseSpd on, and PHG5132 passes once altitude comes first. "/A=001234" is different: it warns
// even with both on, because an altitude is recognised anywhere in the comment.
TRuleCase TextOf(const char* text, TKeys keys, bool cseSpd = false, bool altitude = false) {
    return Typed(
        text,
        [=](TConfigFields& f) {
            f.BeaconText = text;
            f.CseSpd = cseSpd;
            f.Altitude = altitude;
        },
        std::move(keys));
}

// Built on the first call and then shared by reference, so the test that runs the rows and the one
// that looks for rules without a row see the same table.
const std::vector<TRuleCase>& Cases() {
    static const std::vector<TRuleCase> cases = {
        // Paths that must pass: direct, the do-not-gate aliases, New-N, a digipeater's call.
        PathOf("", {}),
        PathOf("NOGATE", {}),
        PathOf("RFONLY", {}),
        PathOf("DB0ABC1", {}),
        PathOf("ECHO--1", {}),
        PathOf("WIDE1-1", {}),
        PathOf("WIDE2-1", {}),
        PathOf("WIDE2-2", {}),
        PathOf("WIDEST1", {}),
        // Not an AX.25 address as stored.
        PathOf("ECHO-1", {"path-not-an-address"}),
        PathOf("SAR1-1", {"path-not-an-address"}),
        PathOf("wide1-1", {"path-not-an-address"}),
        {"a control code in the path",
         [](TConfigFields&) {},
         [](TConfigImage& i) { i.Set(15, 0x02); },
         {"path-not-an-address"}},
        // The has-been-repeated bit: a letter as the seventh character.
        PathOf("WIDE1-A", {"path-repeated"}),
        {"bit 7 of the SSID byte",
         [](TConfigFields& f) { f.Path = "WIDE2-2"; },
         [](TConfigImage& i) { i.Set(20, i.At(20) | 0x80); },
         {"path-repeated"}},
        // Used-up hops, flooding paths, obsolete aliases.
        PathOf("WIDE1-0", {"path-hop-used-up"}),
        PathOf("WIDE2-0", {"path-hop-used-up"}),
        PathOf("WIDE2", {"path-hop-used-up"}),
        PathOf("WIDE1-2", {"path-wide1-more-hops"}),
        PathOf("WIDE3-3", {"path-too-many-hops"}),
        PathOf("WIDE7-7", {"path-too-many-hops"}),
        PathOf("RELAY", {"path-obsolete-alias"}),
        PathOf("WIDE", {"path-obsolete-alias"}),
        PathOf("TRACE", {"path-obsolete-alias"}),
        PathOf("TRACE2-2", {"path-obsolete-alias"}),
        // Symbols.
        Typed("weather symbol, primary", [](auto& f) { f.SymbolCode = "_"; }, {"symbol-weather"}),
        Typed("weather symbol, alternate",
              [](auto& f) {
                  // The underscore means weather in both tables, so the rule must not depend on
                  // the primary table that the row above uses.
                  f.SymbolTable = "\\";
                  f.SymbolCode = "_";
              },
              {"symbol-weather"}),
        Typed("/|", [](auto& f) { f.SymbolCode = "|"; }, {"symbol-code-reserved"}),
        Typed("\\~",
              [](auto& f) {
                  f.SymbolTable = "\\";
                  f.SymbolCode = "~";
              },
              {"symbol-code-reserved"}),
        Typed("rail overlay H=",
              [](auto& f) {
                  // H is an overlay on the alternate table's = and has a name of its own, so
                  // neither symbol-table nor symbol-unknown may be raised.
                  f.SymbolTable = "H";
                  f.SymbolCode = "=";
              },
              {}),
        Typed("IGate overlay I&",
              [](auto& f) {
                  f.SymbolTable = "I";
                  f.SymbolCode = "&";
              },
              {}),
        Typed("obsolete numbered circle /1", [](auto& f) { f.SymbolCode = "1"; },
              {"symbol-unknown"}),
        Typed("symbol table x", [](auto& f) { f.SymbolTable = "x"; }, {"symbol-table"}),
        Typed("symbol code DEL", [](auto& f) { f.SymbolCode = "\x7F"; }, {"symbol-code-range"}),
        Typed("unknown /D", [](auto& f) { f.SymbolCode = "D"; }, {"symbol-unknown"}),
        // Beacon texts: reserved and non-ASCII characters, texts read as data.
        TextOf("a text of 37 characters, too long!!!!", {"text-too-long"}, true),
        TextOf("a|b", {"text-reserved-character"}),
        TextOf("~home", {"text-reserved-character"}),
        TextOf("Gr\xFC\xDF"
               "e",
               {"text-not-ascii"}),
        TextOf("123/456 km to go", {"text-reads-as-data"}),
        TextOf("123/456 km to go", {}, true),
        TextOf("PHG5132", {"text-reads-as-data"}),
        TextOf("RNG0050", {"text-reads-as-data"}),
        TextOf("DFS2360", {"text-reads-as-data"}),
        TextOf("PHG5132", {}, false, true),
        TextOf("at /A=001234", {"text-reads-as-data"}),
        TextOf("at /A=001234", {"text-reads-as-data"}, true, true),
        TextOf("PHGarden party 12/3", {}),
        // Timing.
        Typed("Tx delay 0", [](auto& f) { f.TxDelay = "0"; }, {"tx-delay-short"}),
        Typed("Tx delay 40 ms", [](auto& f) { f.TxDelay = "40"; }, {"tx-delay-short"}),
        Typed("Tx delay 50 ms", [](auto& f) { f.TxDelay = "50"; }, {}),
        Typed("slow rate 1 min", [](auto& f) { f.SlowBeaconRate = "1"; }, {"slow-rate-short"}),
        Typed("slow rate 9 min", [](auto& f) { f.SlowBeaconRate = "9"; }, {"slow-rate-short"}),
        Typed("slow rate 10 min", [](auto& f) { f.SlowBeaconRate = "10"; }, {}),
        Typed("slow rate 0", [](auto& f) { f.SlowBeaconRate = "0"; }, {"slow-rate-none"}),
        Typed("beacon interval 0", [](auto& f) { f.BeaconInterval = "0"; },
              {"beacon-interval-none"}),
        Typed("beacon interval 1", [](auto& f) { f.BeaconInterval = "1"; }, {}),
        Typed("fast rate 0", [](auto& f) { f.FastBeaconRate = "0"; }, {"fast-rate-none"}),
        Typed("fast rate 59 s", [](auto& f) { f.FastBeaconRate = "59"; }, {"fast-rate-floods"}),
        Typed("low speed at high", [](auto& f) { f.LowSpeed = "93"; },
              {"low-speed-not-below-high"}),
        // The call sign and the tracker's own bytes.
        Typed("call sign with a dot", [](auto& f) { f.CallSign = "N0.AL-9"; },
              {"callsign-characters"}),
        Typed("SSID 16", [](auto& f) { f.CallSign = "N0CALL-16"; }, {"callsign-ssid"}),
        {"pathing rate 6",
         [](TConfigFields&) {},
         [](TConfigImage& i) { i.Set(21, 6); },
         {"pathing-rate-range"}},
        {"flags byte 2",
         [](TConfigFields&) {},
         [](TConfigImage& i) { i.Set(27, 2); },
         {"flags-byte"}},
        {"a delay step whole ms cannot hold",
         [](TConfigFields&) {},
         [](TConfigImage& i) { i.Set(29, 0xFD); },
         {"shown-value-not-held"}},
        // More than one rule at a time.
        Typed("weather symbol and a flooding path",
              [](auto& f) {
                  // The symbol is changed first, yet the path's key is expected first: the order
                  // comes from CheckImage, not from the order of the edits.
                  f.SymbolCode = "_";
                  f.Path = "WIDE5-5";
              },
              {"path-too-many-hops", "symbol-weather"}),
    };
    return cases;
}

// Order and repeats are kept, so a rule that fires twice for one image fails the comparison
// instead of being merged away.
TKeys KeysOf(const std::vector<TCheckWarning>& warnings) {
    TKeys keys;
    for (const TCheckWarning& warning : warnings)
        keys.push_back(warning.Key);
    return keys;
}

TEST(CheckRules, EachCaseRaisesItsWarningsAndNoOthers) {
    for (const TRuleCase& c : Cases()) {
        // Fresh settings for each row keep one row's edits out of the next. Rows that expect no
        // keys also prove that the sample settings raise no warning of their own.
        TConfigFields fields = test::SampleSettings();
        c.Fields(fields);
        TConfigImage image = EncodeImage(fields);
        // This has to follow EncodeImage, which would otherwise not have produced the bytes to
        // patch. The bit 7 row, for example, reads the SSID byte encoded for WIDE2-2 and sets 0x80
        // on top of it.
        c.Image(image);
        const std::vector<TCheckWarning> warnings = CheckImage(image);
        EXPECT_EQ(KeysOf(warnings), c.Keys) << c.What;
        for (const TCheckWarning& warning : warnings) {
            EXPECT_FALSE(warning.Why.empty()) << c.What;
            EXPECT_FALSE(warning.Source.empty()) << c.What;
        }
    }
}

TEST(CheckRules, EveryRuleHasAStableKeyAndACase) {
    std::set<std::string> keys;
    std::set<std::string> tried;
    // These are the keys the rows expect, not warnings seen here. The test above is what shows
    // that those rows really raise them.
    for (const TRuleCase& c : Cases())
        tried.insert(c.Keys.begin(), c.Keys.end());
    for (const TCheckRule& rule : CheckRules()) {
        // insert gives false in second when the key is already in the set, so two rules sharing a
        // key fail here.
        EXPECT_TRUE(keys.insert(std::string(rule.Key)).second) << rule.Key;
        // A rule added without a row that expects its key fails here, so a new rule needs at least
        // one case in the table.
        EXPECT_TRUE(tried.count(std::string(rule.Key))) << rule.Key << " has no case";
        EXPECT_FALSE(rule.Source.empty()) << rule.Key;
    }
}

TEST(CheckRules, ReasonsSayTheFormToType) {
    // In ECHO-1 the digit is the sixth character, so it lands in the call part of the address. The
    // second dash in ECHO--1 moves it to the seventh place, where the SSID belongs.
    const struct {
        const char* Path;
        // A fragment to be found in the reason, not the whole of it. The SSIDs in the starred
        // forms follow from AX.25's shift left by one bit: A is 0x41 and becomes 0x82, with the
        // top bit as the repeated mark and bits 1 to 4 giving SSID 1. K is 0x4B and becomes 0x96,
        // which gives SSID 11. A digit such as 1, 0x31, becomes 0x62 and leaves the mark clear.
        const char* Says;
    } cases[] = {
        {"ECHO-1", "ECHO-1 is stored as \"ECHO 1\", which no digipeater takes: the SSID is the "
                   "seventh character, so type ECHO--1"},
        {"SAR1-1", "type SAR1--1"},
        {"WIDE1-A", "goes out as WIDE1-1* and no digipeater repeats it; type a digit there "
                    "(WIDE1-1)"},
        {"WIDE2-0", "WIDE2 has no hop left"},
        {"DB0ABCK", "goes out as DB0ABC-11* and no digipeater repeats it; type a digit there "
                    "(DB0ABC1)"},
        {"WIDE3-3", "WIDE3-3 asks for 3 hops"},
        {"RELAY", "RELAY is valid AX.25 but an obsolete alias"},
    };
    for (const auto& c : cases) {
        TConfigFields fields = test::SampleSettings();
        fields.Path = c.Path;
        const std::vector<TCheckWarning> warnings = CheckImage(EncodeImage(fields));
        // ASSERT rather than EXPECT, since warnings[0] below is undefined for an empty list. A
        // wrong count therefore ends the test, and the remaining paths are not tried.
        ASSERT_EQ(warnings.size(), 1u) << c.Path;
        EXPECT_NE(warnings[0].Why.find(c.Says), std::string::npos) << warnings[0].Why;
    }
}

} // namespace
} // namespace vormel
