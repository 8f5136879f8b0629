/*
 * Explains the settings, either all of them as one text or each beside its current value. Both
 * ways walk the settings table in its order and send each help text through Indented, so they wrap
 * alike.
 */
#include "settings_help.h"

#include "cli_output.h"

#include "config/aprs_symbols.h"
#include "config/field_names.h"
#include "config/user_text.h"

#include <algorithm>
#include <string_view>

namespace vormel::cli {

namespace {

// The indent counts towards this width, which leaves 75 characters of text on a line.
constexpr std::size_t Columns = 79;
constexpr std::string_view Indent = "    ";

// The characters of a UTF-8 text, not its bytes.
std::size_t Characters(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a character and are skipped, so a two-byte "é" counts
    // once.
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

// The help's lines, indented and wrapped between words to the terminal's usual width.
std::string Indented(const std::string& text) {
    std::string result;
    std::size_t start = 0;
    // With `<=`, an empty text, or one that ends in a line break, still gives a last line holding
    // just the indent.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line(Indent);
        std::size_t word = start;
        while (word < end) {
            const std::size_t blank = std::min(text.find(' ', word), end);
            const std::string_view next(text.data() + word, blank - word);
            // A word moves to the next line only if the current one already has a word, so an
            // overlong word stands alone instead of leaving an empty line before it. After 70
            // characters a word of 8 still fits, 70 + 1 + 8 = 79, and one of 9 wraps.
            if (line.size() > Indent.size() && Characters(line) + 1 + Characters(next) > Columns) {
                result += line + "\n";
                line = Indent;
            }
            line += (line.size() > Indent.size() ? " " : "") + std::string(next);
            word = blank + 1;
        }
        result += line + "\n";
        start = end + 1;
    }
    return result;
}

// Flag and Text are pointers to members, and Kind decides which one is followed. Texts go through
// ShownValue, while a flag can only give one of two fixed words.
std::string ValueOf(const TConfigFields& fields, const TFieldInfo& field) {
    if (field.Kind == EFieldKind::Flag)
        return std::string(FlagText(fields.*field.Flag));
    return ShownValue(fields.*field.Text);
}

} // namespace

std::string SettingsHelp() {
    std::string text = "Settings (Name=value), each with the label the window shows beside it:\n";
    for (const TFieldInfo& field : FieldTable())
        text += "\n" + std::string(field.Name) + " (\"" + std::string(field.Label) + "\")\n" +
                Indented(HelpText(field));
    return text + "\nTexts are UTF-8; flags take yes or no.\n";
}

void PrintFieldsExplained(std::FILE* out, const TConfigFields& fields) {
    for (const TFieldInfo& field : FieldTable()) {
        std::string line = std::string(field.Name) + "=" + ValueOf(fields, field) + "\n" +
                           Indented(Tr("Settings", HelpText(field).c_str()));
        // The symbol code's help ends with the symbol the two characters name.
        if (field.Name == setting::SymbolCode.Name)
            line += Indented(
                Fill(Tr("Vormelctl", "The symbol: %1"),
                     {ShownValue(SymbolDescription(fields.SymbolTable, fields.SymbolCode))}));
        std::fputs(line.c_str(), out);
    }
}

} // namespace vormel::cli
