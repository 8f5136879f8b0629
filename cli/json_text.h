#pragma once
// JSON that a script can use: numbers as numbers, flags as true or false, texts as strings.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vormel::cli {

// A JSON string literal for UTF-8 text; control characters, DEL and the C1 codes escaped, and
// each byte of a malformed sequence (a file name may hold any bytes) given as U+FFFD.
std::string JsonString(const std::string& utf8);

// A member's value, given as 8-bit text as TConfigFields and the diffs hold it, as JSON: a
// number for the numeric members, true or false for a flag's "yes" or "no", else a string.
std::string JsonValue(std::string_view member, const std::string& text8);

// `{"a": 1, "b": 2}` from keys and their JSON values, on one line.
std::string JsonObject(const std::vector<std::pair<std::string_view, std::string>>& members);
// `[...]` with one JSON value a line, indented as a member of a top-level object.
std::string JsonArray(const std::vector<std::string>& items);

} // namespace vormel::cli
