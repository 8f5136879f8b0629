#include "config/text_codec.h"

#include <gtest/gtest.h>

#include <random>

namespace vormel {
namespace {

TEST(TextCodec, EveryByteHasOneCharacterAndComesBack) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = Latin8ToUtf8(all);
    EXPECT_EQ(Utf8ToLatin8(utf8), all);
}

TEST(TextCodec, UsesWindows1252WithItsGapsTakenAsTheSameCodePoint) {
    const struct {
        const char* Text8;
        const char* Utf8;
    } cases[] = {
        {"N0CALL-7", "N0CALL-7"}, {"\x80", "\u20AC"},   // euro sign
        {"\x9F", "\u0178"},                             // Y with diaeresis
        {"\x92", "\u2019"},                             // right single quote
        {"\xB0", "\u00B0"},                             // degree sign
        {"\xE9", "\u00E9"},                             // e acute
        {"\xFF", "\u00FF"},       {"\x81", "\xC2\x81"}, // the five undefined codes
        {"\x8D", "\xC2\x8D"},     {"\x8F", "\xC2\x8F"}, {"\x90", "\xC2\x90"}, {"\x9D", "\xC2\x9D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Latin8ToUtf8(c.Text8), c.Utf8) << c.Text8;
        EXPECT_EQ(Utf8ToLatin8(c.Utf8), c.Text8) << c.Utf8;
    }
}

TEST(TextCodec, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    const struct {
        const char* Utf8;
        const char* Text8;
    } cases[] = {
        {"\u0080", "?"},     // 0x80 is the euro sign, not U+0080
        {"\u4E2D", "?"},     // CJK
        {"\U0001F4E1", "?"}, // satellite antenna, four bytes
        {"a\xFF"
         "b",
         "a?b"},                 // malformed byte
        {"\xC3", "?"},           // truncated sequence
        {"\xC0\xAF", "??"},      // overlong encoding
        {"\xED\xA0\x80", "???"}, // surrogate
        {"\xE2\x82\xACx", "\x80x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8ToLatin8(c.Utf8), c.Text8) << c.Utf8;
}

TEST(TerminalSafe, EscapesControlCodesAndMalformedBytesOnly) {
    const struct {
        std::string Utf8;
        std::string Shown;
    } cases[] = {
        {"QRV 145.500 \u00B0C \u20AC", "QRV 145.500 \u00B0C \u20AC"},
        {"a\x1b[31mb", "a\\x1b[31mb"},
        {"\t\n\r", "\\x09\\x0a\\x0d"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7F", "\\x7f"},
        {"\u0085\u009B", "\\x85\\x9b"}, // C1 codes, e.g. the 8-bit CSI
        {"\xFF\xC3", "\\xff\\xc3"},     // not UTF-8
        {"\\", "\\"},                   // a backslash stays itself
    };
    for (const auto& c : cases)
        EXPECT_EQ(TerminalSafe(c.Utf8), c.Shown) << c.Shown;
}

TEST(ShownText, KeepsOrdinaryTextAndEscapesWhatCouldReadOtherwise) {
    const struct {
        std::string Text8;
        std::string Shown;
    } cases[] = {
        {"QRV 145.500 \xB0"
         "C \x80",
         "QRV 145.500 \u00B0C \u20AC"},
        {"$PMTK314,0*28\\r\\n", "$PMTK314,0*28\\r\\n"},       // a backslash and a letter
        {"\\x41 \\xZZ \\X81 \\x8", "\\x41 \\xZZ \\X81 \\x8"}, // no escape ShownText writes
        {"\x81\x8D\x8F\x90\x9D\x7F", "\\x81\\x8d\\x8f\\x90\\x9d\\x7f"},
        {"\x1B[2J", "\\x1b[2J"},
        {"\\x81", "\\x5cx81"}, // four characters, not the control character
        {"\\x5c", "\\x5cx5c"},
        {"\\\\x7f", "\\\\x5cx7f"},
        {"\\\x81", "\\\\x81"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownText(Latin8ToUtf8(c.Text8)), c.Shown) << c.Shown;
        EXPECT_EQ(Utf8ToLatin8(FromShownText(c.Shown)), c.Text8) << c.Shown;
    }
}

// Every byte, alone, between letters and after the beginnings of an escape, and random texts
// of backslashes, "x", hex digits and control codes: what ShownText shows reads back as the
// same text, and holds no byte a terminal takes as a control.
TEST(ShownText, EveryTextReadsBackAsTheSameBytes) {
    const auto check = [](const std::string& text8) {
        const std::string shown = ShownText(Latin8ToUtf8(text8));
        EXPECT_EQ(Utf8ToLatin8(FromShownText(shown)), text8) << shown;
        EXPECT_EQ(TerminalSafe(shown), shown);
    };
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        for (const char* before : {"", "a", "\\", "\\x", "\\x8", "\\x5"})
            check(std::string(before) + byte + "z");
    }
    std::mt19937 random(25);
    const std::string pieces = "\\x0159cdf\x81\x9D\x7F\x01\x1B\xE4";
    for (int round = 0; round < 20000; ++round) {
        std::string text8(random() % 9, ' ');
        for (char& c : text8)
            c = pieces[random() % pieces.size()];
        check(text8);
    }
}

} // namespace
} // namespace vormel
