#pragma once
// Settings as text, as `vormelctl show` prints them: one Name=value line each, the value
// verbatim after the first "=" (blanks, "=" and "#" included); blank lines and lines that
// begin with "#" are skipped, as are blanks before a name and between it and its "=". A line
// may end in CR LF; a byte order mark at the very start is skipped. A value reads as show
// writes it (config/text_codec.h, ShownText): "\x" and two lower-case hex digits of a control
// character or of a backslash stand for that character, so that every byte show prints comes
// back as the same byte.

#include "field_assignments.h"

#include <string>
#include <vector>

namespace vormel::cli {

// The assignments of the text, each setting at most once. On a line that is not Name=value,
// names no setting or names one a second time, returns false with `error` naming the line
// ("line 3: unknown setting 'Colour'; ...").
bool ParseSettingsText(const std::string& text, std::vector<TAssignment>& parsed,
                       std::string& error);

// Reads the settings text at `path` ("-" for standard input) and parses it. Returns 0, or 1
// after saying on standard error, naming the file, why it could not be read or parsed.
int ReadSettingsFile(const std::string& path, std::vector<TAssignment>& parsed);

} // namespace vormel::cli
