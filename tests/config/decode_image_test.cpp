/*
 * Checks how the bytes of a memory image become the texts and flags of TConfigFields. The tests
 * place chosen bytes at given addresses, decode the image and compare the fields with texts worked
 * out beforehand. Together they pin down the address map: call sign 7 to 13, path 14 to 20,
 * numbers and flags 21 to 29, symbols 30 and 31, beacon text 32 to 71, GPS string 72 to 127. Call
 * sign and path are held shifted left by one bit, symbols and texts are not.
 */
#include "config/decode_image.h"
#include "image_builder.h"

#include <gtest/gtest.h>

namespace vormel {
namespace {

using test::ImageWith;

TEST(DecodeImage, AllZeroImage) {
    const TConfigFields f = DecodeImage(TConfigImage());
    // No character of the call sign survives, and SSID byte 0 gives 0 - 48 = -48, which wraps to
    // 208 in a byte.
    EXPECT_EQ(f.CallSign, "-208");
    EXPECT_EQ(f.Path, "-------");
    EXPECT_EQ(f.BeaconText, "");
    EXPECT_EQ(f.SymbolTable, "");
    EXPECT_EQ(f.SymbolCode, "");
    EXPECT_EQ(f.GpsConfig, "");
    for (const std::string* number :
         {&f.BeaconInterval, &f.TxDelay, &f.PathingRate, &f.BeaconTextInterval, &f.LowSpeed,
          &f.HighSpeed, &f.SlowBeaconRate, &f.FastBeaconRate})
        EXPECT_EQ(*number, "0");
    EXPECT_FALSE(f.CseSpd);
    EXPECT_FALSE(f.Altitude);
}

// N0CALL in the call-sign area.
TConfigImage WithN0Call(std::uint8_t ssidByte) {
    // Each character is stored shifted left by one: 'N' is 0x4E and stands as 0x9C. The SSID byte
    // follows the six characters at address 13.
    return ImageWith(7, {0x9C, 0x60, 0x86, 0x82, 0x98, 0x98, ssidByte});
}

TEST(DecodeImage, SsidByte) {
    // The SSID is the byte shifted right by one, minus 48, modulo 256: 0x6E gives 55 - 48 = 7, and
    // 0x5E gives 47 - 48 = -1, so 255. Bit 0 is lost in the shift, so 0x60 and 0x61 agree. A
    // shifted blank, 0x40 or 0x41, means no SSID, and then the hyphen is left out as well.
    const struct {
        std::uint8_t Byte;
        const char* CallSign;
    } cases[] = {
        {0x60, "N0CALL-0"},  {0x61, "N0CALL-0"},   {0x6E, "N0CALL-7"},   {0x7E, "N0CALL-15"},
        {0x7F, "N0CALL-15"}, {0x40, "N0CALL"},     {0x41, "N0CALL"},     {0x00, "N0CALL-208"},
        {0xFF, "N0CALL-79"}, {0x5E, "N0CALL-255"}, {0x42, "N0CALL-241"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeImage(WithN0Call(c.Byte)).CallSign, c.CallSign) << std::hex << int(c.Byte);
}

TEST(DecodeImage, CallSignKeepsOnlyCharactersAboveExclamationMark) {
    const struct {
        std::initializer_list<std::uint8_t> Area; // addresses 7..12
        const char* CallSign;
    } cases[] = {
        {{0x82, 0x40, 0x84, 0x40, 0x40, 0x40}, "AB-0"},   // inner blanks join the characters
        {{0x82, 0x42, 0x84, 0x00, 0x02, 0x40}, "AB-0"},   // "!" and control codes dropped
        {{0x82, 0x44, 0x84, 0x40, 0x40, 0x40}, "A\"B-0"}, // a double quote stays
        {{0xC2, 0xC4, 0x62, 0x40, 0x40, 0x40}, "ab1-0"},  // lower case reads as lower case
        {{0x83, 0x85, 0x63, 0x41, 0x41, 0x41}, "AB1-0"},  // bit 0 ignored
    };
    for (const auto& c : cases) {
        TConfigImage image = ImageWith(7, c.Area);
        // 0x60 is SSID 0, the "-0" at the end of each expected text.
        image.Set(13, 0x60);
        EXPECT_EQ(DecodeImage(image).CallSign, c.CallSign);
    }
}

TEST(DecodeImage, PathHasAlwaysSevenCharacters) {
    // A code up to "!" reads as "-" after the shift: the blank 0x40 in the first case, 0x42 and
    // 0x00 in the last. Nothing is dropped as in the call sign, so the length stays 7.
    const struct {
        std::initializer_list<std::uint8_t> Area; // addresses 14..20
        const char* Path;
    } cases[] = {
        {{0xAE, 0x92, 0x88, 0x8A, 0x62, 0x40, 0x62}, "WIDE1-1"},
        {{0xAE, 0x92, 0x88, 0x8A, 0x64, 0x40, 0x40}, "WIDE2--"},
        {{0xEE, 0xD2, 0xC8, 0xCA, 0x62, 0x40, 0x62}, "wide1-1"},
        {{0x42, 0x44, 0x00, 0x01, 0x43, 0x45, 0xFF}, "-\"---\"\x7F"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeImage(ImageWith(14, c.Area)).Path, c.Path);
}

TEST(DecodeImage, TextAreasEndAtZeroAndSkipControlCodes) {
    EXPECT_EQ(DecodeImage(ImageWith(32, {0x41, 0x09, 0x42, 0x00, 0x43})).BeaconText, "AB");
    EXPECT_EQ(DecodeImage(ImageWith(72, {0x01, 0x24, 0x1F, 0x50, 0x00, 0x51})).GpsConfig, "$P");

    // Full areas: no terminating zero, and each area is read on its own.
    TConfigImage full;
    // Lower case here and upper case in the next area, with no zero in either: a beacon text read
    // past address 71 would be longer than 40 and run into capitals.
    for (std::size_t a = 32; a < 72; ++a)
        full.Set(a, 'a' + a % 26);
    for (std::size_t a = 72; a < 128; ++a)
        full.Set(a, 'A' + a % 26);
    const TConfigFields f = DecodeImage(full);
    ASSERT_EQ(f.BeaconText.size(), 40u);
    ASSERT_EQ(f.GpsConfig.size(), 56u);
    EXPECT_EQ(f.BeaconText.front(), 'a' + 32 % 26);
    EXPECT_EQ(f.GpsConfig.front(), 'A' + 72 % 26);

    // Bytes 128..255 are characters like any other.
    EXPECT_EQ(DecodeImage(ImageWith(32, {0xB0, 0xFF, 0x80})).BeaconText, "\xB0\xFF\x80");
}

TEST(DecodeImage, SymbolCharactersAreTakenUnshifted) {
    const TConfigFields f = DecodeImage(ImageWith(30, {'/', '>'}));
    EXPECT_EQ(f.SymbolTable, "/");
    EXPECT_EQ(f.SymbolCode, ">");
    // Byte 0 reads as an empty text, not as a character with code 0, and does not keep the symbol
    // code behind it from being read.
    EXPECT_EQ(DecodeImage(ImageWith(30, {0x00, 0xE9})).SymbolTable, "");
    EXPECT_EQ(DecodeImage(ImageWith(30, {0x00, 0xE9})).SymbolCode, "\xE9");
}

TEST(DecodeImage, NumbersAndScaledValues) {
    // Speeds fit the byte times 1.852 and delays the byte times 0.8, both rounded: 4 gives 7.408,
    // so 7, and 3.2, so 3.
    const struct {
        std::uint8_t Byte;
        const char* Speed;
        const char* TxDelay;
    } cases[] = {
        {0, "0", "0"},   {1, "2", "1"},       {3, "6", "2"},       {4, "7", "3"},
        {10, "19", "8"}, {125, "232", "100"}, {255, "472", "204"},
    };
    for (const auto& c : cases) {
        TConfigImage image = ImageWith(25, {c.Byte, c.Byte});
        image.Set(29, c.Byte);
        const TConfigFields f = DecodeImage(image);
        EXPECT_EQ(f.LowSpeed, c.Speed) << int(c.Byte);
        EXPECT_EQ(f.HighSpeed, c.Speed) << int(c.Byte);
        EXPECT_EQ(f.TxDelay, c.TxDelay) << int(c.Byte);
    }
    // Fills addresses 21 to 28 at once. The fast rate at 23 comes before the slow one at 24; the
    // speeds and flags at 25 to 27 stay 0.
    const TConfigFields f = DecodeImage(ImageWith(21, {7, 8, 9, 10, 0, 0, 0, 255}));
    EXPECT_EQ(f.PathingRate, "7");
    EXPECT_EQ(f.BeaconTextInterval, "8");
    EXPECT_EQ(f.FastBeaconRate, "9");
    EXPECT_EQ(f.SlowBeaconRate, "10");
    EXPECT_EQ(f.BeaconInterval, "255");
}

TEST(DecodeImage, FlagsByte) {
    // Bit 0 alone decides CseSpd. Altitude does not hang on bit 2 alone: 8 turns it on too, while
    // 2 turns on neither.
    const struct {
        std::uint8_t Byte;
        bool CseSpd, Altitude;
    } cases[] = {
        {0, false, false}, {1, true, false}, {2, false, false}, {3, true, false}, {4, false, true},
        {5, true, true},   {6, false, true}, {7, true, true},   {8, false, true}, {255, true, true},
    };
    for (const auto& c : cases) {
        const TConfigFields f = DecodeImage(ImageWith(27, {c.Byte}));
        EXPECT_EQ(f.CseSpd, c.CseSpd) << int(c.Byte);
        EXPECT_EQ(f.Altitude, c.Altitude) << int(c.Byte);
    }
}

TEST(DecodeImage, NeverFailsForAnyByteAtAnyAddress) {
    // Tries 128 * 256 = 32768 images with one chosen byte each; an exception from any of them
    // fails the test.
    for (std::size_t address = 0; address < TConfigImage::Size; ++address)
        for (int value = 0; value < 256; ++value) {
            const TConfigFields f = DecodeImage(ImageWith(address, {std::uint8_t(value)}));
            EXPECT_EQ(f.Path.size(), 7u);
            EXPECT_LE(f.BeaconText.size(), 40u);
            EXPECT_LE(f.GpsConfig.size(), 56u);
        }
}

} // namespace
} // namespace vormel
