// config's texts in the user's language: with the German translation installed as the programs
// install it at start, the messages and lines that config makes, values filled in, are German;
// with it removed they are English again. The preview's lines are 8-bit text and are read
// here as the window and vormelctl show them.

#include "config/aprs_symbols.h"
#include "config/config_checks.h"
#include "config/convert_error.h"
#include "config/encode_image.h"
#include "config/field_names.h"
#include "config/image_layout.h"
#include "config/member_edit.h"
#include "config/stored_as_given.h"
#include "config/text_codec.h"
#include "config/tracker_preview.h"
#include "tests/support/command_runner.h"
#include "tests/support/sample_settings.h"
#include "tests/support/temp_dir.h"
#include "tests/support/translation_text.h"
#include "translations/translations.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace vormel {
namespace {

// Encodes for the sake of the exception alone and drops the image. Other exception types pass
// through and fail the test by themselves.
std::string ConversionError(const TConfigFields& fields) {
    try {
        EncodeImage(fields);
    } catch (const EConvertError& error) {
        return error.what();
    }
    // Returned as text so that a missing exception shows up as a readable mismatch in the
    // comparison.
    return "no conversion error";
}

// The reason of the warning about `member`.
std::string Why(const TConfigImage& image, std::string_view member) {
    // Stops at the first warning about the member; a second one about the same member would go
    // unseen here.
    for (const TCheckWarning& warning : CheckImage(image))
        if (warning.Member == member)
            return warning.Why;
    return "no warning about " + std::string(member);
}

// A line of the preview, as it is shown (UTF-8).
std::string Line(const std::vector<std::string>& lines, std::size_t index) {
    // An index past the end gives a text that matches no expectation, instead of reading outside
    // the vector.
    return index < lines.size() ? Latin8ToUtf8(lines[index]) : "no line " + std::to_string(index);
}

// Three warnings at once: a beacon text too long beside both extensions, a low speed above the
// high speed, a symbol code that is no character of the table; and flags the encoder never
// stores.
TConfigImage FaultyImage() {
    // The numbers behind the faults: 30 characters where 27 fit, and 100 km/h, which is stored as
    // 54 knots, against a sample high speed that reads back as 93 km/h, or 50 knots.
    TConfigFields fields = test::SampleSettings();
    fields.Altitude = true;
    fields.BeaconText = std::string(30, 'x');
    fields.LowSpeed = "100";
    fields.SymbolCode = "\xE9";
    TConfigImage image = EncodeImage(fields);
    // Set after encoding because the encoder stores 0, 1, 4 or 5. In 0x07 bits 0 and 2 still
    // switch both extensions on, so the beacon text warning keeps its limit of 27; bit 1 is the
    // one that does not belong.
    image.Set(layout::Flags, 0x07);
    return image;
}

// Bytes behind the GPS string's end that no value shows, `count` of them.
TConfigImage HiddenBytes(int count) {
    // The GPS string starts at address 72, so offset 25 is address 97, and a count of 3 fills 97
    // to 99. The area ends at 127, which leaves room for a count of up to 31. The sample's own
    // string must end before offset 25, or the bytes would not be hidden.
    TConfigImage image = EncodeImage(test::SampleSettings());
    for (int i = 0; i < count; ++i)
        image.Set(layout::GpsConfig + 25 + i, 'Z');
    return image;
}

// The error message for a setting name that does not exist. ReplaceMembers reports it as
// std::invalid_argument, whose text is already in the language in force.
std::string Unknown(const char* member) {
    try {
        ReplaceMembers({}, test::SampleSettings(), {member});
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "no error";
}

// The German the user is to see, from the programs' translation.
std::string ConfigGerman(const char* source, std::initializer_list<std::string_view> values = {}) {
    // Looks the source text up in the "Config" context and fills %1, %2 and so on from `values` in
    // order. Values go in as given, so a part that is itself translated has to be looked up first
    // and passed in as a value.
    return test::German("Config", source, values);
}

// The same for the "Settings" context, which holds the explanations of what the tracker stores.
// They take no values and mostly end up as the last value of a ConfigGerman text.
std::string SettingsGerman(const char* source) {
    return test::German("Settings", source);
}

// One text of config with its expected wording in both languages.
struct TCase {
    const char* What;
    // Called twice, once with the translation installed and once after its removal, so it has to
    // build its text anew on each call and keep no state.
    std::function<std::string()> Text;
    std::function<std::string()> German; // looked up in the translation once the test runs
    const char* English;
};

// What a German text is when the test is about its wording, kept as written.
std::function<std::string()> Written(const char* german) {
    // The lambda copies the pointer and not the characters; the argument must outlive the table,
    // as a string literal does.
    return [german] { return std::string(german); };
}

// Built during static initialisation, before a translation is installed. That is why the texts are
// held as functions and not as finished strings.
const TCase Cases[] = {
    {"conversion error of a setting",
     [] {
         // The word is no integer, so EncodeImage throws, and the message quotes the value as it
         // was typed.
         TConfigFields fields = test::SampleSettings();
         fields.BeaconInterval = "zehn";
         return ConversionError(fields);
     },
     [] { return ConfigGerman("'%1' is not a valid integer value", {"zehn"}); },
     "'zehn' is not a valid integer value"},
    {"conversion error in 8-bit text",
     [] {
         // The literal is split because 5 is a hexadecimal digit: written as one, "\xE95" would be
         // a single escape that does not fit a char. Message8 gives 8-bit text, hence the
         // conversion before comparing.
         return Latin8ToUtf8(EConvertError("\xE9"
                                           "5")
                                 .Message8());
     },
     [] { return ConfigGerman("'%1' is not a valid integer value", {"é5"}); },
     "'é5' is not a valid integer value"},
    {"conversion error of a value as typed", [] { return ConvertErrorMessage("Ω"); },
     [] { return ConfigGerman("'%1' is not a valid integer value", {"Ω"}); },
     "'Ω' is not a valid integer value"},
    {"beacon text too long beside both extensions", [] { return Why(FaultyImage(), "BeaconText"); },
     [] {
         // Both numbers are values of the message: the length found, 30, and the room beside the
         // two extensions, 27.
         return ConfigGerman("the text has %1 characters; an APRS comment beside course/speed "
                             "and altitude holds %2",
                             {"30", "27"});
     },
     "the text has 30 characters; an APRS comment beside course/speed and altitude holds 27"},
    {"low speed above the high speed", [] { return Why(FaultyImage(), "LowSpeed"); },
     [] { return ConfigGerman("the low speed is not below the high speed (%1 km/h)", {"93"}); },
     "the low speed is not below the high speed (93 km/h)"},
    {"flags the encoder never stores", [] { return Why(FaultyImage(), "Flags"); },
     [] {
         // The list of allowed bytes is a translated text of its own, "%1 or %2", put in as the
         // value of the outer one, so the "or" follows the language too.
         return ConfigGerman("the report options byte is %1; the tracker may read other bits",
                             {ConfigGerman("%1 or %2", {"0, 1, 4", "5"})});
     },
     "the report options byte is 0, 1, 4 or 5; the tracker may read other bits"},
    {"one hidden byte", [] { return Why(HiddenBytes(1), "GpsConfig"); },
     [] {
         // Address 97 is 72 + 25, 0x5A is 'Z', and 0x00 is what a Write of the shown value would
         // put there.
         return ConfigGerman("the memory holds more than the value shows: a Write of it changes "
                             "address %1 from %2 to %3",
                             {"97", "0x5A", "0x00"});
     },
     "the memory holds more than the value shows: a Write of it changes address 97 from 0x5A "
     "to 0x00"},
    {"three hidden bytes", [] { return Why(HiddenBytes(3), "GpsConfig"); },
     [] {
         // Of the three bytes at 97 to 99 the first is described and the other two are counted,
         // hence "2 more". This is a separate source text with a fourth placeholder.
         return ConfigGerman("the memory holds more than the value shows: a Write of it changes "
                             "address %1 from %2 to %3 and %4 more",
                             {"97", "0x5A", "0x00", "2"});
     },
     "the memory holds more than the value shows: a Write of it changes address 97 from 0x5A "
     "to 0x00 and 2 more"},
    {"number the tracker does not hold",
     [] { return CheckStoredAsGiven(setting::BeaconInterval, "1000")->Refusal(); },
     [] { return "BeaconInterval=1000: " + SettingsGerman("the tracker holds 0 to 255 minutes"); },
     "BeaconInterval=1000: the tracker holds 0 to 255 minutes"},
    {"speed read back as its nearest knot",
     [] { return CheckStoredAsGiven(setting::LowSpeed, "10")->Refusal(); },
     [] {
         // 10 km/h is 5.4 knots, stored as 5, and 5 knots are 9.26 km/h, shown as 9. The value
         // differs from the one given, so the check has something to refuse.
         return ConfigGerman("%1=%2 would read back as %3; %4",
                             {"LowSpeed", "10", "9 km/h",
                              SettingsGerman("the tracker holds whole knots of 1.852 km/h")});
     },
     "LowSpeed=10 would read back as 9 km/h; the tracker holds whole knots of 1.852 km/h"},
    {"speed stored leniently",
     [] { return CheckStoredAsGiven(setting::HighSpeed, "90")->StoredNote(); },
     [] {
         // Uses the other wording of the same check, for a value that is stored in spite of the
         // difference: 90 km/h becomes 49 knots, which are 90.75 km/h and read back as 91.
         return ConfigGerman("%1=%2 stored, reads back as %3; %4",
                             {"HighSpeed", "90", "91 km/h",
                              SettingsGerman("the tracker holds whole knots of 1.852 km/h")});
     },
     "HighSpeed=90 stored, reads back as 91 km/h; the tracker holds whole knots of 1.852 km/h"},
    {"long text refused",
     [] { return CheckStoredAsGiven(setting::BeaconText, std::string(50, 'y'))->Refusal(); },
     [] {
         // Two different cuts meet here. The message quotes the first 48 of the 50 characters
         // given and adds the count, while the tracker would store 40 of them.
         return ConfigGerman(
             "%1=%2 would be stored as \"%3\"; %4",
             {"BeaconText", ConfigGerman("%1… (%2 characters)", {std::string(48, 'y'), "50"}),
              std::string(40, 'y'),
              SettingsGerman("the beacon text holds 40 characters of Windows-1252, no control "
                             "characters")});
     },
     "BeaconText=yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy… (50 characters) would be "
     "stored as \"yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy\"; the beacon text holds 40 "
     "characters of Windows-1252, no control characters"},
    {"path stored cut", [] { return CheckStoredAsGiven(setting::Path, "WIDE1-1X")->StoredNote(); },
     [] {
         // WIDE1-1X has eight characters and the path holds seven, so the last one is dropped.
         return ConfigGerman("%1=%2 stored as \"%3\"; %4",
                             {"Path", "WIDE1-1X", "WIDE1-1",
                              SettingsGerman("the path holds one digipeater of up to seven "
                                             "characters A–Z, 0–9 and \"-\", e.g. WIDE1-1")});
     },
     "Path=WIDE1-1X stored as \"WIDE1-1\"; the path holds one digipeater of up to seven "
     "characters A–Z, 0–9 and \"-\", e.g. WIDE1-1"},
    {"preview: the frames' heading",
     [] { return Line(FrameLines(PreviewImage(FaultyImage(), {})), 0); },
     [] { return ConfigGerman("Frames (the beacon text in frame %1 of every %1):", {"5"}); },
     "Frames (the beacon text in frame 5 of every 5):"},
    {"preview: a frame's airtime",
     [] { return Line(FrameLines(PreviewImage(FaultyImage(), {})), 2); },
     [] {
         // The decimal comma of German prose, as written.
         return "          " +
                ConfigGerman(
                    "%1 bits (%2 stuffed), %3 ms on the air at 1200 bit/s with %4 ms Tx delay",
                    {"505", "1", "624,8", "204,0"});
     },
     "          505 bits (1 stuffed), 624.8 ms on the air at 1200 bit/s with 204.0 ms Tx delay"},
    {"preview: the SmartBeaconing table's columns",
     [] { return Line(SmartBeaconingLines(PreviewImage(FaultyImage(), {})), 1); },
     // The columns line up by the German words' characters: as written.
     Written("     km/h  Intervall     Kanalzeit je Stunde"),
     "     km/h  interval      channel time an hour"},
    {"preview: a warning with an 8-bit value",
     [] { return Line(WarningLines(PreviewImage(FaultyImage(), {})), 1); },
     [] {
         // The symbol code is the byte 0xE9, and it must come out as "é" once the line is
         // converted to UTF-8. The reason is looked up first and then placed in the line's own
         // pattern, together with the standard it comes from.
         return "  " + ConfigGerman("%1 '%2': %3 (%4)",
                                    {"SymbolCode", "é",
                                     ConfigGerman("the symbol code is a character from ! to ~"),
                                     "APRS 1.0.1"});
     },
     "  SymbolCode 'é': the symbol code is a character from ! to ~ (APRS 1.0.1)"},
    {"preview: a warning whose reason is no ASCII",
     [] { return Line(WarningLines(PreviewImage(FaultyImage(), {})), 2); },
     [] {
         // The same pattern one line further down, since the beacon text's warning follows that of
         // the symbol code. Its reason has values of its own, which are filled in before it
         // becomes %3.
         return "  " + ConfigGerman("%1 '%2': %3 (%4)",
                                    {"BeaconText", std::string(30, 'x'),
                                     ConfigGerman("the text has %1 characters; an APRS comment "
                                                  "beside course/speed and altitude holds %2",
                                                  {"30", "27"}),
                                     "APRS 1.0.1"});
     },
     "  BeaconText 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx': the text has 30 characters; an APRS "
     "comment beside course/speed and altitude holds 27 (APRS 1.0.1)"},
    {"check: where a rule comes from",
     [] {
         // Starts from the same faulty image and adds a fault to the path, so the other warnings
         // stay in the list.
         TConfigImage image = FaultyImage();
         // 'A' is 0x41 and becomes 0x82 when shifted. Read as an AX.25 SSID byte, that has bit 7
         // set, the has-been-repeated bit, and SSID 1 in bits 1 to 4, so the frame goes out as
         // WIDE2-1*. The digit '1' gives 0x62: the same SSID with bit 7 clear.
         image.Set(layout::Path + 6, 'A' << 1); // WIDE2-A
         // The path's warning comes before that of the symbol code and takes over index 1.
         return Line(WarningLines(PreviewImage(image, {})), 1);
     },
     [] {
         // The expected advice names both forms: the address as it goes out, with the "*" of a
         // repeated one, and the digit to type in its place.
         return "  " +
                ConfigGerman("%1 '%2': %3 (%4)",
                             {"Path", "WIDE2-A",
                              ConfigGerman("the letter as seventh character sets the "
                                           "has-been-repeated bit: the frame goes out as %1 and "
                                           "no digipeater repeats it; type a digit there (%2)",
                                           {"WIDE2-1*", "WIDE2-1"}),
                              "AX.25 2.2"});
     },
     "  Path 'WIDE2-A': the letter as seventh character sets the has-been-repeated bit: the frame "
     "goes out as WIDE2-1* and no digipeater repeats it; type a digit there (WIDE2-1) "
     "(AX.25 2.2)"},
    {"symbol with an overlay", [] { return Latin8ToUtf8(SymbolDescription('A', '>')); },
     [] {
         // With a translation the English name stays and the German one follows after a dash, so
         // the value for %2 is joined from both. The overlay character is shown twice, in front of
         // the symbol code and at the end.
         return ConfigGerman(
             "%1 %2, overlay %3",
             {"A>", "car (overlay) \u2013 " + test::German("AprsSymbol", "car (overlay)"), "A"});
     },
     "A> car (overlay), overlay A"},
    {"a symbol's name beside its translation",
     [] { return Latin8ToUtf8(SymbolDescription('/', '>')); },
     [] { return "/> car \u2013 " + test::German("AprsSymbol", "car"); }, "/> car"},
    {"a named overlay", [] { return Latin8ToUtf8(SymbolDescription('I', '&')); },
     // A name the same in both languages is shown once: as written.
     Written("I& IGate"), "I& IGate"},
    {"no symbol", [] { return Latin8ToUtf8(SymbolDescription('/', 'D')); },
     [] { return ConfigGerman("%1 (no APRS symbol)", {"/D"}); }, "/D (no APRS symbol)"},
    {"unknown setting", [] { return Unknown("Colour"); },
     [] { return ConfigGerman("unknown setting '%1'", {"Colour"}); }, "unknown setting 'Colour'"},
    {"a setting's label", [] { return ShownLabel(setting::CallSign); },
     [] { return test::German("TForm1", "Call Sign"); }, "Call Sign"},
};

// Goes through the table twice, around the removal of the translation. The checks are
// expectations, not assertions, so a wrong text does not end the test before the removal, which
// would leave German on for the tests after it.
TEST(ConfigTexts, AreGermanWithTheGermanTranslationAndEnglishWithout) {
    // The locale is named outright, so the result does not depend on the language of the machine.
    InstallTranslations(QLocale(QLocale::German, QLocale::Germany));
    for (const TCase& c : Cases)
        EXPECT_EQ(c.Text(), c.German()) << c.What;
    RemoveTranslations();
    // Calling Text again shows that the wording is looked up at each call: a text kept from the
    // first round would still be German here.
    for (const TCase& c : Cases)
        EXPECT_EQ(c.Text(), c.English) << c.What;
}

// The window's application takes the user's locale for the C library too; a German one
// writes a decimal comma in printf. The preview's numbers stay as the program converts them.
TEST(ConfigTexts, NumbersKeepTheirPointInALocaleWithADecimalComma) {
    // glibc's German locale, built into the test's folder: the system may have none installed.
    const test::TTempDir dir;
    // An absolute path, so that the check for its existence and the call below mean the same
    // program.
    const std::string localedef = "/usr/bin/localedef";
    if (!std::filesystem::exists(localedef))
        GTEST_SKIP() << "no " << localedef << " to make a German locale with";
    // The option -c makes localedef write the locale even if it has warnings about the sources.
    test::RunCommand(localedef, {"-c", "-i", "de_DE", "-f", "UTF-8", (dir / "de_DE.UTF-8")});
    // glibc looks for locales in the folder named by LOCPATH, so this has to be set before
    // setlocale is called.
    ASSERT_EQ(setenv("LOCPATH", dir.Path().c_str(), 1), 0);
    // Changes the number format alone and leaves the other locale categories as they are. The
    // result is null if the locale could not be loaded.
    const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // Needed just for the load, and removed before the possible skip below so that later tests do
    // not inherit it.
    unsetenv("LOCPATH");
    if (german == nullptr)
        GTEST_SKIP() << "no German locale: localedef lacks glibc's locale sources (locales)";
    // Makes sure that the comma is really in force; otherwise the expectations below would hold
    // without having tested anything.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    // Both the computing and the formatting of the lines have to happen while the German number
    // format is active.
    const TTrackerPreview preview = PreviewImage(FaultyImage(), {});
    const std::vector<std::string> frames = FrameLines(preview);
    const std::vector<std::string> table = SmartBeaconingLines(preview);
    // The lines are finished strings by now, so the default format can return before they are
    // compared.
    std::setlocale(LC_NUMERIC, "C");
    // The numbers agree with each other: 505 bits at 1200 bit/s take 420.8 ms, and with the 204.0
    // ms of Tx delay that makes 624.8 ms.
    EXPECT_EQ(Line(frames, 2), "          505 bits (1 stuffed), 624.8 ms on the air at 1200 bit/s "
                               "with 204.0 ms Tx delay");
    // The table is formatted separately from the frames and gets its own check; this row, for 0
    // km/h, has a decimal in its last column.
    EXPECT_EQ(Line(table, 2), "        0  30 min        2.6 s");
}

} // namespace
} // namespace vormel

namespace vormel {
namespace {

// Writes each symbol found as two characters, table or overlay first and then the code, e.g. "/>"
// for the car. The order of SymbolsMatching is kept, so the expectations below depend on it as
// well.
std::vector<std::string> Found(std::vector<std::string> words) {
    std::vector<std::string> characters;
    // The braces in push_back build a string from the two characters.
    for (const TAprsSymbol& symbol : SymbolsMatching(words))
        characters.push_back({symbol.Table, symbol.Code});
    return characters;
}

TEST(ConfigTexts, SymbolsAreFoundByTheirGermanNamesAndTheirEnglishOnes) {
    InstallTranslations(QLocale(QLocale::German, QLocale::Germany));
    // Typed in lower case although German nouns are capitalised, so case must not matter.
    EXPECT_EQ(Found({"feuerwehr"}), (std::vector<std::string>{"/d", "/f"}));
    // Feuerwehrauto, Autohof, Geldautomat: words inside words are found as in English.
    EXPECT_EQ(Found({"Auto"}), (std::vector<std::string>{"/>", "/f", "/t", "\\$", "\\>", "A'"}));
    // Several words narrow the search: /d, found above as a fire symbol, drops out because "truck"
    // has to match too. English names keep working while German is installed.
    EXPECT_EQ(Found({"FIRE", "truck"}), (std::vector<std::string>{"/f"}));
    EXPECT_EQ(Found({"gipfel"}), (std::vector<std::string>{"S;"}));
    // The capital umlaut has to be matched without regard to case too, which folding ASCII letters
    // alone would not do.
    EXPECT_EQ(Found({"LÄUFER"}), (std::vector<std::string>{"R["}));
    RemoveTranslations();
    // Without the translation the German word finds nothing, so no German names are left over from
    // the searches above.
    EXPECT_TRUE(Found({"feuerwehr"}).empty());
}

} // namespace
} // namespace vormel
