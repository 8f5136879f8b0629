/*
 * Keeps a constant table of APRS symbols, each keyed by a table character and a code character,
 * and answers questions about it. FindSymbol looks up one pair, first turning an overlay character
 * into the alternate table, and SymbolDescription builds the text shown to the user from its
 * answer. SymbolsMatching searches by words instead, testing each entry with Matches, which
 * compares names in lower case through Lower. Nothing is changed at run time, so the functions can
 * be called in any order.
 */
#include "aprs_symbols.h"

#include "text_codec.h"
#include "user_text.h"

#include <algorithm>
#include <cctype>

namespace vormel {

namespace {

// The names of the APRS symbols, written for this project from the APRS protocol's symbol
// list: the APRS Protocol Reference 1.0.1 (APRS Working Group, 2000), Appendix 2, with the
// later assignments of the APRS symbol list "symbolsX.txt" (aprs.org, Bob Bruninga, WB4APR).
// A symbol's name is a fact of the protocol; the short names below are this project's own
// wording, not text copied from those documents, and they fall under this project's licence
// (packaging/copyright). Codes those lists leave unassigned or reserved are not listed, so a
// check warns about them. Every alternate-table symbol may carry an overlay character.
constexpr TAprsSymbol Symbols[] = {
    {'/', '!', "police station"},
    {'/', '#', "digipeater"},
    {'/', '$', "phone"},
    {'/', '%', "DX cluster"},
    {'/', '&', "HF gateway"},
    {'/', '\'', "small aircraft"},
    {'/', '(', "mobile satellite station"},
    {'/', ')', "wheelchair"},
    {'/', '*', "snowmobile"},
    {'/', '+', "Red Cross"},
    {'/', ',', "Boy Scouts"},
    {'/', '-', "house"},
    {'/', '.', "X"},
    {'/', '/', "red dot"},
    {'/', '0', "circle 0"},
    {'/', '1', "circle 1"},
    {'/', '2', "circle 2"},
    {'/', '3', "circle 3"},
    {'/', '4', "circle 4"},
    {'/', '5', "circle 5"},
    {'/', '6', "circle 6"},
    {'/', '7', "circle 7"},
    {'/', '8', "circle 8"},
    {'/', '9', "circle 9"},
    {'/', ':', "fire"},
    {'/', ';', "campground"},
    {'/', '<', "motorcycle"},
    {'/', '=', "railroad engine"},
    {'/', '>', "car"},
    {'/', '?', "file server"},
    {'/', '@', "hurricane forecast position"},
    {'/', 'A', "aid station"},
    {'/', 'B', "BBS"},
    {'/', 'C', "canoe"},
    {'/', 'E', "eyeball (event)"},
    {'/', 'F', "farm vehicle (tractor)"},
    {'/', 'G', "grid square"},
    {'/', 'H', "hotel"},
    {'/', 'I', "TCP/IP station"},
    {'/', 'K', "school"},
    {'/', 'L', "PC user"},
    {'/', 'M', "MacAPRS"},
    {'/', 'N', "NTS station"},
    {'/', 'O', "balloon"},
    {'/', 'P', "police"},
    {'/', 'R', "recreational vehicle"},
    {'/', 'S', "space shuttle"},
    {'/', 'T', "SSTV"},
    {'/', 'U', "bus"},
    {'/', 'V', "ATV"},
    {'/', 'W', "weather service site"},
    {'/', 'X', "helicopter"},
    {'/', 'Y', "sailing yacht"},
    {'/', 'Z', "WinAPRS"},
    {'/', '[', "person (jogger)"},
    {'/', '\\', "triangle (DF station)"},
    {'/', ']', "post office"},
    {'/', '^', "large aircraft"},
    {'/', '_', "weather station"},
    {'/', '`', "dish antenna"},
    {'/', 'a', "ambulance"},
    {'/', 'b', "bicycle"},
    {'/', 'c', "incident command post"},
    {'/', 'd', "fire station"},
    {'/', 'e', "horse"},
    {'/', 'f', "fire truck"},
    {'/', 'g', "glider"},
    {'/', 'h', "hospital"},
    {'/', 'i', "island (IOTA)"},
    {'/', 'j', "jeep"},
    {'/', 'k', "truck"},
    {'/', 'l', "laptop"},
    {'/', 'm', "Mic-E repeater"},
    {'/', 'n', "node"},
    {'/', 'o', "emergency operations centre"},
    {'/', 'p', "dog (rover)"},
    {'/', 'q', "grid square above 128 m"},
    {'/', 'r', "repeater"},
    {'/', 's', "power boat"},
    {'/', 't', "truck stop"},
    {'/', 'u', "semi-trailer truck"},
    {'/', 'v', "van"},
    {'/', 'w', "water station"},
    {'/', 'x', "xAPRS (Unix)"},
    {'/', 'y', "house with yagi"},
    {'/', '|', "TNC stream switch"},
    {'/', '~', "TNC stream switch"},

    {'\\', '!', "emergency"},
    {'\\', '#', "digipeater (green star)"},
    {'\\', '$', "bank or ATM"},
    {'\\', '%', "power plant"},
    {'\\', '&', "gateway"},
    {'\\', '\'', "crash site"},
    {'\\', '(', "cloudy"},
    {'\\', ')', "firenet"},
    {'\\', '+', "church"},
    {'\\', ',', "Girl Scouts"},
    {'\\', '-', "house (HF)"},
    {'\\', '.', "ambiguous position (question mark)"},
    {'\\', '/', "waypoint destination"},
    {'\\', '0', "circle (IRLP, EchoLink, WIRES)"},
    {'\\', '8', "802.11 or other network node"},
    {'\\', '9', "gas station"},
    {'\\', ';', "park or picnic area"},
    {'\\', '<', "advisory (weather flag)"},
    {'\\', '>', "car (overlay)"},
    {'\\', '?', "information kiosk"},
    {'\\', '@', "hurricane or tropical storm"},
    {'\\', 'A', "box (DTMF, RFID)"},
    {'\\', 'C', "Coast Guard"},
    {'\\', 'D', "depot"},
    {'\\', 'E', "smoke"},
    {'\\', 'H', "haze"},
    {'\\', 'I', "rain shower"},
    {'\\', 'K', "Kenwood radio"},
    {'\\', 'L', "lighthouse"},
    {'\\', 'M', "MARS station"},
    {'\\', 'N', "navigation buoy"},
    {'\\', 'O', "rocket or balloon (overlay)"},
    {'\\', 'P', "parking"},
    {'\\', 'Q', "earthquake"},
    {'\\', 'R', "restaurant"},
    {'\\', 'S', "satellite"},
    {'\\', 'T', "thunderstorm"},
    {'\\', 'U', "sunny"},
    {'\\', 'V', "VORTAC navigation aid"},
    {'\\', 'W', "weather service site (overlay)"},
    {'\\', 'X', "pharmacy"},
    {'\\', 'Y', "radios and devices"},
    {'\\', '[', "wall cloud"},
    {'\\', '\\', "GPS symbol (overlay)"},
    {'\\', '^', "aircraft (overlay)"},
    {'\\', '_', "weather site (green digipeater)"},
    {'\\', '`', "rain"},
    {'\\', 'a', "ARRL, ARES, WinLink"},
    {'\\', 'c', "civil defence (RACES)"},
    {'\\', 'd', "DX spot"},
    {'\\', 'e', "sleet"},
    {'\\', 'f', "funnel cloud"},
    {'\\', 'g', "gale flags"},
    {'\\', 'h', "store or hamfest"},
    {'\\', 'i', "point of interest (box)"},
    {'\\', 'j', "work zone"},
    {'\\', 'k', "special vehicle (SUV, 4x4)"},
    {'\\', 'l', "area"},
    {'\\', 'm', "value sign"},
    {'\\', 'n', "triangle (overlay)"},
    {'\\', 'o', "small circle"},
    {'\\', 'r', "restrooms"},
    {'\\', 's', "ship or boat (overlay)"},
    {'\\', 't', "tornado"},
    {'\\', 'u', "truck (overlay)"},
    {'\\', 'v', "van (overlay)"},
    {'\\', 'w', "flooding"},
    {'\\', 'x', "wreck or obstruction"},
    {'\\', 'y', "Skywarn"},
    {'\\', 'z', "shelter (overlay)"},
    {'\\', '|', "TNC stream switch"},
    {'\\', '~', "TNC stream switch"},
};

// Folds byte by byte, which serves the plain ASCII names of the table; a letter of several bytes
// in a search word is not folded as one letter.
std::string Lower(std::string_view text) {
    std::string result(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char above 127 may be.
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// Every word must pass by itself, either as the exact two characters or as part of the name.
// "fire" and "truck" together match "fire truck" but not "fire station", which fails on the second
// word. The characters are compared with their case, since codes differ by it: "/k" is the truck
// and "/K" the school. An empty list of words matches every symbol, and so does an empty word.
bool Matches(const TAprsSymbol& symbol, std::span<const std::string> words) {
    const std::string name = Lower(symbol.Name);
    // The braces make a string of these two characters. Parentheses would choose the constructor
    // taking a count and a character, and '/' with '>' would give 47 times '>'.
    const std::string characters{symbol.Table, symbol.Code};
    for (const std::string& word : words)
        if (word != characters && name.find(Lower(word)) == std::string::npos)
            return false;
    return true;
}

} // namespace

std::span<const TAprsSymbol> AprsSymbols() {
    return Symbols;
}

// Lower-case letters are no overlays, and neither are '/' and '\', so the two real tables are
// never taken for one.
bool IsSymbolOverlay(char table) {
    return (table >= '0' && table <= '9') || (table >= 'A' && table <= 'Z');
}

// With table '3' and code '>' the search runs in the alternate table and finds "car (overlay)".
// The symbol returned then has the alternate table's character and not the '3', so a caller that
// wants to show the overlay must keep the character it passed in.
std::optional<TAprsSymbol> FindSymbol(char table, char code) {
    const char lookIn = IsSymbolOverlay(table) ? AlternateSymbolTable : table;
    for (const TAprsSymbol& symbol : Symbols)
        if (symbol.Table == lookIn && symbol.Code == code)
            return symbol;
    return std::nullopt;
}

// The symbol's name stays as the protocol has it, in every language: it is what a user
// looks a symbol up by.
std::string SymbolDescription(char table, char code) {
    // An empty box is stored as a 0 byte; it shows as nothing.
    std::string characters;
    for (char c : {table, code})
        if (c != '\0')
            characters += c;
    const std::optional<TAprsSymbol> symbol = FindSymbol(table, code);
    // No entry contains a 0 byte, so a half-filled pair ends here too: '/' with an empty code
    // gives "/ (no APRS symbol)", and two empty boxes give the text without characters. Only the
    // translated pattern is converted to the 8-bit text; the characters are filled in afterwards,
    // just as they are stored.
    if (!symbol)
        return characters.empty()
                   ? Utf8ToLatin8(Tr("Config", "no APRS symbol"))
                   : Fill(Utf8ToLatin8(Tr("Config", "%1 (no APRS symbol)")), {characters});
    // In English '3' and '>' give "3> car (overlay), overlay 3", while '/' and '>' pass on to the
    // last line and give "/> car".
    if (IsSymbolOverlay(table))
        return Fill(Utf8ToLatin8(Tr("Config", "%1 %2, overlay %3")),
                    {characters, symbol->Name, std::string(1, table)});
    return characters + " " + std::string(symbol->Name);
}

// Only the first character of each string counts. An empty string becomes the 0 byte that stands
// for an empty box, and front() is not called on it, which would be undefined.
std::string SymbolDescription(const std::string& table, const std::string& code) {
    return SymbolDescription(table.empty() ? '\0' : table.front(),
                             code.empty() ? '\0' : code.front());
}

// The result keeps the order of the table, primary symbols before alternate ones, and is empty
// when nothing matches. The lambda copies only the span, not the words, which is enough because it
// is used no longer than this call.
std::vector<TAprsSymbol> SymbolsMatching(std::span<const std::string> words) {
    std::vector<TAprsSymbol> result;
    std::copy_if(std::begin(Symbols), std::end(Symbols), std::back_inserter(result),
                 [words](const TAprsSymbol& symbol) { return Matches(symbol, words); });
    return result;
}

} // namespace vormel
