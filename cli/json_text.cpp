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

} // namespace

std::string JsonString(const std::string& utf8) {
    std::string out = "\"";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const auto byte = static_cast<unsigned char>(c);
        // A C1 code is 0xC2 0x80..0x9F in UTF-8.
        const bool c1 = byte == 0xC2 && i + 1 < utf8.size() &&
                        static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F || c1) {
            const unsigned code = c1 ? static_cast<unsigned char>(utf8[++i]) : byte;
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
            out += escaped;
        } else {
            out += c;
        }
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
