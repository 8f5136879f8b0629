/*
 * Checks how EncodeImage turns text fields into the bytes of the memory image, and which texts it
 * refuses. Apart from the test of the start values, the encoding tests take ValidFields, change
 * some members and compare the bytes at fixed addresses. The error tests catch EConvertError and
 * compare its message. In these cases, text that is too long or a number out of range is cut,
 * wrapped or limited without an error, while text that is no integer is refused. The expected
 * messages are English, so no translation may be installed while these tests run.
 */
#include "config/convert_error.h"
#include "config/encode_image.h"
#include "config/field_names.h"

#include <gtest/gtest.h>

#include <vector>

namespace vormel {
namespace {

// Fields that encode without error; each test changes what it looks at.
TConfigFields ValidFields() {
    // The start values leave at least one number empty, and an empty number does not encode. Only
    // empty ones get "0", so a number that the start values do give is kept.
    TConfigFields f = StartFields();
    for (const TFieldInfo& field : FieldTable())
        if (field.Storage == EStorage::Number && (f.*field.Text).empty())
            f.*field.Text = "0";
    return f;
}

std::vector<std::uint8_t> Bytes(const TConfigImage& image, std::size_t first, std::size_t n) {
    // The two iterators come from separate Bytes() calls, so both have to point into the image's
    // own storage. The bytes are copied out, which lets callers pass a temporary image. first + n
    // must not exceed 128.
    return {image.Bytes().begin() + first, image.Bytes().begin() + first + n};
}

using TBytes = std::vector<std::uint8_t>;

TEST(EncodeImage, DestinationIsTheConstantAddress) {
    const TConfigImage image = EncodeImage(ValidFields());
    EXPECT_EQ(Bytes(image, 0, 7), (TBytes{0x82, 0xA0, 0xAC, 0xA2, 0x94, 0x9A, 0x40}));
}

TEST(EncodeImage, CallSignAndSsid) {
    // The first hyphen splits the text. The name before it is cut or padded with blanks to six
    // characters, and at most two characters after it form the SSID, so "AB-15X" still gives 15.
    // The SSID n is stored as 2 * n + 96 modulo 256: 7 gives 110, which is 0x6E. With no hyphen,
    // or nothing after it, a shifted blank 0x40 is stored and nothing is converted.
    const struct {
        const char* CallSign;
        TBytes Area; // addresses 7..13
    } cases[] = {
        {"n0call-7", {0x9C, 0x60, 0x86, 0x82, 0x98, 0x98, 0x6E}},
        {"N0CALL", {0x9C, 0x60, 0x86, 0x82, 0x98, 0x98, 0x40}},
        {"N0CALLXY", {0x9C, 0x60, 0x86, 0x82, 0x98, 0x98, 0x40}},
        {"ABCDEFGH-1", {0x82, 0x84, 0x86, 0x88, 0x8A, 0x8C, 0x62}},
        {"AB-0", {0x82, 0x84, 0x40, 0x40, 0x40, 0x40, 0x60}},
        {"AB-15", {0x82, 0x84, 0x40, 0x40, 0x40, 0x40, 0x7E}},
        {"AB-15X", {0x82, 0x84, 0x40, 0x40, 0x40, 0x40, 0x7E}},
        {"AB-", {0x82, 0x84, 0x40, 0x40, 0x40, 0x40, 0x40}},
        {"-3", {0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x66}},
        {"", {0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40}},
        {"AB-99", {0x82, 0x84, 0x40, 0x40, 0x40, 0x40, 0x26}},      // (2*99+96) mod 256, no limit
        {"AB--1", {0x82, 0x84, 0x40, 0x40, 0x40, 0x40, 0x5E}},      // SSID text "-1"
        {"\xE4\xF6-1", {0xC8, 0xEC, 0x40, 0x40, 0x40, 0x40, 0x62}}, // top bit lost, not upper-cased
    };
    for (const auto& c : cases) {
        TConfigFields f = ValidFields();
        f.CallSign = c.CallSign;
        EXPECT_EQ(Bytes(EncodeImage(f), 7, 7), c.Area) << c.CallSign;
    }
}

TEST(EncodeImage, PathIsCutPaddedAndNotUpperCased) {
    // A hyphen is stored as a shifted blank, 0x40, so "WIDE1-1" and "WIDE1 1" would give the same
    // bytes. "N0CALL-1" has eight characters: the seventh, the hyphen, becomes 0x40 and the "1" is
    // cut.
    const struct {
        const char* Path;
        TBytes Area; // addresses 14..20
    } cases[] = {
        {"WIDE1-1", {0xAE, 0x92, 0x88, 0x8A, 0x62, 0x40, 0x62}},
        {"wide1-1", {0xEE, 0xD2, 0xC8, 0xCA, 0x62, 0x40, 0x62}},
        {"WIDE2", {0xAE, 0x92, 0x88, 0x8A, 0x64, 0x40, 0x40}},
        {"", {0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40}},
        {"N0CALL-1", {0x9C, 0x60, 0x86, 0x82, 0x98, 0x98, 0x40}},
    };
    for (const auto& c : cases) {
        TConfigFields f = ValidFields();
        f.Path = c.Path;
        EXPECT_EQ(Bytes(EncodeImage(f), 14, 7), c.Area) << c.Path;
    }
    TConfigFields withZero = ValidFields();
    // The length is given because the zero would otherwise end the string after "A".
    withZero.Path = std::string("A\0B", 3); // code 0 becomes a blank like "-"
    EXPECT_EQ(Bytes(EncodeImage(withZero), 14, 3), (TBytes{0x82, 0x40, 0x84}));
}

TEST(EncodeImage, EveryShiftedByteIsEven) {
    // Codes above 127 lose their top bit in the shift, but bit 0 must stay clear for them too:
    // 0xFF becomes 0xFE and 0x81 becomes 0x02. Addresses 0 to 20 cover destination, call sign and
    // path.
    TConfigFields f = ValidFields();
    f.CallSign = "\xFF\x81zZ9-9";
    f.Path = "\xFF\x01~ -9";
    const TConfigImage image = EncodeImage(f);
    for (std::size_t a = 0; a <= 20; ++a)
        EXPECT_EQ(image.At(a) % 2, 0) << "address " << a;
}

TEST(EncodeImage, NumbersGoThroughTheByteRules) {
    // Member is a pointer to the text member under test, so one loop can set a different field for
    // each case.
    struct TCase {
        std::string TConfigFields::*Member;
        std::size_t Address;
        const char* Text;
        std::uint8_t Byte;
    };
    // Values above 255 are held at 255, while negative ones wrap: -1 gives 255 and -256 gives 0.
    // The pathing rate is then limited to 5, so -1 ends as 5 but -256 as 0. Speeds fit a division
    // by 1.852 and delays one by 0.8, rounded before the limit: 474 km/h gives 255.9, so 256, so
    // 255. Halves go to the even number: a delay of 2 gives 2.5 and stores 2, while 6 gives 7.5
    // and stores 8.
    const TCase cases[] = {
        {&TConfigFields::BeaconTextInterval, 22, " 12", 12},
        {&TConfigFields::BeaconTextInterval, 22, "+5", 5},
        {&TConfigFields::FastBeaconRate, 23, "$1F", 31},
        {&TConfigFields::SlowBeaconRate, 24, "0x10", 16},
        {&TConfigFields::BeaconInterval, 28, "256", 255},
        {&TConfigFields::BeaconInterval, 28, "-1", 255},
        {&TConfigFields::BeaconInterval, 28, "-256", 0},
        {&TConfigFields::BeaconInterval, 28, "$FFFFFFFF", 255},
        {&TConfigFields::PathingRate, 21, "3", 3},
        {&TConfigFields::PathingRate, 21, "6", 5},
        {&TConfigFields::PathingRate, 21, "256", 5},
        {&TConfigFields::PathingRate, 21, "-1", 5},
        {&TConfigFields::PathingRate, 21, "-256", 0},
        {&TConfigFields::LowSpeed, 25, "10", 5},
        {&TConfigFields::LowSpeed, 25, "100", 54},
        {&TConfigFields::HighSpeed, 26, "472", 255},
        {&TConfigFields::HighSpeed, 26, "474", 255},
        {&TConfigFields::HighSpeed, 26, "1000", 255},
        {&TConfigFields::HighSpeed, 26, "-10", 251},
        {&TConfigFields::TxDelay, 29, "1", 1},
        {&TConfigFields::TxDelay, 29, "2", 2},
        {&TConfigFields::TxDelay, 29, "3", 4},
        {&TConfigFields::TxDelay, 29, "6", 8},
        {&TConfigFields::TxDelay, 29, "10", 12},
        {&TConfigFields::TxDelay, 29, "14", 18},
        {&TConfigFields::TxDelay, 29, "100", 125},
        {&TConfigFields::TxDelay, 29, "204", 255},
        {&TConfigFields::TxDelay, 29, "205", 255},
        {&TConfigFields::TxDelay, 29, "300", 255},
    };
    for (const TCase& c : cases) {
        // Starts afresh for each case, so that no earlier text can influence the byte.
        TConfigFields f = ValidFields();
        f.*c.Member = c.Text;
        EXPECT_EQ(EncodeImage(f).At(c.Address), c.Byte) << "'" << c.Text << "' at " << c.Address;
    }
}

TEST(EncodeImage, SymbolsFlagsAndTexts) {
    TConfigFields f = ValidFields();
    // Only the first character is stored; the "x" must not spill into the symbol code at 31.
    f.SymbolTable = "/x";
    f.SymbolCode = "\xE9";
    f.CseSpd = true;
    f.Altitude = true;
    f.BeaconText = std::string(45, 'b');
    // The doubled backslashes make this nine plain characters: backslash and "r" are stored as two
    // bytes, not turned into a carriage return.
    f.GpsConfig = "$PSRF\\r\\n";
    TConfigImage image = EncodeImage(f);
    EXPECT_EQ(image.At(30), '/');
    EXPECT_EQ(image.At(31), 0xE9);
    EXPECT_EQ(image.At(27), 5);
    EXPECT_EQ(Bytes(image, 32, 40), TBytes(40, 'b')); // cut to 40, GPS area its own
    EXPECT_EQ(Bytes(image, 72, 10), (TBytes{'$', 'P', 'S', 'R', 'F', '\\', 'r', '\\', 'n', 0}));
    // 72 + 9 = 81 is the first address behind the text; from there to the end the area is filled
    // with zeros.
    for (std::size_t a = 81; a < 128; ++a)
        EXPECT_EQ(image.At(a), 0);

    f.SymbolTable = "";
    f.SymbolCode = "";
    f.CseSpd = false;
    f.BeaconText = "";
    // Four characters more than the area holds. The 56 that fit reach address 127, and no
    // terminating zero is stored.
    f.GpsConfig = std::string(60, 'g');
    image = EncodeImage(f);
    EXPECT_EQ(image.At(30), 0); // an empty symbol stores 0, so a 0 read is written back
    EXPECT_EQ(image.At(31), 0);
    // Altitude is still on from above and counts 4; course/speed counts 1, which makes the 5 of
    // the first image.
    EXPECT_EQ(image.At(27), 4);
    EXPECT_EQ(Bytes(image, 32, 40), TBytes(40, 0));
    EXPECT_EQ(Bytes(image, 72, 56), TBytes(56, 'g'));
    f.Altitude = false;
    f.CseSpd = true;
    EXPECT_EQ(EncodeImage(f).At(27), 1);
}

TEST(EncodeImage, FirstBadFieldInConversionOrderIsNamed) {
    // Every number bad with a distinct text; fixing them one by one in conversion order
    // must name each in turn.
    TConfigFields f = ValidFields();
    f.CallSign = "AB-1X";
    f.BeaconTextInterval = "bti";
    f.FastBeaconRate = "fbr";
    f.SlowBeaconRate = "sbr";
    f.LowSpeed = "ls";
    f.HighSpeed = "hs";
    f.BeaconInterval = "bi";
    f.TxDelay = "td";
    f.PathingRate = "pr";
    // The conversion order is not the address order: the pathing rate is stored at 21, ahead of
    // the other numbers, but converted last.
    const struct {
        const char* Expected;
        std::string TConfigFields::*Fix;
    } order[] = {
        {"'1X' is not a valid integer value", &TConfigFields::CallSign},
        {"'bti' is not a valid integer value", &TConfigFields::BeaconTextInterval},
        {"'fbr' is not a valid integer value", &TConfigFields::FastBeaconRate},
        {"'sbr' is not a valid integer value", &TConfigFields::SlowBeaconRate},
        {"'ls' is not a valid integer value", &TConfigFields::LowSpeed},
        {"'hs' is not a valid integer value", &TConfigFields::HighSpeed},
        {"'bi' is not a valid integer value", &TConfigFields::BeaconInterval},
        {"'td' is not a valid integer value", &TConfigFields::TxDelay},
        {"'pr' is not a valid integer value", &TConfigFields::PathingRate},
    };
    for (const auto& step : order) {
        try {
            EncodeImage(f);
            ADD_FAILURE() << "expected " << step.Expected;
        } catch (const EConvertError& error) {
            // Each bad text is different, so the quoted text alone already tells which field was
            // converted first.
            EXPECT_STREQ(error.what(), step.Expected);
            // The error names the setting whose text failed.
            const TFieldInfo* field = FindField(error.Setting());
            ASSERT_NE(field, nullptr) << step.Expected;
            // Compares pointers to members, so it checks which field the error names and not what
            // the field holds.
            EXPECT_EQ(field->Text, step.Fix) << step.Expected;
        }
        // For the call sign, "1" is a name without an SSID, so nothing in it is left to convert.
        // Standing after the catch, the repair also happens when a message was wrong, and the walk
        // goes on to the next field.
        f.*step.Fix = "1";
    }
    EXPECT_NO_THROW(EncodeImage(f));
}

TEST(EncodeImage, SsidTextErrorsQuoteTheSsidTextAlone) {
    // The message quotes the two characters at most that were taken as the SSID: "A-B-1" splits at
    // its first hyphen and gives "B-". A trailing blank is refused, although numbers accept a
    // leading one, and blanks alone are refused although an empty SSID is not.
    const struct {
        const char* CallSign;
        const char* Message;
    } cases[] = {
        {"AB-1X", "'1X' is not a valid integer value"},
        {"AB-1 ", "'1 ' is not a valid integer value"},
        {"A-B-1", "'B-' is not a valid integer value"},
        {"AB-  ", "'  ' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        TConfigFields f = ValidFields();
        f.CallSign = c.CallSign;
        try {
            EncodeImage(f);
            ADD_FAILURE() << c.CallSign << " was accepted";
        } catch (const EConvertError& error) {
            EXPECT_STREQ(error.what(), c.Message);
        }
    }
}

TEST(EncodeImage, StartValuesFailOnTheFirstEmptyNumber) {
    try {
        // The start values are used as they are, without the "0" that ValidFields fills in.
        EncodeImage(StartFields());
        ADD_FAILURE() << "start values encoded";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'' is not a valid integer value");
    }
}

TEST(EncodeImage, LeavesTheFieldsItIsGivenUnchanged) {
    TConfigFields f = ValidFields();
    // Lower case on purpose: the image gets capitals, but the caller's text must keep its
    // spelling.
    f.CallSign = "n0call-7";
    const TConfigFields before = f;
    EncodeImage(f);
    EXPECT_EQ(f, before);
}

TEST(UpperCaseCallSign, ChangesOnlyAsciiLetters) {
    EXPECT_EQ(UpperCaseCallSign("n0call-7"), "N0CALL-7");
    // The byte 0xE4 stays as it is, whatever letter it is in an 8-bit character set; only a to z
    // change.
    EXPECT_EQ(UpperCaseCallSign("\xE4z-\xFF"), "\xE4Z-\xFF");
    // The zero in the middle must not end the work: the "b" behind it is changed too and the
    // length stays 3.
    EXPECT_EQ(UpperCaseCallSign(std::string("a\0b", 3)), std::string("A\0B", 3));
}

} // namespace
} // namespace vormel
