// Settings as text: show's output read back by encode --from, values and names as people type
// them, and the errors of a settings text.

#include "tests/support/command_runner.h"
#include "tests/support/file_bytes.h"
#include "tests/support/sample_settings.h"
#include "tests/support/temp_dir.h"

#include "config/convert_error.h"
#include "config/decode_image.h"
#include "config/encode_image.h"
#include "config/field_names.h"
#include "config/stored_as_given.h"
#include "config/text_codec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace vormel {
namespace {

namespace fs = std::filesystem;

// Checks that settings survive the way from dump to text and back, and that faulty settings are
// refused with the right message and exit status. Images are built in the test with the config
// library, or by the tool's encode command from a text or arguments; Shown turns a dump into text,
// and encode --from turns text into a dump again. Write, Read and Run share one temporary folder,
// so each file has to be written before a command names it. The two free functions supply random
// images for the round trip and leave out those that cannot come back unchanged.
class VormelctlSettingsText : public testing::Test {
  protected:
    test::TCommandResult Run(const std::vector<std::string>& args,
                             const std::string& input = "/dev/null") {
        test::TRunOptions options;
        // The working folder lets the tests pass plain file names. With /dev/null as the default
        // input, a command that reads standard input meets its end at once instead of waiting.
        options.WorkingDirectory = Dir_.string();
        options.InputFile = input;
        return test::RunCommandWith(VORMELCTL_PATH, args, options);
    }
    std::string Read(const std::string& name) { return test::ReadFile(Dir_ / name); }
    void Write(const std::string& name, const std::string& bytes) {
        test::WriteFile(Dir_ / name, bytes);
    }
    // The settings a dump holds, as show prints them.
    std::string Shown(const std::string& dump) {
        const auto shown = Run({"show", dump});
        // EXPECT rather than ASSERT, since a failed ASSERT returns without a value and so does not
        // compile in a function that returns a string.
        EXPECT_EQ(shown.ExitCode, 0) << shown.Err;
        return shown.Out;
    }
    // Folder_ must stay declared before Dir_: members are initialised in the order of declaration,
    // and Dir_ takes its reference from Folder_.
    test::TTempDir Folder_;
    const fs::path& Dir_ = Folder_.Path();
};

// Random settings over the characters each area can hold and beyond them, encoded as the
// window encodes them. Values the encoder rejects give nothing.
std::optional<TConfigImage> RandomImage(std::mt19937& random) {
    // Draws a length from min to max, both included, then overwrites each blank with a random
    // character. The set must not be empty, or from.size() - 1 would wrap to a huge index.
    const auto pick = [&](std::string_view from, std::size_t min, std::size_t max) {
        std::string text(std::uniform_int_distribution<std::size_t>(min, max)(random), ' ');
        for (char& c : text)
            c = from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
        return text;
    };
    const auto number = [&](int max) {
        return std::to_string(std::uniform_int_distribution<int>(0, max)(random));
    };
    // Windows-1252 text with blanks, "=" and "#" where a value may hold them.
    const std::string text8 = "abcXYZ019 =#-,.*$!/\\\"'\xE4\xF6\xFC\xDF\xE9\x80\xA9~";
    TConfigFields fields;
    // One to six characters and a number from 0 to 15, for example "DL1-9".
    fields.CallSign = pick("ABCDEFGHKLMNOPZ0123456789", 1, 6) + "-" + number(15);
    fields.Path = pick("WIDERLAY12-", 1, 7);
    // A length of 0 or 1, so that an empty symbol is tried as well.
    fields.SymbolTable = pick("/\\ABC", 0, 1);
    fields.SymbolCode = pick(">-_#kz=", 0, 1);
    fields.BeaconText = pick(text8, 0, 40);
    fields.BeaconInterval = number(255);
    fields.TxDelay = number(204);
    fields.PathingRate = number(5);
    fields.BeaconTextInterval = number(255);
    fields.LowSpeed = number(472);
    fields.HighSpeed = number(472);
    fields.SlowBeaconRate = number(255);
    fields.FastBeaconRate = number(255);
    fields.GpsConfig = pick(text8, 0, 56);
    fields.CseSpd = random() % 2 == 1;
    fields.Altitude = random() % 2 == 1;
    // Only the encoder's own refusal is turned into "no image"; another exception would leave the
    // function and fail the test.
    try {
        return EncodeImage(fields);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// Whether the tracker holds each value the image shows as it is shown.
bool EveryValueStoredAsGiven(const TConfigImage& image) {
    // The image is decoded again because the question is about the values show will print, not
    // about those that were drawn.
    const TConfigFields fields = DecodeImage(image);
    // Kind is tested first, so the member pointer Text is followed for text fields only. The 8-bit
    // value is converted to UTF-8 before the check, and a result that tests true means the value
    // would not be stored as given.
    for (const TFieldInfo& field : FieldTable())
        if (field.Kind == EFieldKind::Text &&
            CheckStoredAsGiven(field, Latin8ToUtf8(fields.*field.Text)))
            return false;
    return true;
}

TEST_F(VormelctlSettingsText, ShowReadBackByEncodeFromGivesTheSameDumpByteForByte) {
    // The fixed seed makes a failure repeatable. The distributions are not fixed by the C++
    // standard, so another standard library may draw other dumps from the same seed.
    std::mt19937 random(20261224);
    int dumps = 0;
    // The limit on tries ends the loop even if hardly any draw is usable.
    for (int tries = 0; dumps < 60 && tries < 2000; ++tries) {
        const std::optional<TConfigImage> image = RandomImage(random);
        // A missing image is tested first, since the second half dereferences it. Values not
        // stored as shown are skipped because their text need not lead back to the same bytes.
        if (!image || !EveryValueStoredAsGiven(*image))
            continue;
        ++dumps;
        const std::string bytes(image->Bytes().begin(), image->Bytes().end());
        Write("a.qcf", bytes);
        const std::string text = Shown("a.qcf");
        Write("a.txt", text);
        // Every third one through standard input.
        const bool viaInput = dumps % 3 == 0;
        // With "-" the text comes from standard input, which Run connects to a.txt. As dumps
        // counts from 1 to 60, this happens for 3, 6 and so on, 20 times in all.
        const auto encoded =
            viaInput ? Run({"encode", "--from", "-", "-o", "b.qcf"}, (Dir_ / "a.txt").string())
                     : Run({"encode", "--from", "a.txt", "-o", "b.qcf"});
        ASSERT_EQ(encoded.ExitCode, 0) << text << encoded.Err;
        EXPECT_EQ(Read("b.qcf"), bytes) << text;
        EXPECT_EQ(encoded.Err, "") << text;
    }
    // Without this check the test would also pass after comparing few dumps or none.
    EXPECT_EQ(dumps, 60) << "the generator gives too few dumps held as given";
}

// The bytes a terminal must not see are shown as "\x81"; the same four characters typed into
// a text stay four characters ("\x5cx81" in show's output).
TEST_F(VormelctlSettingsText, TheEscapesOfShowReadBackAsTheirBytes) {
    TConfigFields fields = test::SampleSettings();
    // Windows-1252 assigns no character to 81, 8D, 8F, 90 and 9D, and 7F is the control code DEL.
    // The plain a and z around them show that only these bytes are escaped.
    fields.BeaconText = "a\x81\x8D\x8F\x90\x9D\x7Fz";
    // Here the backslashes are typed characters. Show leaves \r and \n as they are, but must write
    // the backslash before x81 as \x5c, or reading back would turn four characters into one byte.
    fields.GpsConfig = "$PMTK\\r\\n \\x81";
    fields.SymbolCode = "\x1B";
    const TConfigImage image = EncodeImage(fields);
    Write("a.qcf", std::string(image.Bytes().begin(), image.Bytes().end()));
    const std::string text = Shown("a.qcf");
    for (const char* line : {"BeaconText=a\\x81\\x8d\\x8f\\x90\\x9d\\x7fz\n",
                             "GpsConfig=$PMTK\\r\\n \\x5cx81\n", "SymbolCode=\\x1b\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    Write("a.txt", text);
    const auto encoded = Run({"encode", "--from", "a.txt", "-o", "b.qcf"});
    ASSERT_EQ(encoded.ExitCode, 0) << encoded.Err;
    EXPECT_EQ(Read("b.qcf"), Read("a.qcf"));
}

// A settings text given to show is no dump: show says so and how to make its dump, and fails.
TEST_F(VormelctlSettingsText, ShowOfASettingsTextPointsToEncodeFrom) {
    const TConfigImage image = EncodeImage(test::SampleSettings());
    Write("a.qcf", std::string(image.Bytes().begin(), image.Bytes().end()));
    // The comment line in front shows that a settings text is recognised even when its first line
    // is no setting.
    Write("club.txt", "# the club's tracker\n" + Shown("a.qcf"));
    const auto shown = Run({"show", "club.txt"});
    EXPECT_EQ(shown.ExitCode, 1);
    EXPECT_EQ(shown.Out, "");
    EXPECT_EQ(shown.Err, "vormelctl: club.txt: is a settings text (Name=value lines), not a dump; "
                         "for its dump: vormelctl encode --from club.txt -o FILE.qcf\n");
    // A dump whose bytes begin like a setting's line is still shown as a dump.
    Write("odd.qcf", "CallSign=" + std::string(119, '\x01'));
    // "CallSign=" has 9 characters, and 9 + 119 = 128 bytes is the full length of a dump.
    EXPECT_EQ(Run({"show", "odd.qcf"}).ExitCode, 0);
}

TEST_F(VormelctlSettingsText, ASettingsTextTakesCommentsBlankLinesAndValuesVerbatim) {
    // Blanks around a name and the carriage return at a line's end are dropped, but blanks in a
    // value stay. The first "=" ends the name, so later "=" and "#" belong to the text. The last
    // line has no line end and must count all the same.
    Write("mine.txt", "# the club's tracker\n"
                      "\n"
                      "  CallSign=DL1ABC-9\r\n"
                      "BeaconText= QRV = 145.500 # all day \n"
                      "beaconinterval =10\n"
                      "  # indented comment\n"
                      "BeaconTextInterval=5\nLowSpeed=9\nHighSpeed=93\nSlowBeaconRate=30\n"
                      "FastBeaconRate=60\nCseSpd=on\nAltitude=No");
    // Settings on the command line win over the file's: the rate goes from 60 to 90 and Altitude
    // from No to yes. They may stand before or after -o.
    const auto encoded =
        Run({"encode", "--from", "mine.txt", "FastBeaconRate=90", "-o", "x.qcf", "Altitude=yes"});
    ASSERT_EQ(encoded.ExitCode, 0) << encoded.Err;
    const std::string shown = Shown("x.qcf");
    // Path is set neither in the file nor on the command line, so WIDE1-1 is the value encode
    // fills in by itself.
    for (const char* line :
         {"CallSign=DL1ABC-9\n", "BeaconText= QRV = 145.500 # all day \n", "BeaconInterval=10\n",
          "FastBeaconRate=90\n", "CseSpd=yes\n", "Altitude=yes\n", "Path=WIDE1-1\n"})
        EXPECT_NE(shown.find(line), std::string::npos) << line << " in\n" << shown;
}

// Editors on other systems begin a UTF-8 text with a byte order mark; it is no part of the
// first name.
TEST_F(VormelctlSettingsText, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    const std::string settings = "BeaconInterval=10\nBeaconTextInterval=5\nLowSpeed=9\n"
                                 "HighSpeed=93\nSlowBeaconRate=30\nFastBeaconRate=60\n";
    Write("plain.txt", "CallSign=DL1ABC-9\n" + settings);
    // The mark is a literal of its own because C is a hex digit: written together, \xBF would
    // swallow the C of CallSign.
    Write("marked.txt", "\xEF\xBB\xBF"
                        "CallSign=DL1ABC-9\r\n" +
                            settings);
    ASSERT_EQ(Run({"encode", "--from", "plain.txt", "-o", "plain.qcf"}).ExitCode, 0);
    const auto encoded = Run({"encode", "--from", "marked.txt", "-o", "marked.qcf"});
    ASSERT_EQ(encoded.ExitCode, 0) << encoded.Err;
    EXPECT_EQ(Read("marked.qcf"), Read("plain.qcf"));
    // Only at the very start: elsewhere it stays a character of its line.
    Write("late.txt", "CallSign=DL1ABC-9\n\xEF\xBB\xBF" + settings);
    const auto late = Run({"encode", "--from", "late.txt", "-o", "late.qcf"});
    EXPECT_EQ(late.ExitCode, 1);
    // The mark becomes part of the name BeaconInterval, which then matches no setting.
    EXPECT_NE(late.Err.find("late.txt: line 2: unknown setting"), std::string::npos) << late.Err;
}

TEST_F(VormelctlSettingsText, AFaultySettingsTextNamesTheLineAndWritesNothing) {
    const std::string rest = "BeaconInterval=10\n";
    const struct {
        // A text with a NUL needs its length given, or it would end there: 17 characters of
        // CallSign=N0CALL-1, the NUL, x and the line end make 20.
        std::string Text;
        std::string Message;
    } cases[] = {
        {"CallSign=N0CALL-7\nColour=red\n", "mine.txt: line 2: unknown setting 'Colour'"},
        {"CalSign=N0CALL-7\n",
         "mine.txt: line 1: unknown setting 'CalSign'; did you mean CallSign?"},
        {"\n# x\nCallSign\n", "mine.txt: line 3: 'CallSign' is not of the form Name=value"},
        {"=N0CALL\n", "mine.txt: line 1: unknown setting ''"},
        {"CallSign=A-1\ncallsign=B-2\n", "mine.txt: line 2: CallSign given twice"},
        {"BeaconInterval=1000\n", "vormelctl: BeaconInterval=1000: the tracker holds 0 to 255"},
        {"CseSpd=maybe\n", "vormelctl: CseSpd=maybe: CseSpd takes yes or no"},
        // A NUL byte is shown, as every control code, and the message goes on after it.
        {std::string("CallSign=N0CALL-1\0x\n", 20),
         "vormelctl: CallSign=N0CALL-1\\x00x: '1\\x00' is not a valid integer value\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        Write("mine.txt", c.Text);
        const auto result = Run({"encode", "--from", "mine.txt", "-o", "x.qcf"});
        EXPECT_EQ(result.ExitCode, 1) << result.Err;
        EXPECT_NE(result.Err.find(c.Message), std::string::npos) << result.Err;
        // No case may create x.qcf, so the check stays meaningful from one round to the next in
        // the same folder.
        EXPECT_FALSE(fs::exists(Dir_ / "x.qcf"));
    }
    fs::create_directory(Dir_ / "folder");
    for (const std::string path : {"missing.txt", "folder"}) {
        const auto result = Run({"encode", "--from", path, "-o", "x.qcf"});
        EXPECT_EQ(result.ExitCode, 1) << path;
        // Only the beginning is compared: the path must be named, while the wording of the reason
        // is left open.
        EXPECT_EQ(result.Err.rfind("vormelctl: " + path + ": ", 0), 0u) << result.Err;
        EXPECT_FALSE(fs::exists(Dir_ / "x.qcf"));
    }
}

const std::vector<std::string> Numbers = {"BeaconInterval=10", "BeaconTextInterval=5",
                                          "LowSpeed=9",        "HighSpeed=93",
                                          "SlowBeaconRate=30", "FastBeaconRate=60"};

TEST_F(VormelctlSettingsText, FlagsTakeTheWordsPeopleTypeInAnyCase) {
    const struct {
        std::string Word;
        bool Value;
    } words[] = {{"yes", true},  {"YES", true},    {"no", false},    {"No", false}, {"true", true},
                 {"True", true}, {"false", false}, {"FALSE", false}, {"on", true},  {"ON", true},
                 {"off", false}, {"Off", false},   {"1", true},      {"0", false}};
    for (const auto& [word, value] : words) {
        SCOPED_TRACE(word);
        // Numbers is shared and constant, so each use works on a copy. The subcommand goes to the
        // front and the settings under test behind it.
        auto args = Numbers;
        args.insert(args.begin(), "encode");
        args.insert(args.end(), {"CseSpd=" + word, "altitude=" + word, "-o", "x.qcf"});
        const auto encoded = Run(args);
        ASSERT_EQ(encoded.ExitCode, 0) << encoded.Err;
        const std::string shown = Shown("x.qcf");
        const std::string expected = value ? "yes" : "no";
        EXPECT_NE(shown.find("CseSpd=" + expected + "\nAltitude=" + expected + "\n"),
                  std::string::npos)
            << shown;
    }
    // Only the listed words count: no abbreviation, no other number, no empty value, and a blank
    // before the word is not trimmed away.
    for (const std::string bad : {"y", "2", "yess", "", "oui", " yes"}) {
        const auto refused = Run({"encode", "CseSpd=" + bad, "-o", "x.qcf"});
        EXPECT_EQ(refused.ExitCode, 1) << bad;
        EXPECT_NE(refused.Err.find("CseSpd takes yes or no (or true/false, on/off, 1/0)"),
                  std::string::npos)
            << refused.Err;
    }
}

TEST_F(VormelctlSettingsText, NamesMatchInAnyCaseAndAnUnknownOneGetsTheNearest) {
    auto args = Numbers;
    // The call sign is expected in capitals, whereas the beacon text keeps its lower case.
    args.insert(args.begin(), {"encode", "callsign=dl1abc-9", "BEACONTEXT=hi"});
    args.insert(args.end(), {"-o", "x.qcf"});
    const auto encoded = Run(args);
    ASSERT_EQ(encoded.ExitCode, 0) << encoded.Err;
    const std::string shown = Shown("x.qcf");
    EXPECT_NE(shown.find("CallSign=DL1ABC-9\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("BeaconText=hi\n"), std::string::npos) << shown;

    const struct {
        std::string Name;
        std::string Suggestion; // empty: none is near, and every name is listed
    } unknown[] = {
        {"CalSign", "CallSign"},
        {"callsing", "CallSign"},
        {"BeaconTxt", "BeaconText"},
        {"fastbeaconrat", "FastBeaconRate"},
        {"CseSped", "CseSpd"},
        {"Colour", ""},
        {"", ""},
        {"TxDelayMs", "TxDelay"},
    };
    for (const auto& [name, suggestion] : unknown) {
        const auto refused = Run({"encode", name + "=1", "-o", "x.qcf"});
        // An unknown name on the command line is a usage error, status 2; the same mistake inside
        // a settings text gives 1.
        EXPECT_EQ(refused.ExitCode, 2) << name;
        const std::string expected = suggestion.empty() ? "; the settings are CallSign Path "
                                                        : "; did you mean " + suggestion + "?\n";
        EXPECT_NE(refused.Err.find("unknown setting '" + name + "'" + expected), std::string::npos)
            << refused.Err;
    }
}

TEST_F(VormelctlSettingsText, ASettingGivenTwiceOnTheCommandLineIsAUsageError) {
    // The second pair differs in case only, so repeats must be found after names are matched, not
    // by comparing the typed words.
    for (const auto& pair :
         {std::pair{"CallSign=A-1", "CallSign=B-2"}, std::pair{"CseSpd=yes", "cSESPD=no"}}) {
        const auto result = Run({"encode", pair.first, pair.second, "-o", "x.qcf"});
        EXPECT_EQ(result.ExitCode, 2) << result.Err;
        EXPECT_NE(result.Err.find(" given twice\nusage: vormelctl encode"), std::string::npos)
            << result.Err;
        EXPECT_FALSE(fs::exists(Dir_ / "x.qcf"));
    }
}

TEST_F(VormelctlSettingsText, AnEmptyValueIsShownAsTwoQuotesInAChange) {
    auto args = Numbers;
    args.insert(args.begin(), "encode");
    args.insert(args.end(), {"SymbolTable=/", "-o", "a.qcf"});
    ASSERT_EQ(Run(args).ExitCode, 0);
    // Third from the end is SymbolTable=, followed by -o and the file name. Arguments added at the
    // end would shift this index.
    args[args.size() - 3] = "SymbolTable=";
    args.back() = "b.qcf";
    ASSERT_EQ(Run(args).ExitCode, 0);
    EXPECT_EQ(Run({"diff", "a.qcf", "b.qcf"}).Out, "SymbolTable: / -> \"\"\n");
    EXPECT_EQ(Run({"diff", "b.qcf", "a.qcf"}).Out, "SymbolTable: \"\" -> /\n");
}

} // namespace
} // namespace vormel
