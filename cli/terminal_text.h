#pragma once
// Text that comes from outside (a dump's texts, file and port names, typed values) made safe
// for a terminal: nothing in it can move the cursor, change colours or end a line.

#include <string>
#include <string_view>

namespace vormel::cli {

// `text` with every control character escaped as "\xNN": C0 codes (0x00-0x1F, the line
// break too), DEL (0x7F), the C1 codes U+0080-U+009F (written as their code point, "\x9b"),
// and every byte that is no part of well-formed UTF-8 (written as the byte). Everything else,
// the backslash included, stays as it is.
std::string TerminalSafe(std::string_view text);

} // namespace vormel::cli
