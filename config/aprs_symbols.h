#pragma once
// The APRS symbols by name: the primary table "/", the alternate table "\" and the overlay
// characters the alternate table takes in place of "\" (0-9, A-Z), so that a user picks a
// symbol by its name instead of knowing its two characters by heart.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vormel {

inline constexpr char PrimarySymbolTable = '/';
inline constexpr char AlternateSymbolTable = '\\';

struct TAprsSymbol {
    char Table; // '/' or '\\'
    char Code;  // '!' to '~'
    std::string_view Name;
};

// Every named symbol of both tables, primary first, each table in code order.
std::span<const TAprsSymbol> AprsSymbols();

// Whether `table` is an overlay character: a digit or an upper-case letter standing in the
// table place of an alternate-table symbol.
bool IsSymbolOverlay(char table);

// The symbol the two characters name: the table "/" or "\", or an overlay on the alternate
// table. Nothing for a table character that is none of these or a code without a name.
std::optional<TAprsSymbol> FindSymbol(char table, char code);

// "/> car", "\> car (overlay or car), overlay A" for "A>", or the two characters and
// "(no APRS symbol)" when FindSymbol finds none. 8-bit text in the user's language; the
// symbol's name stays as the protocol has it, in every language: users look symbols up by it.
std::string SymbolDescription(char table, char code);
// The same for the window's texts of the two boxes, each 0 or 1 characters (an empty box
// is a 0 byte, as it is stored).
std::string SymbolDescription(const std::string& table, const std::string& code);

// The symbols whose name holds every one of `words` (any case), or whose two characters are
// one of the words ("/>" or "\>"). All symbols for no words.
std::vector<TAprsSymbol> SymbolsMatching(std::span<const std::string> words);

} // namespace vormel
