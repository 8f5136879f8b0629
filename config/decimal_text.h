#pragma once
// Decimal numbers as the user's language writes them in prose: "621.7 ms" in English,
// "621,7 ms" in German. Machine text (JSON, Name=value lines, frames, dumps, command-line
// examples) keeps the point and does not come here. The front end sets the mark with the
// translation it installs (translations/translations.h); until then it is the point.

#include <string>

namespace vormel {

// `value` with `decimals` places after the decimal mark, whatever the C library's locale.
std::string DecimalText(double value, int decimals);

// The decimal mark (UTF-8) for every later DecimalText; an empty text is the point.
void SetDecimalMark(const std::string& mark);

} // namespace vormel
