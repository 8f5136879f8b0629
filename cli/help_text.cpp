/*
 * Looks up help texts in the user's language and breaks their lines to a width counted in
 * characters, since a translation may hold letters of several bytes.
 */
#include "help_text.h"

#include "config/user_text.h"

#include <algorithm>

namespace vormel::cli {

std::string HelpTr(std::string_view english) {
    return Tr("VormelctlHelp", std::string(english).c_str());
}

std::size_t Characters(std::string_view text) {
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        // Bytes of the form 10xxxxxx continue a character and are not counted: "Gerät" has 6 bytes
        // and counts 5.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string Wrapped(std::string_view text, std::size_t columns, std::string_view indent) {
    const std::size_t indentColumns = Characters(indent);
    std::string result;
    std::size_t start = 0;
    // With `<=`, an empty text, or what follows a final newline, still gives one line of its own.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view whole = text.substr(start, end - start);
        if (indentColumns + Characters(whole) <= columns) {
            result.append(indent).append(whole) += '\n';
            start = end + 1;
            continue;
        }
        std::string line(indent);
        std::size_t word = start;
        while (word < end) {
            const std::size_t blank = std::min(text.find(' ', word), end);
            const std::string_view next = text.substr(word, blank - word);
            // The first test asks whether the line holds a word yet, so a word too wide for
            // `columns` stands alone, unbroken. With 10 columns and no indent, "abcd efg" and "hi"
            // need 8 + 1 + 2 = 11, so "hi" starts a new line.
            if (line.size() > indent.size() && Characters(line) + 1 + Characters(next) > columns) {
                result += line + "\n";
                line = indent;
            }
            line += (line.size() > indent.size() ? " " : "") + std::string(next);
            word = blank + 1;
        }
        result += line + "\n";
        start = end + 1;
    }
    return result;
}

} // namespace vormel::cli
