// vormelctl in German, as a user with a German desktop runs it (LC_ALL=de_DE.UTF-8): its
// messages and reports speak German, with the values filled in where the English has them;
// what is data (show's Name=value lines and their headings, JSON, change lines of members,
// symbol names) reads exactly as in English.

#include "vormelctl_fixture.h"

#include "config/encode_image.h"
#include "tests/support/sample_settings.h"
#include "tests/support/translation_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>

namespace vormel::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Pair;

constexpr const char* German = "de_DE.UTF-8";
constexpr const char* English = "C.UTF-8";

// The environment of the programs started while it lives: the variables given, set; the values
// before come back after.
class TEnvironment {
  public:
    explicit TEnvironment(const std::vector<std::pair<std::string, std::string>>& variables) {
        for (const auto& [name, value] : variables) {
            const char* before = std::getenv(name.c_str());
            Saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~TEnvironment() {
        for (const auto& [name, before] : Saved_) {
            if (before)
                ::setenv(name.c_str(), before->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    TEnvironment(const TEnvironment&) = delete;
    TEnvironment& operator=(const TEnvironment&) = delete;

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> Saved_;
};

// `text` with "{port}" and "{backups}" replaced.
std::string Filled(std::string text, const std::string& port, const std::string& backups) {
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{port}", port},
                                      std::pair<std::string, std::string>{"{backups}", backups}}) {
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

// vormelctl's German for `source`, from the translation built into it, with `values` filled in.
std::string CliGerman(const char* source, std::initializer_list<std::string_view> values = {}) {
    return vormel::test::German("Vormelctl", source, values); // not the locale below
}

// A line vormelctl says about something, as it says it in German.
std::string Said(const std::string& text) {
    return "vormelctl: " + text + "\n";
}

enum class EStream { Out, Err };

struct TCase {
    const char* Name;
    std::vector<std::string> Emulator; // the tracker's options; no tracker when empty
    std::vector<std::string> Args;     // "{port}" is the tracker's device
    int Exit;
    EStream Stream;
    std::vector<std::string> Lines; // each in the stream, "{port}" and "{backups}" filled in
};

class VormelctlGermanTest : public VormelctlTrackerTest {
  protected:
    VormelctlGermanTest() {
        const TConfigImage image = EncodeImage(SampleSettings());
        WriteFile(Work / "tracker.qcf", Prefix(image, 128));
        WriteFile(Work / "short.qcf", Prefix(image, 64));
        // For a tracker of addresses 0 to 31, whose unanswered stores take a quarter of the time.
        WriteFile(Work / "range31.qcf", Prefix(image, 32));
        TBytes warned = Prefix(image, 128);
        warned[21] = 9; // a pathing rate the tracker takes for none
        WriteFile(Work / "warned.qcf", warned);
        WriteFile(Work / "club.txt", "# the club's\nCallSign=DL1ABC-7\ncallsign=DL1ABC-8\n");
    }

    // The command run in `locale`, against a tracker of its own when `emulator` is given; the C
    // library's locales from `locales` when given.
    TCommandResult RunIn(const char* locale, const std::vector<std::string>& emulator,
                         std::vector<std::string> args, std::string* port = nullptr,
                         const std::string& locales = {}) {
        std::optional<TEmulatedTracker> tracker;
        if (!emulator.empty()) {
            tracker.emplace(emulator, EncodeImage(SampleSettings()));
            for (std::string& arg : args)
                arg = Filled(arg, tracker->Device(), "");
            if (port)
                *port = tracker->Device();
        }
        // LANGUAGE would come before LC_ALL in the choice of the language.
        std::vector<std::pair<std::string, std::string>> variables = {{"LC_ALL", locale},
                                                                      {"LANGUAGE", ""}};
        if (!locales.empty())
            variables.emplace_back("LOCPATH", locales);
        const TEnvironment environment(variables);
        return Run(args);
    }
};

TEST_F(VormelctlGermanTest, MessagesAndReportsSpeakGermanWithTheirValues) {
    const std::vector<TCase> cases = {
        {"did you mean",
         {},
         {"encode", "-o", "x.qcf", "CalSign=DL1ABC"},
         2,
         EStream::Err,
         {Said("encode: " +
               CliGerman("unknown setting '%1'; did you mean %2?", {"CalSign", "CallSign"}))}},
        {"flag words",
         {},
         {"encode", "-o", "x.qcf", "CseSpd=maybe"},
         1,
         EStream::Err,
         {Said(CliGerman(
             "%1=%2: %1 takes %3",
             {"CseSpd", "maybe",
              CliGerman("%1 or %2 (or %3)", {"yes", "no", "true/false, on/off, 1/0"})}))}},
        {"settings text",
         {},
         {"encode", "-o", "x.qcf", "--from", "club.txt"},
         1,
         EStream::Err,
         {Said("club.txt: " + CliGerman("line %1: %2 given twice", {"3", "CallSign"}))}},
        {"usage of a verb",
         {},
         {"check"},
         2,
         EStream::Err,
         {Said("check: " + CliGerman("missing FILE or --port PORT"))}},
        {"check report", {}, {"check", "warned.qcf"}, 1, EStream::Out, {"PathingRate „9“: "}},
        {"symbols by their German names",
         {},
         {"symbols", "feuerwehr"},
         0,
         EStream::Out,
         {"/ d  fire station – " + vormel::test::German("AprsSymbol", "fire station") +
          "\n/ f  fire truck – " + vormel::test::German("AprsSymbol", "fire truck") + "\n"}},
        {"short dump",
         {},
         {"show", "short.qcf"},
         0,
         EStream::Err,
         {Said("short.qcf: " +
               CliGerman("holds %1 addresses (0 to %2); the rest reads as 0", {"64", "63"}))}},
        {"diff of lengths",
         {},
         {"diff", "tracker.qcf", "short.qcf"},
         1,
         EStream::Out,
         {"\n" + CliGerman("length: %1 -> %2 bytes", {"128", "64"}) + "\n"}},
        {"range of an option",
         {},
         {"preview", "--speed", "2000", "tracker.qcf"},
         2,
         EStream::Err,
         {Said("preview: " + CliGerman("--speed takes whole km/h from %1 to %2", {"0", "1850"}))}},
        {"position of a preview, in the words of its help",
         {},
         {"preview", "--at", "12.5", "tracker.qcf"},
         2,
         EStream::Err,
         {Said("preview: " + CliGerman("--at takes LAT,LON in degrees, north and east positive "
                                       "(-90..90,-180..180), e.g. --at 48.137,-11.575"))}},
        {"samples of a preview",
         {},
         {"preview", "--at", "48.137,11.575", "tracker.qcf"},
         0,
         EStream::Err,
         // The position as --at takes it, with points in every language.
         {Said(CliGerman("position %1,%2, course %3, speed %4 km/h and altitude %5 m are "
                         "samples; the tracker sends its GPS's (--at, --course, --speed, "
                         "--altitude)",
                         {"48.137000", "11.575000", "90", "50", "100"}))}},
        {"no symbol",
         {},
         {"symbols", "zzz"},
         1,
         EStream::Err,
         {Said(CliGerman("no symbol's name holds all of the words given"))}},
        {"where a read is kept",
         {"--no-pacing"},
         {"read", "{port}", "-o", "dump.qcf"},
         0,
         EStream::Err,
         {"vormelctl: " + CliGerman("%1; its backup is %2",
                                    {CliGerman("the dump is in %1", {"dump.qcf"}), "{backups}"})}},
        {"set of what the tracker holds",
         {"--no-pacing"},
         {"set", "{port}", "CallSign=DL1ABC-9"},
         0,
         EStream::Out,
         {CliGerman("nothing changed: the tracker holds these values already") + "\n"}},
        {"set beyond the tracker's memory",
         {"--no-pacing", "--last-address", "47"},
         {"set", "{port}", "GpsConfig=$PSRF"},
         1,
         EStream::Err,
         {Said(CliGerman("%1 is stored at addresses %2 to %3, beyond the tracker's memory "
                         "(addresses 0 to %4); nothing was stored",
                         {"GpsConfig", "72", "127", "47"}))}},
        {"read-back that differs",
         {"--no-pacing", "--fault", "store-differs=21"},
         {"set", "{port}", "PathingRate=3"},
         1,
         EStream::Err,
         {Said("{port}: " +
               CliGerman("the tracker does not hold what was stored: %1 address differ", {"1"})),
          Said(CliGerman("%1: stored %2, tracker holds %3", {"PathingRate", "3", "2"})),
          Said(CliGerman("address %1: sent %2, read %3", {"21", "0x03", "0x02"})),
          Said(CliGerman("to store it again: %1", {"vormelctl set {port} PathingRate=3"}))}},
        {"write not read back",
         {"--no-pacing"},
         {"write", "--no-verify", "{port}", "tracker.qcf"},
         0,
         EStream::Err,
         {Said(CliGerman("%1 is stored in %2, not read back; no backup kept",
                         {"tracker.qcf", "{port}"}))}},
        {"write read back",
         {"--no-pacing"},
         {"write", "{port}", "tracker.qcf"},
         0,
         EStream::Err,
         // An earlier case read the same bytes from the tracker: their backup holds them.
         {"vormelctl: " +
          CliGerman("%1; backup unchanged: %2",
                    {CliGerman("%1 is stored in %2 and read back alike", {"tracker.qcf", "{port}"}),
                     "{backups}"})}},
        {"write whose read-back gets no answer",
         {"--no-pacing", "--last-address", "31", "--fault", "silent-after-hello"},
         {"write", "{port}", "range31.qcf"},
         1,
         EStream::Err,
         {Said("{port}: " +
               CliGerman("stored %1; the read-back failed: %2",
                         {CliGerman("0 to %1", {"31"}),
                          vormel::test::German("Link", "No reply from the tracker at address %1",
                                               {"0"})}))}},
        {"no tracker",
         {"--no-pacing", "--fault", "silent"},
         {"read", "{port}"},
         3,
         EStream::Err,
         {"vormelctl: {port}: device not connected ?!?\n",
          Said(CliGerman("No tracker answered the hello on %1: is it switched on, and is its "
                         "cable in this port?",
                         {"{port}"}))}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string port;
        const TCommandResult result = RunIn(German, c.Emulator, c.Args, &port);
        EXPECT_EQ(result.ExitCode, c.Exit) << result.Err;
        const std::string& stream = c.Stream == EStream::Out ? result.Out : result.Err;
        for (const std::string& line : c.Lines)
            EXPECT_THAT(stream, HasSubstr(Filled(line, port, (Backups() / "").string())));
    }
}

TEST_F(VormelctlGermanTest, DataReadsAsInEnglish) {
    struct TDataCase {
        const char* Name;
        std::vector<std::string> Emulator;
        std::vector<std::string> Args;
    };
    const std::vector<TDataCase> cases = {
        {"show", {}, {"show", "tracker.qcf"}},
        {"several files headed by their names", {}, {"show", "tracker.qcf", "warned.qcf"}},
        {"json", {}, {"show", "--json", "tracker.qcf"}},
        {"members that differ", {}, {"diff", "tracker.qcf", "warned.qcf"}},
        {"symbol names", {}, {"symbols", "--json", "car"}},
        {"a set's changes", {"--no-pacing"}, {"set", "{port}", "CallSign=DL1ABC-7"}},
    };
    for (const TDataCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TCommandResult english = RunIn(English, c.Emulator, c.Args);
        const TCommandResult german = RunIn(German, c.Emulator, c.Args);
        ASSERT_FALSE(english.Out.empty()) << english.Err;
        EXPECT_EQ(german.Out, english.Out);
        EXPECT_EQ(german.ExitCode, english.ExitCode);
    }
}

// show --explain: the Name=value lines as show prints them, each setting's help in German.
TEST_F(VormelctlGermanTest, ExplainedSettingsKeepTheirLinesAndSpeakGerman) {
    const TCommandResult english = RunIn(English, {}, {"show", "--explain", "tracker.qcf"});
    const TCommandResult german = RunIn(German, {}, {"show", "--explain", "tracker.qcf"});
    ASSERT_EQ(german.ExitCode, 0) << german.Err;
    // The lines that do not begin with a blank are the settings.
    const auto settingLines = [](const std::string& text) {
        std::string lines;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            if (text[start] != ' ')
                lines += text.substr(start, end - start) + "\n";
            start = end + 1;
        }
        return lines;
    };
    EXPECT_EQ(settingLines(german.Out), settingLines(english.Out));
    EXPECT_THAT(settingLines(german.Out), HasSubstr("CallSign=DL1ABC-9\n"));
    EXPECT_NE(german.Out, english.Out);
    EXPECT_THAT(german.Out, HasSubstr("\n    Das Symbol: "));
}

// The language is chosen as the C library chooses it for messages (LC_ALL, else LC_MESSAGES,
// else LANG), and LANGUAGE comes first, except in the C locale: a script that runs
// LC_ALL=C vormelctl reads English, whatever language the desktop session asks for.
TEST_F(VormelctlGermanTest, TheLanguageIsTheMessagesLocalesAndCIsEnglish) {
    struct TLanguageCase {
        const char* LcAll;
        const char* LcMessages;
        const char* Lang;
        const char* Language;
        bool German;
    };
    const TLanguageCase cases[] = {
        {"C", "", "de_DE.UTF-8", "de", false},
        {"C.UTF-8", "de_DE.UTF-8", "", "de:en", false},
        {"POSIX", "", "", "de", false},
        {"", "", "C", "de", false},
        {"", "", "", "de", false},
        {"", "C.UTF-8", "de_DE.UTF-8", "de", false},
        {"", "", "de_DE.UTF-8", "", true},
        {"", "de_DE.UTF-8", "C", "", true},
        {"de_DE.UTF-8", "C", "C", "", true},
        {"en_US.UTF-8", "", "", "de", true},
    };
    const std::string german =
        CliGerman("unknown setting '%1'; did you mean %2?", {"CalSign", "CallSign"});
    const std::string english = "unknown setting 'CalSign'; did you mean CallSign?";
    for (const TLanguageCase& c : cases) {
        SCOPED_TRACE(std::string("LC_ALL=") + c.LcAll + " LC_MESSAGES=" + c.LcMessages +
                     " LANG=" + c.Lang + " LANGUAGE=" + c.Language);
        const TEnvironment environment({{"LC_ALL", c.LcAll},
                                        {"LC_MESSAGES", c.LcMessages},
                                        {"LANG", c.Lang},
                                        {"LANGUAGE", c.Language}});
        const TCommandResult result = Run({"encode", "-o", "x.qcf", "CalSign=DL1ABC"});
        EXPECT_EQ(result.ExitCode, 2);
        EXPECT_THAT(result.Err, HasSubstr(c.German ? german : english));
    }
}

// The table of ports lines up by characters: "GERÄT" is five wide, though six bytes.
TEST_F(VormelctlGermanTest, TheTableOfPortsLinesUpInGerman) {
    std::string port;
    const TCommandResult ports = RunIn(German, {"--no-pacing"}, {"ports", "{port}"}, &port);
    ASSERT_EQ(ports.ExitCode, 0) << ports.Err;
    const std::size_t rowStart = ports.Out.find('\n') + 1;
    const std::string heading = ports.Out.substr(0, rowStart);
    const std::string row = ports.Out.substr(rowStart);
    ASSERT_EQ(heading.rfind("GERÄT  ", 0), 0u) << ports.Out;
    ASSERT_EQ(row.rfind(port + "  ", 0), 0u) << ports.Out;
    // The device is wider than its heading: the second column begins two blanks after it.
    const std::size_t byId = heading.find("BY-ID");
    ASSERT_NE(byId, std::string::npos) << ports.Out;
    const std::string before = heading.substr(0, byId);
    const auto characters = std::count_if(before.begin(), before.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    EXPECT_EQ(std::size_t(characters), port.size() + 2) << ports.Out;
    EXPECT_EQ(row.find_first_not_of(' ', port.size()), port.size() + 2) << ports.Out;
}

// The C library's German, made here: the test machine need not have it installed.
std::string MakeGermanLocales(const TTempDir& locales) {
    const TCommandResult made = RunCommand(
        "/usr/bin/localedef", {"-i", "de_DE", "-f", "UTF-8", (locales / "de_DE.UTF-8").string()});
    return std::filesystem::is_directory(locales / "de_DE.UTF-8") ? std::string() : made.Err;
}

// The system's own words beside a file name speak the user's language in a verb that needs no
// serial port as in one that opens it.
TEST_F(VormelctlGermanTest, TheSystemsOwnWordsSpeakGermanInEveryVerb) {
    const TTempDir locales;
    ASSERT_EQ(MakeGermanLocales(locales), "");
    const std::vector<std::string> args = {"encode", "-o", "x.qcf", "--from", "absent.txt"};
    const TCommandResult german = RunIn(German, {}, args, nullptr, locales.Path().string());
    EXPECT_EQ(german.ExitCode, 1);
    EXPECT_EQ(german.Err, "vormelctl: absent.txt: Datei oder Verzeichnis nicht gefunden\n");
    const TCommandResult english = RunIn(English, {}, args, nullptr, locales.Path().string());
    EXPECT_EQ(english.Err, "vormelctl: absent.txt: No such file or directory\n");

    // A full disk: words of the C library that are not plain ASCII keep their letters.
    const TEnvironment environment(
        {{"LC_ALL", German}, {"LANGUAGE", ""}, {"LOCPATH", locales.Path().string()}});
    TRunOptions full;
    full.WorkingDirectory = Work.Path().string();
    full.OutputFile = "/dev/full";
    const TCommandResult written = RunCommandWith(VORMELCTL_PATH, {"show", "tracker.qcf"}, full);
    EXPECT_EQ(written.ExitCode, 1);
    EXPECT_EQ(written.Err, "vormelctl: Standardausgabe: Auf dem Gerät ist kein Speicherplatz mehr "
                           "verfügbar\n");
}

// The numbers of a JSON text, each with its key, in their order.
std::vector<std::pair<std::string, std::string>> Numbers(const std::string& json) {
    static const std::regex number("\"([a-z_]+)\": (-?[0-9]+(?:[.,][0-9]+)?)");
    std::vector<std::pair<std::string, std::string>> numbers;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), number);
         it != std::sregex_iterator(); ++it)
        numbers.emplace_back((*it)[1], (*it)[2]);
    return numbers;
}

// Qt hands the user's locale to the C library as the serial port's application starts; a
// German one would print 621,7 for 621.7, and the JSON would be no JSON.
TEST_F(VormelctlGermanTest, NumbersKeepTheirPointUnderAGermanSystemLocale) {
    const TTempDir locales;
    ASSERT_EQ(MakeGermanLocales(locales), "");

    const std::vector<std::string> args = {"preview", "--json", "--port", "{port}"};
    const TCommandResult english = RunIn(English, {"--no-pacing"}, args);
    std::string port;
    const TCommandResult german =
        RunIn(German, {"--no-pacing"}, args, &port, locales.Path().string());
    ASSERT_EQ(german.ExitCode, 0) << german.Err;
    EXPECT_THAT(Numbers(english.Out), Contains(Pair("airtime_ms", HasSubstr("."))));
    EXPECT_EQ(Numbers(german.Out), Numbers(english.Out));
}

// The preview's prose and table write decimal commas in German; its JSON keeps the point.
TEST_F(VormelctlGermanTest, PreviewProseTakesTheDecimalComma) {
    const std::regex decimal("[0-9]+([.,])[0-9] (ms|s)\\b");
    for (const auto& [locale, mark] :
         {std::pair<const char*, std::string>{German, ","}, {English, "."}}) {
        SCOPED_TRACE(locale);
        const TCommandResult text = RunIn(locale, {"--no-pacing"}, {"preview", "--port", "{port}"});
        ASSERT_EQ(text.ExitCode, 0) << text.Err;
        int found = 0;
        for (auto it = std::sregex_iterator(text.Out.begin(), text.Out.end(), decimal);
             it != std::sregex_iterator(); ++it, ++found)
            EXPECT_EQ((*it)[1].str(), mark) << it->str() << "\n" << text.Out;
        EXPECT_GE(found, 3) << text.Out;
    }
    const TCommandResult json =
        RunIn(German, {"--no-pacing"}, {"preview", "--json", "--port", "{port}"});
    ASSERT_EQ(json.ExitCode, 0) << json.Err;
    EXPECT_THAT(Numbers(json.Out), Contains(Pair("airtime_ms", HasSubstr("."))));
}

} // namespace
} // namespace vormel::test
