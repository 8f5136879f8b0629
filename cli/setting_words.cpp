/*
 * Matches typed words against the settings table and the flag words. Both sides of a comparison
 * are lowered first, so case does not count. The exact search returns the table entry itself,
 * while the nearest search returns just a name to suggest, or nothing when the best candidate is
 * too far off.
 */
#include "setting_words.h"

#include "config/user_text.h"

#include <algorithm>
#include <vector>

namespace vormel::cli {

namespace {

// Changes ASCII letters only, whatever the locale; the bytes of other UTF-8 letters stay as they
// are.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return lower;
}

// The number of characters to insert, delete or replace to turn a into b.
std::size_t EditDistance(const std::string& a, const std::string& b) {
    // One row of the distance table is enough: after pass i, row[j] is the distance from the first
    // i bytes of a to the first j of b. It starts as j, the insertions needed from an empty text.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Kept before row[j] is overwritten, as it is the diagonal for the next column.
            // "calsign" to "callsign" comes out as 1, one insertion.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

struct TFlagWords {
    std::string_view Yes, No;
};
constexpr TFlagWords FlagWords[] = {{"yes", "no"}, {"true", "false"}, {"on", "off"}, {"1", "0"}};

} // namespace

const TFieldInfo* FindSettingAnyCase(std::string_view name) {
    const std::string lower = Lower(name);
    for (const TFieldInfo& field : FieldTable())
        if (Lower(field.Name) == lower)
            return &field;
    return nullptr;
}

std::string NearestSettingName(std::string_view name) {
    const std::string lower = Lower(name);
    const TFieldInfo* nearest = nullptr;
    std::size_t best = SIZE_MAX;
    for (const TFieldInfo& field : FieldTable()) {
        const std::size_t distance = EditDistance(lower, Lower(field.Name));
        // Strictly less, so the earlier entry in the table wins a tie. A name of 8 letters then
        // allows 2 changes, one of 12 letters 4.
        if (distance < best) {
            best = distance;
            nearest = &field;
        }
    }
    // Near enough to be a slip: up to a third of the name changed, two characters at least.
    if (nearest == nullptr || best > std::max<std::size_t>(2, nearest->Name.size() / 3))
        return {};
    return std::string(nearest->Name);
}

// On false, `value` keeps what it had.
bool ParseFlagWord(std::string_view text, bool& value) {
    const std::string lower = Lower(text);
    for (const TFlagWords& words : FlagWords) {
        if (lower == words.Yes || lower == words.No) {
            value = lower == words.Yes;
            return true;
        }
    }
    return false;
}

std::string FlagWordsText() {
    std::string others;
    // The pair already named by %1 and %2 is left out of the list of other words.
    for (const TFlagWords& words : FlagWords)
        if (words.Yes != FlagText(true))
            others +=
                (others.empty() ? "" : ", ") + std::string(words.Yes) + "/" + std::string(words.No);
    //: %1 and %2 are the flag words yes and no; %3 the other words taken, "true/false, on/off"
    return Fill(Tr("Vormelctl", "%1 or %2 (or %3)"), {FlagText(true), FlagText(false), others});
}

} // namespace vormel::cli
