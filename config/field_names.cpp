/*
 * Looks up rows of the settings table and turns them into addresses, user texts and number
 * conversions. FindField scans the table by name, and the encoder's order is built through it
 * once, as pointers into that same table. HelpText joins a row's meaning with its values and its
 * storage; for a scaled number that last part runs ToStoredSteps and FromStoredSteps, so the help
 * shows what these conversions give.
 */
#include "field_names.h"

#include "number_rules.h"
#include "user_text.h"

#include <algorithm>

namespace vormel {

namespace {
using setting::Table;
using TOrder = std::array<const TFieldInfo*, std::tuple_size_v<TFieldTable>>;

// InEncodingOrder fills an array of the table's size: fewer names would leave null pointers at its
// end, more would write past it.
static_assert(setting::EncodingOrderNames.size() == Table.size(),
              "the encoding order names every setting once");

// The rows of the table in the encoder's order.
TOrder InEncodingOrder() {
    TOrder order{};
    std::transform(setting::EncodingOrderNames.begin(), setting::EncodingOrderNames.end(),
                   order.begin(), [](std::string_view name) { return FindField(name); });
    return order;
}

// An exact fraction in decimal, as far as three places give it: 1852/1000 is "1.852", 4/5
// "0.8".
std::string DecimalFraction(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t thousandths = numerator * 1000 / denominator;
    std::string text = ToDecimal(thousandths / 1000);
    // Adding 1000 and dropping the first digit keeps leading zeros: a remainder of 50 becomes
    // "1050", then "050", and loses its last zero below to read "05".
    std::string places = ToDecimal(1000 + thousandths % 1000).substr(1);
    while (!places.empty() && places.back() == '0')
        places.pop_back();
    if (!places.empty())
        text += "." + places;
    return text;
}

std::string AddressText(const TFieldInfo& field) {
    if (field.Length == 1)
        return "address " + ToDecimal(std::int64_t(field.First));
    return "addresses " + ToDecimal(std::int64_t(field.First)) + " to " +
           ToDecimal(std::int64_t(field.First + field.Length - 1));
}

std::string Capitalised(std::string_view text) {
    std::string capital(text);
    if (!capital.empty() && capital.front() >= 'a' && capital.front() <= 'z')
        capital.front() = static_cast<char>(capital.front() - 'a' + 'A');
    return capital;
}

// The bits of a mask as said to the user: "bit 0", "bits 2 to 7".
std::string BitsText(std::uint8_t mask) {
    // Only the lowest and the highest set bit are looked for, which is enough while a mask's bits
    // are adjacent: Altitude's 0xFC gives 2 and 7.
    int low = 0;
    while (low < 8 && !(mask & (1u << low)))
        ++low;
    int high = 7;
    while (high > low && !(mask & (1u << high)))
        --high;
    return low == high ? "bit " + ToDecimal(low)
                       : "bits " + ToDecimal(low) + " to " + ToDecimal(high);
}

// Numbers state their range; the text kinds reuse Holds, a phrase that begins in lower case and so
// is capitalised here.
std::string ValuesText(const TFieldInfo& field) {
    switch (field.Storage) {
    case EStorage::Number:
        return RangeText(field) + ".";
    case EStorage::Flag:
        return "Yes or no.";
    default:
        return Capitalised(field.Holds) + ".";
    }
}

std::string StorageText(const TFieldInfo& field) {
    const std::string at = "Stored at " + AddressText(field);
    switch (field.Storage) {
    case EStorage::CallSign:
        return at + ": six characters, then the SSID byte; a lower-case letter is stored in "
                    "upper case.";
    case EStorage::Path:
        return at + " as seven characters; a \"-\" is stored as a blank, and a longer path is "
                    "cut.";
    case EStorage::Character:
        return at + " as the code of the first character.";
    case EStorage::TextArea:
        return at + "; a longer text is cut.";
    case EStorage::Number:
        if (field.StoredUnit.empty())
            return at + " as one byte; a larger value is stored as the largest.";
        {
            // A telling example: what 10 in the window's unit is stored as and reads back as.
            const std::string unit = " " + std::string(field.Unit);
            // For TxDelay, 10 ms is 12.5 steps of 0.8 ms, stored as 12 because a half goes to the
            // even neighbour; 12 steps are 9.6 ms and read back as 10.
            const std::int64_t steps = ToStoredSteps(field, 10);
            return at + " in whole " + std::string(field.StoredUnit) + " (" +
                   DecimalFraction(field.StepNum, field.StepDen) + unit + " each): 10" + unit +
                   " is stored as " + ToDecimal(steps) + " " + std::string(field.StoredUnit) +
                   " and reads back as " + ToDecimal(FromStoredSteps(field, steps)) + unit + ".";
        }
    case EStorage::Flag:
        return at + ", the report options byte, in " + BitsText(field.FlagMask) +
               "; the other bits are kept.";
    }
    return at + ".";
}

} // namespace

const TFieldTable& FieldTable() {
    return Table;
}

const TOrder& EncodingOrder() {
    // Built on the first call; the pointers stay valid because the table lives as long as the
    // program.
    static const TOrder order = InEncodingOrder();
    return order;
}

// The match is exact, case included; a caller with an unchecked name must test for null.
const TFieldInfo* FindField(std::string_view name) {
    for (const TFieldInfo& field : Table)
        if (field.Name == name)
            return &field;
    return nullptr;
}

std::vector<std::size_t> Addresses(const TFieldInfo& field) {
    std::vector<std::size_t> addresses;
    for (std::size_t a = field.First; a < field.First + field.Length; ++a)
        addresses.push_back(a);
    return addresses;
}

std::string ShownLabel(const TFieldInfo& field) {
    // The window's translation, of the form TForm1, speaks for the labels in every program.
    return Tr("TForm1", std::string(field.Label).c_str());
}

std::string RangeText(const TFieldInfo& field) {
    std::string text = ToDecimal(field.Min) + " to " + ToDecimal(field.Max);
    if (!field.Unit.empty())
        text += " " + std::string(field.Unit);
    return text;
}

// With a step smaller than the unit no whole value is lost: TxDelay rounds by at most 0.4 ms, so
// each reads back as itself.
std::string CoarseStepText(const TFieldInfo& field) {
    if (field.Storage != EStorage::Number || field.StepNum <= field.StepDen)
        return {};
    return "whole " + std::string(field.StoredUnit) + " of " +
           DecimalFraction(field.StepNum, field.StepDen) + " " + std::string(field.Unit);
}

std::string HelpText(const TFieldInfo& field) {
    return std::string(field.Meaning) + "\n" + ValuesText(field) + "\n" + StorageText(field);
}

// Multiplying first keeps the fraction exact until the one rounding: 472 km/h is 472000 / 1852,
// about 254.9, so 255 steps, the most a byte holds. Nothing is limited here; 500 km/h gives 270.
std::int64_t ToStoredSteps(const TFieldInfo& field, std::int64_t value) {
    return DivideRoundHalfEven(value * field.StepDen, field.StepNum);
}

std::int64_t FromStoredSteps(const TFieldInfo& field, std::int64_t steps) {
    return DivideRoundHalfEven(steps * field.StepNum, field.StepDen);
}

std::string_view FlagText(bool value) {
    return value ? "yes" : "no";
}

bool ParseFlagText(std::string_view text, bool& value) {
    // Any other spelling, "Yes" included, is refused and leaves value as it was.
    if (text != FlagText(true) && text != FlagText(false))
        return false;
    value = text == FlagText(true);
    return true;
}

} // namespace vormel
