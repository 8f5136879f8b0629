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
    char Table;            // '/' or '\\', or the overlay character of a named overlay
    char Code;             // '!' to '~'
    std::string_view Name; // the protocol's English name, the same in every language
};

// Every named symbol of both tables, primary first, each table in code order, then the named
// overlays (an overlay that gives an alternate-table symbol a meaning of its own, such as
// "I&" IGate) in code order.
std::span<const TAprsSymbol> AprsSymbols();

// The symbol's name as the user reads it: the English name, and in another language its
// translation beside it ("car \u2013 Auto"). UTF-8.
std::string ShownSymbolName(const TAprsSymbol& symbol);

// Whether `table` is an overlay character: a digit or an upper-case letter standing in the
// table place of an alternate-table symbol.
bool IsSymbolOverlay(char table);

// The symbol the two characters name: the table "/" or "\", a named overlay, or an overlay
// on the alternate table. Nothing for a table character that is none of these or a code
// without a name.
std::optional<TAprsSymbol> FindSymbol(char table, char code);

// "/> car", "A> car (overlay), overlay A" for "A>", "I& IGate" for a named overlay, or the
// two characters and "(no APRS symbol)" when FindSymbol finds none. 8-bit text in the user's
// language; the symbol's English name stays, with its translation beside it (ShownSymbolName):
// users look symbols up by it.
std::string SymbolDescription(char table, char code);
// The same for the window's texts of the two boxes, each 0 or 1 characters (an empty box
// is a 0 byte, as it is stored).
std::string SymbolDescription(const std::string& table, const std::string& code);

// The symbols whose name, English or in the user's language, holds every one of `words` (any
// case), or whose two characters are one of the words ("/>" or "\>"). All symbols for no
// words.
std::vector<TAprsSymbol> SymbolsMatching(std::span<const std::string> words);

} // namespace vormel
