/*
 * Walks the text from the front, one ASCII byte or one UTF-8 sequence at a time, copying what may
 * be shown and escaping the rest. Utf8Sequence judges and decodes the longer sequences for
 * TerminalSafe.
 */
#include "terminal_text.h"

#include <cstdio>

namespace vormel::cli {

namespace {

void AppendEscaped(std::string& out, unsigned code) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", code);
    out += escaped;
}

// The length of the well-formed UTF-8 sequence at the start of `text` and its code point, or
// 0 when the first byte begins none.
std::size_t Utf8Sequence(std::string_view text, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned first = byte(0);
    std::size_t length = 0;
    // 0xC0 and 0xC1 could only begin overlong forms, and 0xF5 upwards would pass U+10FFFF, so no
    // range includes them.
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        code = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        code = first & 0x0F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        code = first & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        // Each further byte adds six bits: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // A three-byte form must reach 0x800 and a four-byte form 0x10000, or a shorter one would do.
    // Two-byte forms were settled by their first byte.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF)
        return 0;
    return length;
}

} // namespace

std::string TerminalSafe(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto first = static_cast<unsigned char>(text.front());
        if (first < 0x80) {
            if (first < 0x20 || first == 0x7F)
                AppendEscaped(out, first);
            else
                out += char(first);
            text.remove_prefix(1);
            continue;
        }
        char32_t code = 0;
        const std::size_t length = Utf8Sequence(text, code);
        if (length == 0) {
            // Drops just this byte and tries again at the next, so a valid character after a
            // broken sequence survives: C3 followed by "A" gives "\xc3A".
            AppendEscaped(out, first);
            text.remove_prefix(1);
        } else {
            if (code >= 0x80 && code <= 0x9F)
                AppendEscaped(out, unsigned(code));
            else
                out.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return out;
}

} // namespace vormel::cli
