/*
 * Turns a configuration into output in two forms, both made by walking FieldTable, and lists the
 * differences between two configurations. The plain form converts each member to text and then
 * passes it through ShownText; the JSON form is built as one string, so that it can also be set
 * into another object.
 */
#include "cli_output.h"

#include "json_text.h"

#include "config/field_names.h"
#include "config/text_codec.h"

#include <cstdio>

namespace vormel::cli {

namespace {

std::string ValueText(const TConfigFields& fields, const TFieldInfo& field) {
    // Flag and Text are pointers to members, and Kind tells which of the two to follow, so it is
    // tested first.
    if (field.Kind == EFieldKind::Flag)
        return std::string(FlagText(fields.*field.Flag));
    return Latin8ToUtf8(fields.*field.Text);
}

} // namespace

std::string ShownValue(const std::string& text8) {
    return TerminalSafe(Latin8ToUtf8(text8));
}

void PrintFields(std::FILE* out, const TConfigFields& fields) {
    for (const TFieldInfo& field : FieldTable()) {
        // As a settings text reads it back (settings_text.h), every byte as it is.
        const std::string value = ShownText(ValueText(fields, field));
        // Name is a string_view with no promise of a closing null, so its length goes along as the
        // precision.
        std::fprintf(out, "%.*s=%s\n", int(field.Name.size()), field.Name.data(), value.c_str());
    }
}

std::string FieldsJson(const TConfigFields& fields, std::string_view indent) {
    std::string json = "{";
    for (const TFieldInfo& field : FieldTable()) {
        // A length of 1 means that only the brace is there: the first member gets no comma before
        // it.
        json += json.size() == 1 ? "\n" : ",\n";
        json += std::string(indent) + "  " + JsonString(std::string(field.Name)) + ": ";
        json += field.Kind == EFieldKind::Flag ? (fields.*field.Flag ? "true" : "false")
                                               : JsonValue(field.Name, fields.*field.Text);
    }
    return json + "\n" + std::string(indent) + "}";
}

void PrintFieldsJson(std::FILE* out, const TConfigFields& fields) {
    std::fputs((FieldsJson(fields) + "\n").c_str(), out);
}

void PrintMemberChanges(std::FILE* out, const std::vector<TMemberChange>& changes) {
    // An empty value is shown as "", so that the line never reads "CallSign:  -> N0CALL-7".
    const auto shown = [](const std::string& text8) {
        return text8.empty() ? std::string("\"\"") : ShownValue(text8);
    };
    for (const TMemberChange& change : changes)
        std::fprintf(out, "%s: %s -> %s\n", change.Member.c_str(), shown(change.Old).c_str(),
                     shown(change.New).c_str());
}

} // namespace vormel::cli
