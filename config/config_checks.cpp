/*
 * Judges a configuration image by rules for the air and by whether its shown values would write
 * the same bytes back, and collects a warning for each finding. TChecker decodes the image once;
 * the rules then mostly test the raw bytes, which hold what the decoded text hides, and usually
 * quote the decoded text in the warning. The rules append to one shared list, and two of them read
 * it back: the symbol code rule asks whether the table was warned about, and the final comparison
 * skips members already listed. The order of the calls in Run therefore matters.
 */
#include "config_checks.h"

#include "aprs_symbols.h"
#include "convert_error.h"
#include "decode_image.h"
#include "field_names.h"
#include "flag_rules.h"
#include "image_layout.h"
#include "number_rules.h"
#include "stored_as_given.h"
#include "user_text.h"

#include <optional>

namespace vormel {

namespace {

// Address characters are stored doubled, so 0x82 gives 0x41, "A". Bit 0 is lost here: 0x83 gives
// "A" too.
char ShiftedBack(const TConfigImage& image, std::size_t address) {
    return static_cast<char>(image.At(address) >> 1);
}

bool IsUpperAlnum(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The characters of an address area up to its padding, and whether only blanks follow them.
struct TAddressName {
    std::string Name;
    bool Padded = true; // nothing but blanks after the name
};

// The name ends at the first blank and the second loop looks for anything else after it: "AB C"
// gives the name "AB" with Padded false. A 0 byte is no blank, so a zeroed area yields a name made
// of NUL characters, which AllUpperAlnum refuses. Without a blank the name fills the whole length
// and Padded stays true.
TAddressName ReadAddressName(const TConfigImage& image, std::size_t first, std::size_t length) {
    TAddressName result;
    std::size_t i = 0;
    for (; i < length && ShiftedBack(image, first + i) != ' '; ++i)
        result.Name += ShiftedBack(image, first + i);
    for (; i < length; ++i)
        if (ShiftedBack(image, first + i) != ' ')
            result.Padded = false;
    return result;
}

// True for an empty text, so callers test for an empty name themselves.
bool AllUpperAlnum(const std::string& text) {
    for (char c : text)
        if (!IsUpperAlnum(c))
            return false;
    return true;
}

class TChecker {
  public:
    explicit TChecker(const TConfigImage& image) : Image_(image), Fields_(DecodeImage(image)) {}

    // CheckShownAsHeld runs last because it leaves out members the other rules have warned about;
    // earlier, it could add a second warning for them. The list is moved out, so a checker serves
    // one Run.
    std::vector<TCheckWarning> Run() {
        CheckCallSign();
        CheckPath();
        CheckSymbol();
        CheckBeaconText();
        CheckSmartBeaconing();
        CheckPathingRate();
        CheckFlags();
        CheckShownAsHeld();
        return std::move(Warnings_);
    }

  private:
    void Warn(std::string_view member, std::string value, std::string why) {
        Warnings_.push_back({std::string(member), std::move(value), std::move(why)});
    }

    void CheckCallSign() {
        const TAddressName call = ReadAddressName(Image_, layout::CallSign, layout::CallSignLength);
        if (call.Name.empty() || !call.Padded || !AllUpperAlnum(call.Name))
            Warn(setting::CallSign.Name, Fields_.CallSign,
                 Tr("Config", "a call sign is 1 to 6 upper-case letters and digits"));
        const std::uint8_t ssid = Image_.At(layout::Ssid);
        // The SSID byte is 2 * n + 96: SSID 9 is stored as 114, and 57 - 48 gives 9 back. A byte
        // of 128 gives 16 and is warned about. The shifted blank 0x40, no SSID, would give -16 and
        // is let through by the test below.
        const int number = (ssid >> 1) - layout::SsidBase / 2;
        if ((ssid >> 1) != (layout::ShiftedBlank >> 1) && (number < 0 || number > 15))
            Warn(setting::CallSign.Name, Fields_.CallSign,
                 Tr("Config", "the SSID is outside 0 to 15, the AX.25 range, so the frame's "
                              "source address is not valid"));
    }

    void CheckPath() {
        // The "-" is stored as a shifted blank, so WIDE1-1 reads as the name WIDE1, a blank and
        // the digit from the last byte. A shorter name needs blanks all the way to that digit.
        const TAddressName name = ReadAddressName(Image_, layout::Path, layout::PathLength - 1);
        const char digit = ShiftedBack(Image_, layout::Path + layout::PathLength - 1);
        if (name.Name.empty() || name.Name.size() > 5 || !name.Padded ||
            !AllUpperAlnum(name.Name) || digit < '0' || digit > '9')
            Warn(setting::Path.Name, Fields_.Path,
                 Tr("Config", "a digipeater alias in AX.25 form is a name of up to five "
                              "upper-case letters and digits, \"-\" and one digit, e.g. WIDE1-1"));
    }

    void CheckSymbol() {
        const std::uint8_t table = Image_.At(layout::SymbolTable);
        if (!(table == '/' || table == '\\' || (table >= '0' && table <= '9') ||
              (table >= 'A' && table <= 'Z')))
            Warn(setting::SymbolTable.Name, Fields_.SymbolTable,
                 Tr("Config", "the symbol table is \"/\", \"\\\" or an overlay 0-9 or A-Z"));
        const std::uint8_t code = Image_.At(layout::SymbolCode);
        // Without the Warned test a bad table would bring a second warning, since FindSymbol finds
        // nothing for it.
        if (code < '!' || code > '~')
            Warn(setting::SymbolCode.Name, Fields_.SymbolCode,
                 Tr("Config", "the symbol code is a character from ! to ~"));
        else if (!Warned(setting::SymbolTable.Name) &&
                 !FindSymbol(static_cast<char>(table), static_cast<char>(code)))
            Warn(setting::SymbolCode.Name, Fields_.SymbolCode,
                 table == '/'
                     ? Tr("Config", "no APRS symbol of the primary table has this code; "
                                    "maps show a stand-in (vormelctl symbols lists them)")
                     : Tr("Config", "no APRS symbol of the alternate table has this code; "
                                    "maps show a stand-in (vormelctl symbols lists them)"));
    }

    void CheckBeaconText() {
        // Both extensions leave 43 - 7 - 9 = 27 characters, course/speed alone 36, altitude alone
        // 34.
        const int room = AprsCommentLength - (Fields_.CseSpd ? CourseSpeedLength : 0) -
                         (Fields_.Altitude ? AltitudeLength : 0);
        // Counted on the decoded text, so bytes 1 to 31 and whatever follows a 0 do not count.
        const int length = static_cast<int>(Fields_.BeaconText.size());
        if (length <= room)
            return;
        const std::string why =
            Fields_.CseSpd && Fields_.Altitude
                ? Tr("Config", "the text has %1 characters; an APRS comment beside course/speed "
                               "and altitude holds %2")
            : Fields_.CseSpd
                ? Tr("Config",
                     "the text has %1 characters; an APRS comment beside course/speed holds %2")
            : Fields_.Altitude
                ? Tr("Config",
                     "the text has %1 characters; an APRS comment beside altitude holds %2")
                : Tr("Config", "the text has %1 characters; an APRS comment holds %2");
        Warn(setting::BeaconText.Name, Fields_.BeaconText,
             Fill(why, {ToDecimal(length), ToDecimal(room)}));
    }

    void CheckSmartBeaconing() {
        const std::uint8_t low = Image_.At(layout::LowSpeed);
        const std::uint8_t high = Image_.At(layout::HighSpeed);
        if (low >= high)
            Warn(setting::LowSpeed.Name, Fields_.LowSpeed,
                 Fill(Tr("Config", "the low speed is not below the high speed (%1 km/h)"),
                      {Fields_.HighSpeed}));
        if (Image_.At(layout::SlowBeaconRate) == 0)
            Warn(setting::SlowBeaconRate.Name, Fields_.SlowBeaconRate,
                 Tr("Config", "a beacon rate of 0 is no rate"));
        const std::uint8_t fast = Image_.At(layout::FastBeaconRate);
        // 0 is tested first so that it gets its own warning, not the one for fast rates; 60 passes
        // the floor and 59 does not.
        if (fast == 0)
            Warn(setting::FastBeaconRate.Name, Fields_.FastBeaconRate,
                 Tr("Config", "a beacon rate of 0 is no rate"));
        else if (fast < SharedChannelFastRateFloor)
            Warn(setting::FastBeaconRate.Name, Fields_.FastBeaconRate,
                 Tr("Config", "a beacon faster than every 60 s floods a shared VHF channel"));
    }

    void CheckPathingRate() {
        if (Image_.At(setting::PathingRate.First) > setting::PathingRate.Limit)
            Warn(setting::PathingRate.Name, Fields_.PathingRate,
                 Fill(Tr("Config", "the pathing rate is %1 to %2"),
                      {ToDecimal(setting::PathingRate.Min), ToDecimal(setting::PathingRate.Max)}));
    }

    void CheckFlags() {
        const std::uint8_t flags = Image_.At(layout::Flags);
        if (IsEncodableFlags(flags))
            return;
        // "0, 1, 4 or 5"
        const std::vector<std::uint8_t> values = EncodableFlags();
        std::string list;
        for (std::size_t i = 0; i + 1 < values.size(); ++i)
            list += (i == 0 ? "" : ", ") + ToDecimal(values[i]);
        const std::string last = ToDecimal(values.back());
        if (values.size() > 1)
            list = Fill(Tr("Config", "%1 or %2"), {list, last});
        else
            list = last;
        // CheckShownAsHeld leaves flags out, so an odd flags byte is reported here or not at all.
        Warn("Flags", ToDecimal(flags),
             Fill(Tr("Config", "the report options byte is %1; the tracker may read other bits"),
                  {list}));
    }

    bool Warned(std::string_view member) const {
        for (const TCheckWarning& warning : Warnings_)
            if (warning.Member == member)
                return true;
        return false;
    }

    // A member whose bytes its shown value does not give back: a Write of the values shown, or
    // a `set` of this member, would change the tracker's memory though nothing was changed.
    // Members another rule has warned about already are left to that warning.
    void CheckShownAsHeld() {
        for (const TFieldInfo& field : FieldTable()) {
            // Flags are skipped first: field.Text is followed below only for members that have a
            // text.
            if (field.Kind == EFieldKind::Flag || Warned(field.Name))
                continue;
            const std::string& shown = Fields_.*field.Text;
            std::optional<TConfigImage> stored;
            // Only a failed conversion counts as a finding; other exceptions pass through to the
            // caller of CheckImage.
            try {
                stored = EncodeSettingAlone(field, shown);
            } catch (const EConvertError&) {
                Warn(field.Name, shown,
                     Tr("Config", "the value shown does not convert back into the bytes the "
                                  "memory holds; a Write of it fails"));
                continue;
            }
            std::vector<std::size_t> changed;
            // The text bytes 0x41 0x07 0x42 0x00 are shown as "AB", which encodes to 0x41 0x42
            // 0x00 0x00: two addresses differ, the first from 0x07 to 0x42, and the warning adds
            // "1 more".
            for (std::size_t address : Addresses(field))
                if (stored->At(address) != Image_.At(address))
                    changed.push_back(address);
            if (changed.empty())
                continue;
            const std::size_t first = changed.front();
            const std::string why =
                changed.size() == 1
                    ? Tr("Config", "the memory holds more than the value shows: a Write of it "
                                   "changes address %1 from %2 to %3")
                    : Tr("Config", "the memory holds more than the value shows: a Write of it "
                                   "changes address %1 from %2 to %3 and %4 more");
            Warn(field.Name, shown,
                 Fill(why,
                      {ToDecimal(std::int64_t(first)), HexByte(Image_.At(first)),
                       HexByte(stored->At(first)), ToDecimal(std::int64_t(changed.size() - 1))}));
        }
    }

    // A reference, not a copy: the image has to outlive the checker.
    const TConfigImage& Image_;
    const TConfigFields Fields_;
    std::vector<TCheckWarning> Warnings_;
};

} // namespace

std::vector<TCheckWarning> CheckImage(const TConfigImage& image) {
    return TChecker(image).Run();
}

} // namespace vormel
