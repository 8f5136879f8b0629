#include "text_codec.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace vormel {

namespace {

// Code points of bytes 0x80..0x9F in Windows-1252. The five codes the code page leaves
// undefined stand for themselves; every other byte is its own code point.
constexpr std::array<char32_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

char32_t CodePointOf(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? High[byte - 0x80] : char32_t(byte);
}

// The byte for a code point, or '?' when Windows-1252 has none.
char ByteOf(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    for (std::size_t i = 0; i < High.size(); ++i)
        if (High[i] == codePoint)
            return static_cast<char>(0x80 + i);
    return '?';
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads one UTF-8 sequence at `pos`; returns false, consuming one byte, for a malformed one,
// so that each byte of a bad sequence becomes one "?".
bool NextCodePoint(std::string_view s, std::size_t& pos, char32_t& c) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    std::size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        c = lead;
        ++pos;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, min = 0x10000;
    } else {
        ++pos;
        return false;
    }
    if (pos + length > s.size()) {
        ++pos;
        return false;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(s[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return false;
        }
        c = (c << 6) | (next & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos; // overlong, surrogate or beyond Unicode: each byte stands alone
        return false;
    }
    pos += length;
    return true;
}

constexpr char Hex[] = "0123456789abcdef";

void AppendEscape(std::string& out, unsigned value) {
    out += "\\x";
    out += Hex[(value >> 4) & 0xF];
    out += Hex[value & 0xF];
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The code point of the escape "\xHH" at `pos` that ShownText writes (a control character or
// the backslash), or nothing.
std::optional<char32_t> ShownEscapeAt(std::string_view s, std::size_t pos) {
    if (pos + 4 > s.size() || s[pos] != '\\' || s[pos + 1] != 'x')
        return std::nullopt;
    const auto digit = [](char c) -> int {
        const char* at = c == '\0' ? nullptr : std::strchr(Hex, c);
        return at == nullptr ? -1 : int(at - Hex);
    };
    const int high = digit(s[pos + 2]), low = digit(s[pos + 3]);
    if (high < 0 || low < 0)
        return std::nullopt;
    const auto c = char32_t(high * 16 + low);
    if (!IsControl(c) && c != U'\\')
        return std::nullopt;
    return c;
}

} // namespace

std::string Latin8ToUtf8(std::string_view text8) {
    std::string out;
    out.reserve(text8.size());
    for (char byte : text8)
        AppendUtf8(out, CodePointOf(static_cast<unsigned char>(byte)));
    return out;
}

std::string Utf8ToLatin8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t c = 0;
        out += NextCodePoint(utf8, pos, c) ? ByteOf(c) : '?';
    }
    return out;
}

std::string TerminalSafe(std::string_view utf8) {
    const auto escape = AppendEscape;
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        char32_t c = 0;
        if (!NextCodePoint(utf8, pos, c))
            escape(out, static_cast<unsigned char>(utf8[start]));
        else if (IsControl(c))
            escape(out, static_cast<unsigned>(c));
        else
            out.append(utf8.substr(start, pos - start));
    }
    return out;
}

std::string ShownText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size(); ++pos)
        if (ShownEscapeAt(utf8, pos))
            AppendEscape(out, '\\'); // the backslash of a text that reads as an escape
        else
            out += utf8[pos];
    return TerminalSafe(out);
}

std::string FromShownText(std::string_view shown) {
    std::string out;
    out.reserve(shown.size());
    for (std::size_t pos = 0; pos < shown.size();) {
        if (const std::optional<char32_t> c = ShownEscapeAt(shown, pos)) {
            AppendUtf8(out, *c);
            pos += 4;
        } else {
            out += shown[pos++];
        }
    }
    return out;
}

} // namespace vormel
