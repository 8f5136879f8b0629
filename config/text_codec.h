#pragma once
// The one place where the tool's 8-bit text meets the desktop's text (UTF-8).
// The 8-bit text is Windows-1252; the five codes that code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the code points of the same number, so every
// byte has a reading and every reading turns back into the same byte.

#include <string>
#include <string_view>

namespace vormel {

// Every byte becomes one character.
std::string Latin8ToUtf8(std::string_view text8);

// Every character becomes one byte; a character the code page cannot hold, and every
// malformed UTF-8 sequence, becomes "?".
std::string Utf8ToLatin8(std::string_view utf8);

// UTF-8 text made safe to print on a terminal: control characters (C0, DEL and C1) and the
// bytes of malformed sequences become "\x" and two hex digits, e.g. "\x1b".
std::string TerminalSafe(std::string_view utf8);

// A text as a settings text shows it, terminal-safe as TerminalSafe makes it and read back
// exactly by FromShownText: a control character (C0, DEL, C1) becomes "\x" and two lower-case
// hex digits, and so does a backslash (as "\x5c") where it begins such an escape itself, so
// that "\x81" as four characters never reads as the control character. Every other character,
// a backslash elsewhere included ("$PMTK\r"), stays as it is. `utf8` is well-formed UTF-8.
std::string ShownText(std::string_view utf8);

// The text ShownText shows as `shown`: each "\x" with two lower-case hex digits of a control
// character or of a backslash becomes that character; everything else stays as it is.
std::string FromShownText(std::string_view shown);

} // namespace vormel
