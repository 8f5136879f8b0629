#include "cli_output.h"

#include "config/field_names.h"
#include "config/text_codec.h"

#include <cstdio>

namespace vormel::cli {

namespace {
std::string ValueText(const TConfigFields& fields, const TFieldInfo& field) {
    if (field.Kind == EFieldKind::Flag)
        return std::string(FlagText(fields.*field.Flag));
    return Latin8ToUtf8(fields.*field.Text);
}
} // namespace

std::string FieldValueText(const TConfigFields& fields, std::string_view name) {
    const TFieldInfo* field = FindField(name);
    return field ? ValueText(fields, *field) : std::string();
}

void PrintFields(std::FILE* out, const TConfigFields& fields) {
    for (const TFieldInfo& field : FieldTable()) {
        const std::string value = ValueText(fields, field);
        std::fprintf(out, "%.*s=%s\n", int(field.Name.size()), field.Name.data(), value.c_str());
    }
}

std::string JsonString(const std::string& utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void PrintFieldsJson(std::FILE* out, const TConfigFields& fields) {
    std::string json = "{";
    bool first = true;
    for (const TFieldInfo& field : FieldTable()) {
        json += first ? "\n  " : ",\n  ";
        first = false;
        json += JsonString(std::string(field.Name)) + ": ";
        if (field.Kind == EFieldKind::Flag)
            json += fields.*field.Flag ? "true" : "false";
        else
            json += JsonString(Latin8ToUtf8(fields.*field.Text));
    }
    json += "\n}\n";
    std::fputs(json.c_str(), out);
}

} // namespace vormel::cli
