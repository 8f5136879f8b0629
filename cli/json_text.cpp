#include "json_text.h"

#include "config/field_names.h"
#include "config/text_codec.h"

#include <algorithm>
#include <cstdio>

namespace vormel::cli {

namespace {

// The members the window shows as whole numbers.
bool IsNumberMember(std::string_view member) {
    const TFieldInfo* field = FindField(member);
    return field != nullptr && field->Storage == EStorage::Number;
}

bool IsFlagMember(std::string_view member) {
    const TFieldInfo* field = FindField(member);
    return field != nullptr && field->Kind == EFieldKind::Flag;
}

// A plain decimal, as the decoding writes numbers: a JSON number as it stands.
bool IsPlainDecimal(std::string_view text) {
    if (text.starts_with('-'))
        text.remove_prefix(1);
    return !text.empty() && (text == "0" || text.front() != '0') &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The length of the well-formed UTF-8 sequence at `pos`, or 0 for a malformed one (a stray
// or cut-off continuation, an overlong form, a surrogate, beyond U+10FFFF).
std::size_t Utf8SequenceLength(const std::string& text, std::size_t pos) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = at(pos);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    char32_t c = 0, min = 0;
    if ((lead & 0xE0) == 0xC0)
        length = 2, c = lead & 0x1F, min = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, c = lead & 0x0F, min = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, c = lead & 0x07, min = 0x10000;
    else
        return 0;
    if (pos + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((at(pos + i) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (at(pos + i) & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::string JsonString(const std::string& utf8) {
    std::string out = "\"";
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = Utf8SequenceLength(utf8, i);
        if (length == 0) {
            out += "\\ufffd"; // no UTF-8: JSON text is UTF-8 or it is no JSON
            ++i;
            continue;
        }
        // A C1 code is 0xC2 0x80..0x9F in UTF-8.
        const bool c1 = byte == 0xC2 && static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte < 0x20 || byte == 0x7F || c1) {
            const unsigned code = c1 ? static_cast<unsigned char>(utf8[i + 1]) : byte;
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
            out += escaped;
        } else {
            out.append(utf8, i, length);
        }
        i += length;
    }
    return out + "\"";
}

std::string JsonValue(std::string_view member, const std::string& text8) {
    if (IsNumberMember(member) && IsPlainDecimal(text8))
        return text8;
    if (IsFlagMember(member) && (text8 == "yes" || text8 == "no"))
        return text8 == "yes" ? "true" : "false";
    return JsonString(Latin8ToUtf8(text8));
}

std::string JsonObject(const std::vector<std::pair<std::string_view, std::string>>& members) {
    std::string json = "{";
    for (const auto& [key, value] : members)
        json += (json.size() > 1 ? ", " : "") + JsonString(std::string(key)) + ": " + value;
    return json + "}";
}

std::string JsonArray(const std::vector<std::string>& items) {
    if (items.empty())
        return "[]";
    std::string json = "[";
    for (const std::string& item : items)
        json += (json.size() > 1 ? ",\n    " : "\n    ") + item;
    return json + "\n  ]";
}

} // namespace vormel::cli
