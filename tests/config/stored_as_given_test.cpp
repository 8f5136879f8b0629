// Values the tracker would hold as given, and values it would hold as something else.

#include "config/convert_error.h"
#include "config/decode_image.h"
#include "config/field_names.h"
#include "config/stored_as_given.h"

#include <gtest/gtest.h>

namespace vormel {
namespace {

// Looks the setting up by name and hands the field with the value to CheckStoredAsGiven. An empty
// optional means the value is held as given, a filled one says what would be held instead, and an
// EConvertError for unreadable numbers passes through to the caller.
std::optional<TStoredOtherwise> Check(std::string_view name, std::string_view value) {
    const TFieldInfo* field = FindField(name);
    // An unknown name throws, so a misspelt table row fails its test with that name in the message
    // instead of dereferencing a null pointer.
    if (field == nullptr)
        throw std::invalid_argument(std::string(name));
    return CheckStoredAsGiven(*field, value);
}

// "As given" allows for the forms a setting takes on its way through the tracker: a lower-case
// call sign comes back in capitals and a short path comes back padded, and neither counts as a
// difference. The rows with 40 and 56 characters fill their fields exactly; 57 characters for
// GpsConfig are refused further down.
TEST(CheckStoredAsGiven, AcceptsWhatReadsBackAsGiven) {
    const struct {
        const char* Name;
        // A std::string rather than a const char*, because some rows build their value at run
        // time.
        std::string Value;
    } cases[] = {
        {"CallSign", "N0CALL-7"},
        {"CallSign", "n0call-7"}, // upper-cased, as every Write does
        {"CallSign", "N0CALL"},
        {"CallSign", ""},
        {"CallSign", "N0CALL-16"}, // not AX.25, but held as given; `check` warns
        {"Path", "WIDE1-1"},
        {"Path", "wide1-1"}, // a path is not upper-cased
        {"Path", "WIDE2"},   // padded with blanks, read back as "WIDE2--"
        {"Path", "WIDE2--"},
        {"Path", ""},
        {"SymbolTable", "/"},
        {"SymbolTable", ""},
        {"SymbolCode", "\u00E9"},
        {"BeaconText", "QRV 145.500 \u00B0C \u20AC"},
        {"BeaconText", std::string(40, 't')},
        {"GpsConfig", std::string(56, 'g')},
        {"BeaconInterval", "0"},
        {"BeaconInterval", "255"},
        {"BeaconInterval", " 12"}, // the number rules' own forms of a number
        {"BeaconInterval", "$FF"},
        {"BeaconInterval", "+5"},
        {"PathingRate", "5"},
        {"CseSpd", "yes"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Check(c.Name, c.Value), std::nullopt) << c.Name << "=" << c.Value;
}

TEST(CheckStoredAsGiven, ScaledNumbersAreHeldWhenTheyReadBackAsGiven) {
    // Speeds are stored in knots (1.852 km/h), the delay in steps of 0.8 ms; a value is held
    // as given when it reads back as given. 10 km/h is 5 knots, read back as 9 km/h; every
    // whole ms reads back as itself.
    const struct {
        const char* Name;
        const char* Value;
        bool Held;
    } cases[] = {
        {"LowSpeed", "10", false},  {"LowSpeed", "9", true},   {"LowSpeed", "0", true},
        {"LowSpeed", "1", false},   {"LowSpeed", "2", true},   {"LowSpeed", "472", true},
        {"LowSpeed", "473", false}, {"LowSpeed", "-1", false}, {"HighSpeed", "1000", false},
        {"HighSpeed", "232", true}, // 125 knots, an exact half rounded to the even neighbour
        {"TxDelay", "3", true},     {"TxDelay", "2", true},    {"TxDelay", "204", true},
        {"TxDelay", "205", false},  {"TxDelay", "-5", false},  {"TxDelay", "-1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!Check(c.Name, c.Value).has_value(), c.Held) << c.Name << "=" << c.Value;
    // From Min to Max, a value is held exactly when what it reads back as is that value, and
    // one that is not names what it reads back as; above and below the range none is held.
    for (const TFieldInfo& field : FieldTable()) {
        if (field.Storage != EStorage::Number)
            continue;
        for (std::int64_t v = field.Min; v <= field.Max; ++v) {
            const std::int64_t back = FromStoredSteps(field, ToStoredSteps(field, v));
            const auto otherwise = CheckStoredAsGiven(field, std::to_string(v));
            ASSERT_EQ(otherwise.has_value(), back != v) << field.Name << "=" << v;
            if (otherwise) {
                EXPECT_EQ(otherwise->Stored, std::to_string(back) + " " + std::string(field.Unit));
            }
        }
        EXPECT_NE(CheckStoredAsGiven(field, std::to_string(field.Max + 1)), std::nullopt)
            << field.Name;
        EXPECT_NE(CheckStoredAsGiven(field, std::to_string(field.Min - 1)), std::nullopt)
            << field.Name;
    }
    // Of the speeds, about half read back as given; of the delays, every one.
    const auto held = [](const TFieldInfo& field) {
        int count = 0;
        for (std::int64_t v = field.Min; v <= field.Max; ++v)
            count += !CheckStoredAsGiven(field, std::to_string(v)).has_value();
        return count;
    };
    EXPECT_EQ(held(setting::LowSpeed), 256);
    EXPECT_EQ(held(setting::TxDelay), 205);
}

// The refusals come in two forms: numbers name the range the tracker holds, texts show what would
// be read back. Two rows follow from byte arithmetic. An SSID of -7 kept in one byte is 256 - 7 =
// 249, hence "AB-249". Call sign characters are shifted left by one bit, so 0xC4 becomes 0x188,
// loses its top bit to 0x88 and reads back as 0x44, "D"; 0xD6 becomes "V" the same way.
TEST(CheckStoredAsGiven, RefusesWhatTheTrackerWouldHoldOtherwise) {
    // Holds a terminal escape sequence. The refusal must show the escape byte as the visible text
    // \x1b, so that printing the message cannot change the terminal, while the stored form drops
    // that byte and keeps the rest.
    const std::string control = "a\x1b[31mb";
    const struct {
        const char* Name;
        std::string Value;
        // Only the beginning is compared, so the closing hint on what a field holds can be
        // reworded without touching each row.
        std::string Refusal; // how the refusal begins
    } cases[] = {
        {"BeaconInterval", "1000", "BeaconInterval=1000: the tracker holds 0 to 255 minutes"},
        {"BeaconInterval", "-1", "BeaconInterval=-1: the tracker holds 0 to 255 minutes"},
        {"BeaconInterval", "$FFFFFFFF",
         "BeaconInterval=$FFFFFFFF: the tracker holds 0 to 255 "
         "minutes"},
        {"LowSpeed", "-1", "LowSpeed=-1: the tracker holds 0 to 472 km/h"},
        {"TxDelay", "-5", "TxDelay=-5: the tracker holds 0 to 204 ms"},
        {"PathingRate", "255", "PathingRate=255: the tracker holds 0 to 5"},
        {"PathingRate", "-256", "PathingRate=-256: the tracker holds 0 to 5"},
        {"FastBeaconRate", "256", "FastBeaconRate=256: the tracker holds 0 to 255 seconds"},
        {"CallSign", "AB-100", "CallSign=AB-100 would be stored as \"AB-10\"; a call sign holds"},
        {"CallSign", "ABCDEFG-15", "CallSign=ABCDEFG-15 would be stored as \"ABCDEF-15\"; "},
        {"CallSign", "AB-X7", "CallSign=AB-X7 would be stored as \"AB-7\"; "},
        {"CallSign", "AB-07", "CallSign=AB-07 would be stored as \"AB-7\"; "},
        {"CallSign", "\u00C4\u00D6", // shifted, the top bits are lost
         "CallSign=\u00C4\u00D6 would be stored as \"DV\"; a call sign holds A\u2013Z and "
         "0\u20139"},
        {"CallSign", "N0 CALL", "CallSign=N0 CALL would be stored as \"N0CAL\"; "},
        {"CallSign", "N0CALL-", "CallSign=N0CALL- would be stored as \"N0CALL\"; "},
        {"CallSign", "AB--7", "CallSign=AB--7 would be stored as \"AB-249\"; "}, // SSID -7
        {"Path", "WIDE1-1,WIDE2-1", "Path=WIDE1-1,WIDE2-1 would be stored as \"WIDE1-1\"; "},
        {"Path", "WIDE1 1", "Path=WIDE1 1 would be stored as \"WIDE1-1\"; "},
        {"Path", "W!DE1-1", "Path=W!DE1-1 would be stored as \"W-DE1-1\"; "},
        {"SymbolTable", "//", "SymbolTable=// would be stored as \"/\"; the symbol table is one"},
        {"SymbolCode", "\u263A", "SymbolCode=\u263A would be stored as \"?\"; "},
        {"BeaconText", control, "BeaconText=a\\x1b[31mb would be stored as \"a[31mb\"; "},
        {"BeaconText", "\u263A",
         "BeaconText=\u263A would be stored as \"?\"; the beacon text "
         "holds 40 characters"},
        {"BeaconText", std::string(10000, 'a'),
         ("BeaconText=" + std::string(48, 'a') + "\u2026 (10000 characters) would be stored as \"" +
          std::string(40, 'a') + "\"; ")},
        {"GpsConfig", std::string(57, 'g'), "GpsConfig="},
    };
    for (const auto& c : cases) {
        const auto otherwise = Check(c.Name, c.Value);
        // Must come before the dereferences below, since reading an empty optional is undefined.
        // It ends the test at the first row that is accepted.
        ASSERT_TRUE(otherwise.has_value()) << c.Name << "=" << c.Value;
        EXPECT_EQ(otherwise->Setting, c.Name);
        // rfind with position 0 can match only at the start, so a result of 0 means the refusal
        // begins with the expected text.
        EXPECT_EQ(otherwise->Refusal().rfind(c.Refusal, 0), 0u) << otherwise->Refusal();
    }
}

// StoredNote tells of a value after the fact where Refusal tells of it beforehand; the hint after
// the semicolon is the same.
TEST(CheckStoredAsGiven, SaysWhatWasStoredInstead) {
    // Both numbers end up at the top of the byte. 1000 is held as 255 and does not wrap to 1000 -
    // 3 * 256 = 232.
    EXPECT_EQ(Check("BeaconInterval", "1000")->StoredNote(),
              "BeaconInterval=1000 stored as 255; the tracker holds 0 to 255 minutes");
    // -1 is not raised to 0: it is held as 255 knots, which reads back as 255 * 1.852 = 472 km/h.
    EXPECT_EQ(Check("LowSpeed", "-1")->StoredNote(),
              "LowSpeed=-1 stored as 472; the tracker holds 0 to 472 km/h");
    EXPECT_EQ(Check("CallSign", "AB-X7")
                  ->StoredNote()
                  .rfind("CallSign=AB-X7 stored as \"AB-7\"; "
                         "a call sign holds",
                         0),
              0u);
}

// Text that cannot be read as a number throws instead of returning a TStoredOtherwise, as there is
// no stored value to report. The error carries the setting and just the part that failed: for
// "AB-1X" that is the SSID "1X", not the whole call sign. A trailing blank fails too, although a
// leading one is accepted above.
TEST(CheckStoredAsGiven, ANumberThatIsNoNumberNamesItsSetting) {
    const struct {
        const char* Name;
        const char* Value;
        const char* Text; // the text that failed
    } cases[] = {
        {"LowSpeed", "fast", "fast"},
        {"BeaconInterval", "", ""},
        {"TxDelay", "12 ", "12 "},
        {"CallSign", "AB-1X", "1X"},
    };
    for (const auto& c : cases) {
        try {
            Check(c.Name, c.Value);
            // Reached only when Check returns normally, which would mean the bad number was taken.
            ADD_FAILURE() << c.Name << "=" << c.Value << " accepted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Setting(), c.Name);
            EXPECT_EQ(error.Text(), c.Text);
        }
    }
}

} // namespace
} // namespace vormel
