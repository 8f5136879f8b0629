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
#include "translations/translations.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace vormel {
namespace {

std::string ConversionError(const TConfigFields& fields) {
    try {
        EncodeImage(fields);
    } catch (const EConvertError& error) {
        return error.what();
    }
    return "no conversion error";
}

// The reason of the warning about `member`.
std::string Why(const TConfigImage& image, std::string_view member) {
    for (const TCheckWarning& warning : CheckImage(image))
        if (warning.Member == member)
            return warning.Why;
    return "no warning about " + std::string(member);
}

// A line of the preview, as it is shown (UTF-8).
std::string Line(const std::vector<std::string>& lines, std::size_t index) {
    return index < lines.size() ? Latin8ToUtf8(lines[index]) : "no line " + std::to_string(index);
}

// Three warnings at once: a beacon text too long beside both extensions, a low speed above the
// high speed, a symbol code that is no character of the table; and flags the encoder never
// stores.
TConfigImage FaultyImage() {
    TConfigFields fields = test::SampleSettings();
    fields.Altitude = true;
    fields.BeaconText = std::string(30, 'x');
    fields.LowSpeed = "100";
    fields.SymbolCode = "\xE9";
    TConfigImage image = EncodeImage(fields);
    image.Set(layout::Flags, 0x07);
    return image;
}

// Bytes behind the GPS string's end that no value shows, `count` of them.
TConfigImage HiddenBytes(int count) {
    TConfigImage image = EncodeImage(test::SampleSettings());
    for (int i = 0; i < count; ++i)
        image.Set(layout::GpsConfig + 25 + i, 'Z');
    return image;
}

std::string Unknown(const char* member) {
    try {
        ReplaceMembers({}, test::SampleSettings(), {member});
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "no error";
}

struct TCase {
    const char* What;
    std::function<std::string()> Text;
    const char* German;
    const char* English;
};

const TCase Cases[] = {
    {"conversion error of a setting",
     [] {
         TConfigFields fields = test::SampleSettings();
         fields.BeaconInterval = "zehn";
         return ConversionError(fields);
     },
     "„zehn“ ist keine gültige ganze Zahl", "'zehn' is not a valid integer value"},
    {"conversion error in 8-bit text",
     [] {
         return Latin8ToUtf8(EConvertError("\xE9"
                                           "5")
                                 .Message8());
     },
     "„é5“ ist keine gültige ganze Zahl", "'é5' is not a valid integer value"},
    {"conversion error of a value as typed", [] { return ConvertErrorMessage("Ω"); },
     "„Ω“ ist keine gültige ganze Zahl", "'Ω' is not a valid integer value"},
    {"beacon text too long beside both extensions", [] { return Why(FaultyImage(), "BeaconText"); },
     "der Text hat 30 Zeichen; ein APRS-Kommentar neben Kurs/Geschwindigkeit und Höhe fasst 27",
     "the text has 30 characters; an APRS comment beside course/speed and altitude holds 27"},
    {"low speed above the high speed", [] { return Why(FaultyImage(), "LowSpeed"); },
     "die untere Geschwindigkeit liegt nicht unter der oberen (93 km/h)",
     "the low speed is not below the high speed (93 km/h)"},
    {"flags the encoder never stores", [] { return Why(FaultyImage(), "Flags"); },
     "das Byte der Meldungsoptionen ist 0, 1, 4 oder 5; andere Bits wertet der Tracker "
     "womöglich aus",
     "the report options byte is 0, 1, 4 or 5; the tracker may read other bits"},
    {"one hidden byte", [] { return Why(HiddenBytes(1), "GpsConfig"); },
     "der Speicher enthält mehr, als der Wert zeigt: ein Schreiben dieses Werts ändert Adresse "
     "97 von 0x5A in 0x00",
     "the memory holds more than the value shows: a Write of it changes address 97 from 0x5A "
     "to 0x00"},
    {"three hidden bytes", [] { return Why(HiddenBytes(3), "GpsConfig"); },
     "der Speicher enthält mehr, als der Wert zeigt: ein Schreiben dieses Werts ändert Adresse "
     "97 von 0x5A in 0x00 und 2 weitere",
     "the memory holds more than the value shows: a Write of it changes address 97 from 0x5A "
     "to 0x00 and 2 more"},
    {"number the tracker does not hold",
     [] { return CheckStoredAsGiven(setting::BeaconInterval, "1000")->Refusal(); },
     "BeaconInterval=1000: der Tracker fasst 0 bis 255 Minuten",
     "BeaconInterval=1000: the tracker holds 0 to 255 minutes"},
    {"speed read back as its nearest knot",
     [] { return CheckStoredAsGiven(setting::LowSpeed, "10")->Refusal(); },
     "LowSpeed=10 würde als 9 km/h zurückgelesen; der Tracker fasst ganze Knoten zu je "
     "1,852 km/h",
     "LowSpeed=10 would read back as 9 km/h; the tracker holds whole knots of 1.852 km/h"},
    {"speed stored leniently",
     [] { return CheckStoredAsGiven(setting::HighSpeed, "90")->StoredNote(); },
     "HighSpeed=90 gespeichert, wird als 91 km/h zurückgelesen; der Tracker fasst ganze Knoten "
     "zu je 1,852 km/h",
     "HighSpeed=90 stored, reads back as 91 km/h; the tracker holds whole knots of 1.852 km/h"},
    {"long text refused",
     [] { return CheckStoredAsGiven(setting::BeaconText, std::string(50, 'y'))->Refusal(); },
     "BeaconText=yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy… (50 Zeichen) würde als "
     "„yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy“ gespeichert; der Bakentext fasst 40 Zeichen "
     "aus Windows-1252, keine Steuerzeichen",
     "BeaconText=yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy… (50 characters) would be "
     "stored as \"yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy\"; the beacon text holds 40 "
     "characters of Windows-1252, no control characters"},
    {"path stored cut", [] { return CheckStoredAsGiven(setting::Path, "WIDE1-1X")->StoredNote(); },
     "Path=WIDE1-1X gespeichert als „WIDE1-1“; der Pfad besteht aus einem Digipeater mit bis zu "
     "sieben Zeichen A–Z, 0–9 und „-“, z. B. WIDE1-1",
     "Path=WIDE1-1X stored as \"WIDE1-1\"; the path holds one digipeater of up to seven "
     "characters A–Z, 0–9 and \"-\", e.g. WIDE1-1"},
    {"preview: the frames' heading",
     [] { return Line(FrameLines(PreviewImage(FaultyImage(), {})), 0); },
     "Rahmen (der Bakentext in jedem 5. Rahmen):",
     "Frames (the beacon text in frame 5 of every 5):"},
    {"preview: a frame's airtime",
     [] { return Line(FrameLines(PreviewImage(FaultyImage(), {})), 2); },
     "          505 Bits (davon 1 gestopft), 624,8 ms Sendezeit bei 1200 bit/s mit 204,0 ms "
     "Sendeverzögerung",
     "          505 bits (1 stuffed), 624.8 ms on the air at 1200 bit/s with 204.0 ms Tx delay"},
    {"preview: the SmartBeaconing table's columns",
     [] { return Line(SmartBeaconingLines(PreviewImage(FaultyImage(), {})), 1); },
     "     km/h  Intervall     Kanalzeit je Stunde",
     "     km/h  interval      channel time an hour"},
    {"preview: a warning with an 8-bit value",
     [] { return Line(WarningLines(PreviewImage(FaultyImage(), {})), 1); },
     "  SymbolCode „é“: der Symbolcode ist ein Zeichen von ! bis ~ (APRS 1.0.1)",
     "  SymbolCode 'é': the symbol code is a character from ! to ~ (APRS 1.0.1)"},
    {"preview: a warning whose reason is no ASCII",
     [] { return Line(WarningLines(PreviewImage(FaultyImage(), {})), 2); },
     "  BeaconText „xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx“: der Text hat 30 Zeichen; ein "
     "APRS-Kommentar neben Kurs/Geschwindigkeit und Höhe fasst 27 (APRS 1.0.1)",
     "  BeaconText 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx': the text has 30 characters; an APRS "
     "comment beside course/speed and altitude holds 27 (APRS 1.0.1)"},
    {"check: where a rule comes from",
     [] {
         TConfigImage image = FaultyImage();
         image.Set(layout::Path + 6, 'A' << 1); // WIDE2-A
         return Line(WarningLines(PreviewImage(image, {})), 1);
     },
     "  Path „WIDE2-A“: der Buchstabe als siebtes Zeichen setzt das Bit „schon wiederholt“: der "
     "Rahmen geht als WIDE2-1* hinaus, und kein Digipeater wiederholt ihn; dort eine Ziffer "
     "eingeben (WIDE2-1) (AX.25 2.2)",
     "  Path 'WIDE2-A': the letter as seventh character sets the has-been-repeated bit: the frame "
     "goes out as WIDE2-1* and no digipeater repeats it; type a digit there (WIDE2-1) "
     "(AX.25 2.2)"},
    {"symbol with an overlay", [] { return Latin8ToUtf8(SymbolDescription('A', '>')); },
     "A> car (overlay) \u2013 Auto (Overlay), Overlay A", "A> car (overlay), overlay A"},
    {"a symbol's name beside its translation",
     [] { return Latin8ToUtf8(SymbolDescription('/', '>')); }, "/> car \u2013 Auto", "/> car"},
    {"a named overlay", [] { return Latin8ToUtf8(SymbolDescription('I', '&')); }, "I& IGate",
     "I& IGate"},
    {"no symbol", [] { return Latin8ToUtf8(SymbolDescription('/', 'D')); }, "/D (kein APRS-Symbol)",
     "/D (no APRS symbol)"},
    {"unknown setting", [] { return Unknown("Colour"); }, "unbekannte Einstellung „Colour“",
     "unknown setting 'Colour'"},
    {"a setting's label", [] { return ShownLabel(setting::CallSign); }, "Rufz.", "Call Sign"},
};

TEST(ConfigTexts, AreGermanWithTheGermanTranslationAndEnglishWithout) {
    InstallTranslations(QLocale(QLocale::German, QLocale::Germany));
    for (const TCase& c : Cases)
        EXPECT_EQ(c.Text(), c.German) << c.What;
    RemoveTranslations();
    for (const TCase& c : Cases)
        EXPECT_EQ(c.Text(), c.English) << c.What;
}

// The window's application takes the user's locale for the C library too; a German one
// writes a decimal comma in printf. The preview's numbers stay as the program converts them.
TEST(ConfigTexts, NumbersKeepTheirPointInALocaleWithADecimalComma) {
    // glibc's German locale, built into the test's folder: the system may have none installed.
    const test::TTempDir dir;
    const std::string localedef = "/usr/bin/localedef";
    if (!std::filesystem::exists(localedef))
        GTEST_SKIP() << "no " << localedef << " to make a German locale with";
    test::RunCommand(localedef, {"-c", "-i", "de_DE", "-f", "UTF-8", (dir / "de_DE.UTF-8")});
    ASSERT_EQ(setenv("LOCPATH", dir.Path().c_str(), 1), 0);
    const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    unsetenv("LOCPATH");
    if (german == nullptr)
        GTEST_SKIP() << "no German locale: localedef lacks glibc's locale sources (locales)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    const TTrackerPreview preview = PreviewImage(FaultyImage(), {});
    const std::vector<std::string> frames = FrameLines(preview);
    const std::vector<std::string> table = SmartBeaconingLines(preview);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(Line(frames, 2), "          505 bits (1 stuffed), 624.8 ms on the air at 1200 bit/s "
                               "with 204.0 ms Tx delay");
    EXPECT_EQ(Line(table, 2), "        0  30 min        2.6 s");
}

} // namespace
} // namespace vormel

namespace vormel {
namespace {

std::vector<std::string> Found(std::vector<std::string> words) {
    std::vector<std::string> characters;
    for (const TAprsSymbol& symbol : SymbolsMatching(words))
        characters.push_back({symbol.Table, symbol.Code});
    return characters;
}

TEST(ConfigTexts, SymbolsAreFoundByTheirGermanNamesAndTheirEnglishOnes) {
    InstallTranslations(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Found({"feuerwehr"}), (std::vector<std::string>{"/d", "/f"}));
    // Feuerwehrauto, Autohof, Geldautomat: words inside words are found as in English.
    EXPECT_EQ(Found({"Auto"}), (std::vector<std::string>{"/>", "/f", "/t", "\\$", "\\>", "A'"}));
    EXPECT_EQ(Found({"FIRE", "truck"}), (std::vector<std::string>{"/f"}));
    EXPECT_EQ(Found({"gipfel"}), (std::vector<std::string>{"S;"}));
    EXPECT_EQ(Found({"LÄUFER"}), (std::vector<std::string>{"R["}));
    RemoveTranslations();
    EXPECT_TRUE(Found({"feuerwehr"}).empty());
}

} // namespace
} // namespace vormel
