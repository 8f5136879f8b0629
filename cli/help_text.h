#pragma once
// The texts of vormelctl's help and usage in the user's language, and their lines wrapped
// between words, so that a translation wraps by the same rule as the English.

#include <cstddef>
#include <string>
#include <string_view>

namespace vormel::cli {

// The widest line of the help's sentences: no English line is wider, so that only a
// translation's longer lines are broken.
inline constexpr std::size_t HelpColumns = 90;

// The help text `english` (a text of the context "VormelctlHelp") in the user's language.
std::string HelpTr(std::string_view english);

// The characters of a UTF-8 text, not its bytes: the columns it takes.
std::size_t Characters(std::string_view text);

// Each line of `text` behind `indent`, ended by a newline; a line wider than `columns`
// characters (the indent included) is broken between words, each part behind `indent` again.
// A line that fits stays as it is, byte for byte.
std::string Wrapped(std::string_view text, std::size_t columns, std::string_view indent = {});

} // namespace vormel::cli
