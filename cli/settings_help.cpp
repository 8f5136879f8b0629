#include "settings_help.h"

#include "cli_output.h"
#include "help_text.h"

#include "config/aprs_symbols.h"
#include "config/field_names.h"
#include "config/text_codec.h"
#include "config/user_text.h"

#include <algorithm>
#include <string_view>

namespace vormel::cli {

namespace {

// The indent counts towards this width, which leaves 75 characters of text on a line.
constexpr std::size_t Columns = 79;
constexpr std::string_view Indent = "    ";

// The help's lines, indented and wrapped between words to the terminal's usual width.
std::string Indented(const std::string& text) {
    return Wrapped(text, Columns, Indent);
}

// The setting's help in the user's language: the settings' help texts are translated in the
// context "Settings", their English text the key.
std::string Help(const TFieldInfo& field) {
    return Tr("Settings", HelpText(field).c_str());
}

std::string ValueOf(const TConfigFields& fields, const TFieldInfo& field) {
    if (field.Kind == EFieldKind::Flag)
        return std::string(FlagText(fields.*field.Flag));
    return ShownText(Latin8ToUtf8(fields.*field.Text)); // as the plain lines show it
}

} // namespace

std::string SettingsHelp() {
    std::string text =
        Tr("VormelctlHelp",
           "Settings (Name=value), each with the label the window shows beside it:") +
        "\n";
    for (const TFieldInfo& field : FieldTable()) {
        // The label as the window shows it, in its translation.
        const std::string label = ShownLabel(field);
        text += "\n" + Fill(Tr("VormelctlHelp", "%1 (\"%2\")"), {field.Name, label}) + "\n" +
                Indented(Help(field));
    }
    return text + "\n" +
           Wrapped(Tr("VormelctlHelp", "Texts are UTF-8; flags take yes or no."), Columns);
}

void PrintFieldsExplained(std::FILE* out, const TConfigFields& fields) {
    for (const TFieldInfo& field : FieldTable()) {
        std::string line =
            std::string(field.Name) + "=" + ValueOf(fields, field) + "\n" + Indented(Help(field));
        // The symbol code's help ends with the symbol the two characters name.
        if (field.Name == setting::SymbolCode.Name)
            line += Indented(
                Fill(Tr("VormelctlHelp", "The symbol: %1"),
                     {ShownValue(SymbolDescription(fields.SymbolTable, fields.SymbolCode))}));
        std::fputs(line.c_str(), out);
    }
}

} // namespace vormel::cli
