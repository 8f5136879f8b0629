#pragma once
// Whether the tracker would hold a value as it was given. A value is encoded into an image on
// its own and that image decoded again; the value is held as given when it reads back as given,
// apart from what the stored form itself implies:
// - a call sign is upper-cased (a-z only), as every Write does;
// - a path shorter than seven characters reads back with a "-" for each blank that pads it;
// Everything else the encoder would change without a word (a number limited or wrapped into its
// byte, a speed that reads back as the nearest whole knot in km/h, 10 as 9, a text cut to its
// area, a character the area cannot hold, a control character the reading skips) is a value
// stored otherwise. (Every whole ms reads back as itself from its steps of 0.8 ms.)

#include "config_image.h"
#include "field_names.h"

#include <optional>
#include <string>
#include <string_view>

namespace vormel {

struct TStoredOtherwise {
    std::string Setting; // the setting's name, e.g. "BeaconInterval"
    std::string Given;   // the value as given (UTF-8)
    std::string Stored;  // how the stored value reads back (UTF-8)
    bool Number = false; // a number, whose message gives the range the tracker holds
    // A number within its range that reads back as its nearest stored step, e.g. LowSpeed=10
    // as 9 km/h: its messages say what it reads back as, and Holds the step.
    bool Step = false;
    std::string Holds; // what the tracker holds: "the tracker holds 0 to 255 minutes",
                       // "a call sign holds A-Z and 0-9, ...", "the tracker holds whole knots
                       // of 1.852 km/h"

    // Why the value is refused, e.g. "BeaconInterval=1000: the tracker holds 0 to 255 minutes",
    // "LowSpeed=10 would read back as 9 km/h; the tracker holds whole knots of 1.852 km/h" or
    // "CallSign=ÄÖ would be stored as "DV"; a call sign holds A–Z and 0–9, ...".
    std::string Refusal() const;
    // What was stored instead, e.g. "BeaconInterval=1000 stored as 255; the tracker holds 0 to
    // 255 minutes". Both texts are terminal-safe, in the user's language (UTF-8), and a long
    // value is shortened.
    std::string StoredNote() const;
};

// Nothing when the tracker holds `utf8Value` for `field` as given (a flag always is), else what
// it would hold. Throws EConvertError, naming the setting, for a number that is no whole number.
std::optional<TStoredOtherwise> CheckStoredAsGiven(const TFieldInfo& field,
                                                   std::string_view utf8Value);

// What the tracker holds of `field`, as TStoredOtherwise::Holds says it: "the tracker holds 0
// to 255 minutes" for a number, the table's Holds for a text; empty for a flag.
std::string HoldsText(const TFieldInfo& field);

// What the tracker holds of a number whose stored step is larger than its unit: "the tracker
// holds whole knots of 1.852 km/h"; empty for every other setting.
std::string StepHoldsText(const TFieldInfo& field);

// The image of `value8` (8-bit text) alone for a text setting, every other number 0. Throws
// EConvertError as EncodeImage does.
TConfigImage EncodeSettingAlone(const TFieldInfo& field, const std::string& value8);

} // namespace vormel
