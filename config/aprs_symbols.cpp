/*
 * Names the two-character APRS symbols and finds them either by their characters or by words. All
 * of it rests on one constant table that holds both symbol tables and the named overlays, and the
 * lookups walk that table from the front. FindSymbol goes from a table and a code character to an
 * entry, and SymbolDescription builds its display text on that; SymbolsMatching goes the other
 * way, from search words to entries. Names stay UTF-8 until SymbolDescription converts them to the
 * 8-bit text it returns. Nothing here changes at run time, and translations are asked of Tr on
 * each call, not kept.
 */
#include "aprs_symbols.h"

#include "text_codec.h"
#include "user_text.h"

#include <algorithm>
#include <cctype>
#include <utility>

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
    {'/', '!', QT_TRANSLATE_NOOP("AprsSymbol", "police station")},
    {'/', '#', QT_TRANSLATE_NOOP("AprsSymbol", "digipeater")},
    {'/', '$', QT_TRANSLATE_NOOP("AprsSymbol", "phone")},
    {'/', '%', QT_TRANSLATE_NOOP("AprsSymbol", "DX cluster")},
    {'/', '&', QT_TRANSLATE_NOOP("AprsSymbol", "HF gateway")},
    {'/', '\'', QT_TRANSLATE_NOOP("AprsSymbol", "small aircraft")},
    {'/', '(', QT_TRANSLATE_NOOP("AprsSymbol", "mobile satellite station")},
    {'/', ')', QT_TRANSLATE_NOOP("AprsSymbol", "wheelchair")},
    {'/', '*', QT_TRANSLATE_NOOP("AprsSymbol", "snowmobile")},
    {'/', '+', QT_TRANSLATE_NOOP("AprsSymbol", "Red Cross")},
    {'/', ',', QT_TRANSLATE_NOOP("AprsSymbol", "Boy Scouts")},
    {'/', '-', QT_TRANSLATE_NOOP("AprsSymbol", "house")},
    {'/', '.', QT_TRANSLATE_NOOP("AprsSymbol", "X")},
    {'/', '/', QT_TRANSLATE_NOOP("AprsSymbol", "red dot")},
    {'/', '0', QT_TRANSLATE_NOOP("AprsSymbol", "circle (obsolete)")},
    {'/', ':', QT_TRANSLATE_NOOP("AprsSymbol", "fire")},
    {'/', ';', QT_TRANSLATE_NOOP("AprsSymbol", "campground")},
    {'/', '<', QT_TRANSLATE_NOOP("AprsSymbol", "motorcycle")},
    {'/', '=', QT_TRANSLATE_NOOP("AprsSymbol", "railroad engine")},
    {'/', '>', QT_TRANSLATE_NOOP("AprsSymbol", "car")},
    {'/', '?', QT_TRANSLATE_NOOP("AprsSymbol", "file server")},
    {'/', '@', QT_TRANSLATE_NOOP("AprsSymbol", "hurricane forecast position")},
    {'/', 'A', QT_TRANSLATE_NOOP("AprsSymbol", "aid station")},
    {'/', 'B', QT_TRANSLATE_NOOP("AprsSymbol", "BBS")},
    {'/', 'C', QT_TRANSLATE_NOOP("AprsSymbol", "canoe")},
    {'/', 'E', QT_TRANSLATE_NOOP("AprsSymbol", "eyeball (event)")},
    {'/', 'F', QT_TRANSLATE_NOOP("AprsSymbol", "farm vehicle (tractor)")},
    {'/', 'G', QT_TRANSLATE_NOOP("AprsSymbol", "grid square")},
    {'/', 'H', QT_TRANSLATE_NOOP("AprsSymbol", "hotel")},
    {'/', 'I', QT_TRANSLATE_NOOP("AprsSymbol", "TCP/IP station")},
    {'/', 'K', QT_TRANSLATE_NOOP("AprsSymbol", "school")},
    {'/', 'L', QT_TRANSLATE_NOOP("AprsSymbol", "PC user")},
    {'/', 'M', QT_TRANSLATE_NOOP("AprsSymbol", "MacAPRS")},
    {'/', 'N', QT_TRANSLATE_NOOP("AprsSymbol", "NTS station")},
    {'/', 'O', QT_TRANSLATE_NOOP("AprsSymbol", "balloon")},
    {'/', 'P', QT_TRANSLATE_NOOP("AprsSymbol", "police")},
    {'/', 'R', QT_TRANSLATE_NOOP("AprsSymbol", "recreational vehicle")},
    {'/', 'S', QT_TRANSLATE_NOOP("AprsSymbol", "space shuttle")},
    {'/', 'T', QT_TRANSLATE_NOOP("AprsSymbol", "SSTV")},
    {'/', 'U', QT_TRANSLATE_NOOP("AprsSymbol", "bus")},
    {'/', 'V', QT_TRANSLATE_NOOP("AprsSymbol", "ATV")},
    {'/', 'W', QT_TRANSLATE_NOOP("AprsSymbol", "weather service site")},
    {'/', 'X', QT_TRANSLATE_NOOP("AprsSymbol", "helicopter")},
    {'/', 'Y', QT_TRANSLATE_NOOP("AprsSymbol", "sailing yacht")},
    {'/', 'Z', QT_TRANSLATE_NOOP("AprsSymbol", "WinAPRS")},
    {'/', '[', QT_TRANSLATE_NOOP("AprsSymbol", "person (jogger)")},
    {'/', '\\', QT_TRANSLATE_NOOP("AprsSymbol", "triangle (DF station)")},
    {'/', ']', QT_TRANSLATE_NOOP("AprsSymbol", "post office")},
    {'/', '^', QT_TRANSLATE_NOOP("AprsSymbol", "large aircraft")},
    {'/', '_', QT_TRANSLATE_NOOP("AprsSymbol", "weather station")},
    {'/', '`', QT_TRANSLATE_NOOP("AprsSymbol", "dish antenna")},
    {'/', 'a', QT_TRANSLATE_NOOP("AprsSymbol", "ambulance")},
    {'/', 'b', QT_TRANSLATE_NOOP("AprsSymbol", "bicycle")},
    {'/', 'c', QT_TRANSLATE_NOOP("AprsSymbol", "incident command post")},
    {'/', 'd', QT_TRANSLATE_NOOP("AprsSymbol", "fire station")},
    {'/', 'e', QT_TRANSLATE_NOOP("AprsSymbol", "horse")},
    {'/', 'f', QT_TRANSLATE_NOOP("AprsSymbol", "fire truck")},
    {'/', 'g', QT_TRANSLATE_NOOP("AprsSymbol", "glider")},
    {'/', 'h', QT_TRANSLATE_NOOP("AprsSymbol", "hospital")},
    {'/', 'i', QT_TRANSLATE_NOOP("AprsSymbol", "island (IOTA)")},
    {'/', 'j', QT_TRANSLATE_NOOP("AprsSymbol", "jeep")},
    {'/', 'k', QT_TRANSLATE_NOOP("AprsSymbol", "truck")},
    {'/', 'l', QT_TRANSLATE_NOOP("AprsSymbol", "laptop")},
    {'/', 'm', QT_TRANSLATE_NOOP("AprsSymbol", "Mic-E repeater")},
    {'/', 'n', QT_TRANSLATE_NOOP("AprsSymbol", "node")},
    {'/', 'o', QT_TRANSLATE_NOOP("AprsSymbol", "emergency operations centre")},
    {'/', 'p', QT_TRANSLATE_NOOP("AprsSymbol", "dog (rover)")},
    {'/', 'q', QT_TRANSLATE_NOOP("AprsSymbol", "grid square above 128 m")},
    {'/', 'r', QT_TRANSLATE_NOOP("AprsSymbol", "repeater")},
    {'/', 's', QT_TRANSLATE_NOOP("AprsSymbol", "power boat")},
    {'/', 't', QT_TRANSLATE_NOOP("AprsSymbol", "truck stop")},
    {'/', 'u', QT_TRANSLATE_NOOP("AprsSymbol", "semi-trailer truck")},
    {'/', 'v', QT_TRANSLATE_NOOP("AprsSymbol", "van")},
    {'/', 'w', QT_TRANSLATE_NOOP("AprsSymbol", "water station")},
    {'/', 'x', QT_TRANSLATE_NOOP("AprsSymbol", "xAPRS (Unix)")},
    {'/', 'y', QT_TRANSLATE_NOOP("AprsSymbol", "house with yagi")},

    {'\\', '!', QT_TRANSLATE_NOOP("AprsSymbol", "emergency")},
    {'\\', '#', QT_TRANSLATE_NOOP("AprsSymbol", "digipeater (green star)")},
    {'\\', '$', QT_TRANSLATE_NOOP("AprsSymbol", "bank or ATM")},
    {'\\', '%', QT_TRANSLATE_NOOP("AprsSymbol", "power plant")},
    {'\\', '&', QT_TRANSLATE_NOOP("AprsSymbol", "gateway")},
    {'\\', '\'', QT_TRANSLATE_NOOP("AprsSymbol", "crash site")},
    {'\\', '(', QT_TRANSLATE_NOOP("AprsSymbol", "cloudy")},
    {'\\', ')', QT_TRANSLATE_NOOP("AprsSymbol", "firenet")},
    {'\\', '+', QT_TRANSLATE_NOOP("AprsSymbol", "church")},
    {'\\', ',', QT_TRANSLATE_NOOP("AprsSymbol", "Girl Scouts")},
    {'\\', '-', QT_TRANSLATE_NOOP("AprsSymbol", "house (HF)")},
    {'\\', '.', QT_TRANSLATE_NOOP("AprsSymbol", "ambiguous position (question mark)")},
    {'\\', '/', QT_TRANSLATE_NOOP("AprsSymbol", "waypoint destination")},
    {'\\', '0', QT_TRANSLATE_NOOP("AprsSymbol", "circle (IRLP, EchoLink, WIRES)")},
    {'\\', '8', QT_TRANSLATE_NOOP("AprsSymbol", "802.11 or other network node")},
    {'\\', '9', QT_TRANSLATE_NOOP("AprsSymbol", "gas station")},
    {'\\', ';', QT_TRANSLATE_NOOP("AprsSymbol", "park or picnic area")},
    {'\\', '<', QT_TRANSLATE_NOOP("AprsSymbol", "advisory (weather flag)")},
    {'\\', '=', QT_TRANSLATE_NOOP("AprsSymbol", "railway (overlay)")},
    {'\\', '>', QT_TRANSLATE_NOOP("AprsSymbol", "car (overlay)")},
    {'\\', '?', QT_TRANSLATE_NOOP("AprsSymbol", "information kiosk")},
    {'\\', '@', QT_TRANSLATE_NOOP("AprsSymbol", "hurricane or tropical storm")},
    {'\\', 'A', QT_TRANSLATE_NOOP("AprsSymbol", "box (DTMF, RFID)")},
    {'\\', 'C', QT_TRANSLATE_NOOP("AprsSymbol", "Coast Guard")},
    {'\\', 'D', QT_TRANSLATE_NOOP("AprsSymbol", "depot")},
    {'\\', 'E', QT_TRANSLATE_NOOP("AprsSymbol", "smoke")},
    {'\\', 'H', QT_TRANSLATE_NOOP("AprsSymbol", "haze")},
    {'\\', 'I', QT_TRANSLATE_NOOP("AprsSymbol", "rain shower")},
    {'\\', 'K', QT_TRANSLATE_NOOP("AprsSymbol", "Kenwood radio")},
    {'\\', 'L', QT_TRANSLATE_NOOP("AprsSymbol", "lighthouse")},
    {'\\', 'M', QT_TRANSLATE_NOOP("AprsSymbol", "MARS station")},
    {'\\', 'N', QT_TRANSLATE_NOOP("AprsSymbol", "navigation buoy")},
    {'\\', 'O', QT_TRANSLATE_NOOP("AprsSymbol", "rocket or balloon (overlay)")},
    {'\\', 'P', QT_TRANSLATE_NOOP("AprsSymbol", "parking")},
    {'\\', 'Q', QT_TRANSLATE_NOOP("AprsSymbol", "earthquake")},
    {'\\', 'R', QT_TRANSLATE_NOOP("AprsSymbol", "restaurant")},
    {'\\', 'S', QT_TRANSLATE_NOOP("AprsSymbol", "satellite")},
    {'\\', 'T', QT_TRANSLATE_NOOP("AprsSymbol", "thunderstorm")},
    {'\\', 'U', QT_TRANSLATE_NOOP("AprsSymbol", "sunny")},
    {'\\', 'V', QT_TRANSLATE_NOOP("AprsSymbol", "VORTAC navigation aid")},
    {'\\', 'W', QT_TRANSLATE_NOOP("AprsSymbol", "weather service site (overlay)")},
    {'\\', 'X', QT_TRANSLATE_NOOP("AprsSymbol", "pharmacy")},
    {'\\', 'Y', QT_TRANSLATE_NOOP("AprsSymbol", "radios and devices")},
    {'\\', '[', QT_TRANSLATE_NOOP("AprsSymbol", "wall cloud")},
    {'\\', '\\', QT_TRANSLATE_NOOP("AprsSymbol", "GPS symbol (overlay)")},
    {'\\', '^', QT_TRANSLATE_NOOP("AprsSymbol", "aircraft (overlay)")},
    {'\\', '_', QT_TRANSLATE_NOOP("AprsSymbol", "weather site (green digipeater)")},
    {'\\', '`', QT_TRANSLATE_NOOP("AprsSymbol", "rain")},
    {'\\', 'a', QT_TRANSLATE_NOOP("AprsSymbol", "ARRL, ARES, WinLink")},
    {'\\', 'c', QT_TRANSLATE_NOOP("AprsSymbol", "civil defence (RACES)")},
    {'\\', 'd', QT_TRANSLATE_NOOP("AprsSymbol", "DX spot")},
    {'\\', 'e', QT_TRANSLATE_NOOP("AprsSymbol", "sleet")},
    {'\\', 'f', QT_TRANSLATE_NOOP("AprsSymbol", "funnel cloud")},
    {'\\', 'g', QT_TRANSLATE_NOOP("AprsSymbol", "gale flags")},
    {'\\', 'h', QT_TRANSLATE_NOOP("AprsSymbol", "store or hamfest")},
    {'\\', 'i', QT_TRANSLATE_NOOP("AprsSymbol", "point of interest (box)")},
    {'\\', 'j', QT_TRANSLATE_NOOP("AprsSymbol", "work zone")},
    {'\\', 'k', QT_TRANSLATE_NOOP("AprsSymbol", "special vehicle (SUV, 4x4)")},
    {'\\', 'l', QT_TRANSLATE_NOOP("AprsSymbol", "area")},
    {'\\', 'm', QT_TRANSLATE_NOOP("AprsSymbol", "value sign")},
    {'\\', 'n', QT_TRANSLATE_NOOP("AprsSymbol", "triangle (overlay)")},
    {'\\', 'o', QT_TRANSLATE_NOOP("AprsSymbol", "small circle")},
    {'\\', 'r', QT_TRANSLATE_NOOP("AprsSymbol", "restrooms")},
    {'\\', 's', QT_TRANSLATE_NOOP("AprsSymbol", "ship or boat (overlay)")},
    {'\\', 't', QT_TRANSLATE_NOOP("AprsSymbol", "tornado")},
    {'\\', 'u', QT_TRANSLATE_NOOP("AprsSymbol", "truck (overlay)")},
    {'\\', 'v', QT_TRANSLATE_NOOP("AprsSymbol", "van (overlay)")},
    {'\\', 'w', QT_TRANSLATE_NOOP("AprsSymbol", "flooding")},
    {'\\', 'x', QT_TRANSLATE_NOOP("AprsSymbol", "wreck or obstruction")},
    {'\\', 'y', QT_TRANSLATE_NOOP("AprsSymbol", "Skywarn")},
    {'\\', 'z', QT_TRANSLATE_NOOP("AprsSymbol", "shelter (overlay)")},

    // Named overlays of the newer symbol list: an overlay character that gives an
    // alternate-table symbol a meaning of its own.
    {'E', '!', QT_TRANSLATE_NOOP("AprsSymbol", "ELT or EPIRB (emergency beacon)")},
    {'V', '!', QT_TRANSLATE_NOOP("AprsSymbol", "volcanic eruption or lava")},
    {'1', '#', QT_TRANSLATE_NOOP("AprsSymbol", "WIDE1-1 fill-in digipeater")},
    {'A', '#', QT_TRANSLATE_NOOP("AprsSymbol", "digipeater on an alternate frequency")},
    {'E', '#', QT_TRANSLATE_NOOP("AprsSymbol", "digipeater on emergency power")},
    {'I', '#', QT_TRANSLATE_NOOP("AprsSymbol", "digipeater with IGate")},
    {'L', '#', QT_TRANSLATE_NOOP("AprsSymbol", "digipeater trapping long WIDEn-N paths")},
    {'S', '#', QT_TRANSLATE_NOOP("AprsSymbol", "SSn-N digipeater")},
    {'W', '#', QT_TRANSLATE_NOOP("AprsSymbol", "WIDEn-N digipeater with trapping")},
    {'X', '#', QT_TRANSLATE_NOOP("AprsSymbol", "experimental digipeater")},
    {'E', '%', QT_TRANSLATE_NOOP("AprsSymbol", "emergency power")},
    {'N', '%', QT_TRANSLATE_NOOP("AprsSymbol", "nuclear power plant")},
    {'S', '%', QT_TRANSLATE_NOOP("AprsSymbol", "solar power plant")},
    {'W', '%', QT_TRANSLATE_NOOP("AprsSymbol", "wind power plant")},
    {'2', '&', QT_TRANSLATE_NOOP("AprsSymbol", "TX IGate, two hops")},
    {'I', '&', QT_TRANSLATE_NOOP("AprsSymbol", "IGate")},
    {'P', '&', QT_TRANSLATE_NOOP("AprsSymbol", "PSKmail node")},
    {'R', '&', QT_TRANSLATE_NOOP("AprsSymbol", "RX-only IGate")},
    {'T', '&', QT_TRANSLATE_NOOP("AprsSymbol", "TX IGate, one hop")},
    {'W', '&', QT_TRANSLATE_NOOP("AprsSymbol", "WIRES-X node")},
    {'A', '\'', QT_TRANSLATE_NOOP("AprsSymbol", "car crash site")},
    {'H', '\'', QT_TRANSLATE_NOOP("AprsSymbol", "hazardous incident")},
    {'M', '\'', QT_TRANSLATE_NOOP("AprsSymbol", "multi-vehicle crash site")},
    {'T', '\'', QT_TRANSLATE_NOOP("AprsSymbol", "truck wreck")},
    {'B', '-', QT_TRANSLATE_NOOP("AprsSymbol", "house off grid (battery)")},
    {'E', '-', QT_TRANSLATE_NOOP("AprsSymbol", "house on emergency power")},
    {'O', '-', QT_TRANSLATE_NOOP("AprsSymbol", "house, operator present")},
    {'S', '-', QT_TRANSLATE_NOOP("AprsSymbol", "house on solar power")},
    {'W', '-', QT_TRANSLATE_NOOP("AprsSymbol", "house on wind power")},
    {'A', '0', QT_TRANSLATE_NOOP("AprsSymbol", "AllStar node")},
    {'E', '0', QT_TRANSLATE_NOOP("AprsSymbol", "EchoLink node")},
    {'I', '0', QT_TRANSLATE_NOOP("AprsSymbol", "IRLP repeater")},
    {'S', '0', QT_TRANSLATE_NOOP("AprsSymbol", "staging area")},
    {'V', '0', QT_TRANSLATE_NOOP("AprsSymbol", "EchoLink and IRLP node")},
    {'W', '0', QT_TRANSLATE_NOOP("AprsSymbol", "WIRES node")},
    {'F', ';', QT_TRANSLATE_NOOP("AprsSymbol", "Field Day")},
    {'I', ';', QT_TRANSLATE_NOOP("AprsSymbol", "Islands on the Air (IOTA)")},
    {'S', ';', QT_TRANSLATE_NOOP("AprsSymbol", "Summits on the Air (SOTA)")},
    {'W', ';', QT_TRANSLATE_NOOP("AprsSymbol", "WOTA")},
    {'B', '=', QT_TRANSLATE_NOOP("AprsSymbol", "tram or trolley")},
    {'C', '=', QT_TRANSLATE_NOOP("AprsSymbol", "commuter train")},
    {'F', '=', QT_TRANSLATE_NOOP("AprsSymbol", "freight train")},
    {'H', '=', QT_TRANSLATE_NOOP("AprsSymbol", "high-speed train")},
    {'M', '=', QT_TRANSLATE_NOOP("AprsSymbol", "monorail")},
    {'P', '=', QT_TRANSLATE_NOOP("AprsSymbol", "passenger train")},
    {'S', '=', QT_TRANSLATE_NOOP("AprsSymbol", "steam train")},
    {'T', '=', QT_TRANSLATE_NOOP("AprsSymbol", "railway station")},
    {'U', '=', QT_TRANSLATE_NOOP("AprsSymbol", "subway")},
    {'M', 'H', QT_TRANSLATE_NOOP("AprsSymbol", "methane hazard")},
    {'R', 'H', QT_TRANSLATE_NOOP("AprsSymbol", "radiation detector")},
    {'W', 'H', QT_TRANSLATE_NOOP("AprsSymbol", "hazardous waste")},
    {'X', 'H', QT_TRANSLATE_NOOP("AprsSymbol", "skull and crossbones")},
    {'A', 'Y', QT_TRANSLATE_NOOP("AprsSymbol", "Alinco radio")},
    {'B', 'Y', QT_TRANSLATE_NOOP("AprsSymbol", "Byonics device")},
    {'I', 'Y', QT_TRANSLATE_NOOP("AprsSymbol", "Icom radio")},
    {'K', 'Y', QT_TRANSLATE_NOOP("AprsSymbol", "Kenwood radio")},
    {'Y', 'Y', QT_TRANSLATE_NOOP("AprsSymbol", "Yaesu radio")},
    {'B', '[', QT_TRANSLATE_NOOP("AprsSymbol", "baby on board")},
    {'H', '[', QT_TRANSLATE_NOOP("AprsSymbol", "hiker")},
    {'R', '[', QT_TRANSLATE_NOOP("AprsSymbol", "runner")},
    {'S', '[', QT_TRANSLATE_NOOP("AprsSymbol", "skier")},
    {'4', 'k', QT_TRANSLATE_NOOP("AprsSymbol", "4x4")},
    {'A', 'k', QT_TRANSLATE_NOOP("AprsSymbol", "ATV (all-terrain vehicle)")},
    {'6', 's', QT_TRANSLATE_NOOP("AprsSymbol", "shipwreck")},
    {'B', 's', QT_TRANSLATE_NOOP("AprsSymbol", "pleasure boat")},
    {'C', 's', QT_TRANSLATE_NOOP("AprsSymbol", "cargo ship")},
    {'D', 's', QT_TRANSLATE_NOOP("AprsSymbol", "diving boat")},
    {'E', 's', QT_TRANSLATE_NOOP("AprsSymbol", "emergency or medical boat")},
    {'F', 's', QT_TRANSLATE_NOOP("AprsSymbol", "fishing boat")},
    {'J', 's', QT_TRANSLATE_NOOP("AprsSymbol", "jet ski")},
    {'L', 's', QT_TRANSLATE_NOOP("AprsSymbol", "law enforcement boat")},
    {'C', 'z', QT_TRANSLATE_NOOP("AprsSymbol", "clinic")},
    {'E', 'z', QT_TRANSLATE_NOOP("AprsSymbol", "emergency power shelter")},
    {'G', 'z', QT_TRANSLATE_NOOP("AprsSymbol", "government building")},
    {'T', 'z', QT_TRANSLATE_NOOP("AprsSymbol", "triage")},
};

// Works on a copy, byte by byte, so the length stays the same. In the C locale only A to Z change
// and the bytes of a UTF-8 sequence stay as they are, which is why Folded has to treat the umlauts
// itself.
std::string Lower(std::string_view text) {
    std::string result(text);
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise reach
    // std::tolower as a negative number, for which its behaviour is undefined.
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// The name in the user's language, or an empty text where it is the English one.
std::string TranslatedName(const TAprsSymbol& symbol) {
    // Name is a string_view, which promises no closing zero byte, while Tr is given a C string;
    // the copy supplies the zero and also serves for the comparison below.
    const std::string name(symbol.Name);
    std::string translated = Tr("AprsSymbol", name.c_str());
    // A translation equal to the English name counts as none, so ShownSymbolName does not write
    // the same name on both sides of its dash.
    return translated == name ? std::string() : translated;
}

// Lower case of ASCII letters and of the UTF-8 German umlauts, so that "ÜBUNG" finds "Übung".
std::string Folded(std::string_view text) {
    // Lower runs first and deals with A to Z, then the loop handles the three umlauts: "ÜBUNG" is
    // "Übung" after Lower and "übung" after the loop. Other capitals beyond ASCII, such as "É",
    // are not in the list below. Matches sends both the names and the search words through here,
    // so both sides are always compared in the same form.
    std::string result = Lower(text);
    // Each capital gives way to its small letter in place, both two bytes long in UTF-8, so the
    // positions behind it do not move. The next search starts at the spot just replaced; the small
    // letter there is not found again, so the loop ends.
    for (const auto& [upper, lower] : {std::pair{"\u00C4", "\u00E4"}, std::pair{"\u00D6", "\u00F6"},
                                       std::pair{"\u00DC", "\u00FC"}})
        for (std::size_t at = result.find(upper); at != std::string::npos;
             at = result.find(upper, at))
            result.replace(at, std::string_view(upper).size(), lower);
    return result;
}

// Each word has to pass on its own, either as the symbol's two characters or as a part of one of
// its names, so more words narrow the search. By the English names, "car" alone accepts "car",
// "cargo ship" and "car (overlay)", while "car" together with "overlay" leaves only the last of
// these three.
bool Matches(const TAprsSymbol& symbol, std::span<const std::string> words) {
    // The line break keeps the two names apart: without it a word could match across the seam,
    // from the end of the English name into the start of the translation. Where there is no
    // translation, the text simply ends in the line break.
    const std::string name = Folded(symbol.Name) + "\n" + Folded(TranslatedName(symbol));
    // The braces make a text of exactly these two characters; with parentheses the first one would
    // be taken as a repeat count for the second.
    const std::string characters{symbol.Table, symbol.Code};
    // The two characters are compared as typed, without folding, because case tells symbols apart:
    // "/a" is the ambulance and "/A" the aid station. An empty word is found at position 0 of any
    // name, so it rules nothing out.
    for (const std::string& word : words)
        if (word != characters && name.find(Folded(word)) == std::string::npos)
            return false;
    return true;
}

} // namespace

// The span looks straight into the constant table, which lives as long as the program, so a caller
// may keep the span, its entries and their names without copying them.
std::span<const TAprsSymbol> AprsSymbols() {
    return Symbols;
}

// Lower-case letters are no overlays, and neither are "/", "\" and the 0 byte of an empty box.
// FindSymbol relies on this to decide whether the alternate table stands behind a character, so
// widening the range would change what it finds.
bool IsSymbolOverlay(char table) {
    return (table >= '0' && table <= '9') || (table >= 'A' && table <= 'Z');
}

// Leaves out the dash when TranslatedName comes back empty. The dash is UTF-8 like the names
// beside it, so the result has to be converted as a whole before it is joined to 8-bit text, as
// SymbolDescription does.
std::string ShownSymbolName(const TAprsSymbol& symbol) {
    const std::string translated = TranslatedName(symbol);
    return translated.empty() ? std::string(symbol.Name)
                              : std::string(symbol.Name) + " \u2013 " + translated;
}

// Looks in two steps, the particular before the general. "I&" has an entry of its own and gives
// "IGate"; "B&" has none, so the second step looks under "\&" and gives "gateway". The Table of
// the result tells which step answered: the overlay character itself for a named overlay, "\" for
// the fallback. The result is a copy, but its Name still points to the constant text.
std::optional<TAprsSymbol> FindSymbol(char table, char code) {
    // This loop has to come before the general one. With the order turned round, a named overlay
    // would be hidden wherever the plain alternate symbol has a name too: "MH" would read "haze"
    // instead of "methane hazard".
    if (IsSymbolOverlay(table))
        for (const TAprsSymbol& symbol : Symbols)
            if (symbol.Table == table && symbol.Code == code)
                return symbol;
    // A character that is no overlay is looked up as it stands. A lower-case letter or a 0 byte
    // equals no entry's Table, so such a pair ends without a symbol and does not slip into the
    // alternate table.
    const char lookIn = IsSymbolOverlay(table) ? AlternateSymbolTable : table;
    for (const TAprsSymbol& symbol : Symbols)
        if (symbol.Table == lookIn && symbol.Code == code)
            return symbol;
    // An overlay on a code without a name ends here too: "A*" is looked up as "\*", which the
    // table does not list.
    return std::nullopt;
}

// The fixed texts and the name are turned from UTF-8 into 8-bit text before the two characters are
// put in. Those characters are single stored bytes already, and converting the finished text
// instead would read one above 0x7F as broken UTF-8.
std::string SymbolDescription(char table, char code) {
    // An empty box is stored as a 0 byte; it shows as nothing.
    std::string characters;
    // With an empty table box and the code ">" the text is just ">"; with both boxes empty it is
    // empty, which picks the shorter of the two messages below.
    for (char c : {table, code})
        if (c != '\0')
            characters += c;
    // The characters go in as stored, a 0 byte included. No entry has a 0 as its table or code, so
    // one empty box is enough to end in the messages for no symbol.
    const std::optional<TAprsSymbol> symbol = FindSymbol(table, code);
    if (!symbol)
        return characters.empty()
                   ? Utf8ToLatin8(Tr("Config", "no APRS symbol"))
                   : Fill(Utf8ToLatin8(Tr("Config", "%1 (no APRS symbol)")), {characters});
    const std::string name = Utf8ToLatin8(ShownSymbolName(*symbol));
    // For an overlay the two tables differ only when FindSymbol fell back to the alternate table,
    // so only then is the overlay mentioned separately. "BH" becomes "BH haze, overlay B", while
    // "MH" has its own entry and reads "MH methane hazard".
    if (IsSymbolOverlay(table) && symbol->Table != table)
        return Fill(Utf8ToLatin8(Tr("Config", "%1 %2, overlay %3")),
                    {characters, name, std::string(1, table)});
    return characters + " " + name;
}

// Only the first character of each text counts. Calling front() on an empty string is undefined,
// so the empty case is turned into the 0 byte first. Both arguments are then of type char, which
// selects the overload above and not this one again.
std::string SymbolDescription(const std::string& table, const std::string& code) {
    return SymbolDescription(table.empty() ? '\0' : table.front(),
                             code.empty() ? '\0' : code.front());
}

// Goes through the whole table once, so the matches keep the table's order, and the result is
// empty when nothing fits. The entries are copies whose names still point to the constant text, so
// they stay valid after the words are gone.
std::vector<TAprsSymbol> SymbolsMatching(std::span<const std::string> words) {
    std::vector<TAprsSymbol> result;
    // The lambda copies the span and not the words behind it, so the caller's strings have to live
    // until copy_if returns. Matches folds and translates the names afresh for each symbol; a
    // search therefore follows whatever Tr answers at that moment.
    std::copy_if(std::begin(Symbols), std::end(Symbols), std::back_inserter(result),
                 [words](const TAprsSymbol& symbol) { return Matches(symbol, words); });
    return result;
}

} // namespace vormel
