// vormelctl's help and usage errors in the user's language: German under a German locale
// (LC_ALL, or LANG alone), the English texts otherwise.

#include "cli/verbs.h"
#include "config/field_names.h"
#include "config/user_text.h"
#include "translations/translations.h"

#include "tests/support/command_runner.h"
#include "tests/support/temp_dir.h"
#include "tests/support/translation_text.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vormel {
namespace {

// Locale variables and their values.
using TLocaleVariables = std::vector<std::pair<std::string, std::string>>;

// The locale variables for vormelctl while it lives: the ones named set, the others unset.
class TLocaleEnvironment {
  public:
    // The four variables are cleared before those in `set` go in, so a LANG or LANGUAGE of the
    // desktop running the tests cannot decide a case. With {"LANG", "de_DE.UTF-8"} the command
    // sees LANG and none of the other three.
    explicit TLocaleEnvironment(const TLocaleVariables& set) {
        for (const char* name : Names) {
            const char* value = std::getenv(name);
            // The value is copied before unsetenv, as the pointer from getenv need not stay valid
            // once the environment changes. No value at all is kept apart from an empty one.
            Saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        // The destructor restores the variables in Names and no others, so a name from outside
        // that list would stay set for the tests that follow.
        for (const auto& [name, value] : set)
            ::setenv(name.c_str(), value.c_str(), 1);
    }
    // A variable that was unset before is unset again, not set to an empty string.
    ~TLocaleEnvironment() {
        for (const auto& [name, value] : Saved_)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }
    // A copy would put the old values back at its own end, while the first object still counts on
    // the new ones.
    TLocaleEnvironment(const TLocaleEnvironment&) = delete;
    TLocaleEnvironment& operator=(const TLocaleEnvironment&) = delete;

  private:
    // LANGUAGE belongs here because it can outrank LC_ALL in the choice of a message language.
    static constexpr const char* Names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    std::vector<std::pair<std::string, std::optional<std::string>>> Saved_;
};

// Help asked for is expected on standard output, a usage error on standard error.
enum class EStream { Out, Err };

struct THelpCase {
    const char* Name;
    std::vector<std::string> Args;
    int ExitCode;
    EStream Stream;
    // Each in the German output. Built when the test runs: the lookups in the translation throw
    // on a text it does not hold, which the test then reports.
    std::function<std::vector<std::string>()> German;
    std::vector<std::string> English; // each in the English output, none in the German one
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const THelpCase& helpCase, std::ostream* out) {
    *out << helpCase.Name;
}

// Characters, not bytes: the help's columns are aligned by them.
std::size_t Characters(const std::string& text) {
    std::size_t count = 0;
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The German of one of vormelctl's help texts, from the translation built into it.
std::string Help(std::string_view source, std::initializer_list<std::string_view> values = {}) {
    return test::German("VormelctlHelp", std::string(source).c_str(), values);
}

// The help of the verb named, as the verb table holds it.
const cli::TVerbInfo& Verb(std::string_view name) {
    for (const cli::TVerbInfo& verb : cli::VerbTable())
        if (verb.Name == name)
            return verb;
    throw std::logic_error("no verb " + std::string(name));
}

// A verb's usage line in German, with its operands.
std::string Usage(std::string_view name, const std::string& operands) {
    return Help("usage: vormelctl %1 [options] %2", {name, operands});
}

// `column` and the spaces after it up to `width` characters.
std::string Column(const std::string& column, std::size_t width) {
    return column + std::string(width - Characters(column), ' ');
}

// The first `count` words of a text, which begin its first line wherever it is wrapped.
std::string FirstWords(const std::string& text, int count = 4) {
    std::istringstream words(text);
    std::string first, word;
    for (int i = 0; i < count && words >> word; ++i)
        first += (first.empty() ? "" : " ") + word;
    return first;
}

const THelpCase Cases[] = {
    // The verb column lines up by characters: GERÄT is wider in bytes.
    {"ProgramHelp",
     {"--help"},
     0,
     EStream::Out,
     [] {
         return std::vector<std::string>{
             Help("usage: vormelctl VERB [options] [ARGUMENTS]") + "\n",
             "\n" + Help("Verbs:") + "\n",
             Column("  show " + Help("FILE..."), 41) + Help(Verb("show").Summary) + "\n",
             Column("  ports " + Help("[DEVICE ...]"), 41) + Help(Verb("ports").Summary) + "\n",
             Help("Settings (Name=value):") + " CallSign, Path,",
             Column("  -h, --help", 17) + Help("print this help and exit") + "\n",
             FirstWords(Help("Exit status: 0 success, 1 failure, 2 usage error, 3 no tracker "
                             "answered; diff and check:\n0 nothing found, 1 differences or "
                             "warnings found, 2 trouble."),
                        7)};
     },
     {"usage: vormelctl VERB [options] [ARGUMENTS]\n", "\nVerbs:\n",
      "  show FILE...                           print the settings held in a dump file\n",
      "Settings (Name=value): CallSign, Path,", "  -h, --help     print this help and exit",
      "Exit status: 0 success, 1 failure, 2 usage error"}},
    {"ReadHelp",
     {"read", "--help"},
     0,
     EStream::Out,
     [] {
         return std::vector<std::string>{
             Usage("read", "PORT") + "\n\n" + FirstWords(Help(Verb("read").Description), 6) + " ",
             Column("  -o, --output " + Help("FILE"), 27) +
                 Help("write the dump to FILE instead of config.qcf (- for stdout)") + "\n",
             // Hand-written: the decimal comma.
             "(Standard): etwa 1,7 s\n"};
     },
     {"usage: vormelctl read [options] PORT\n\nReads the tracker on PORT, confirmed: ",
      "  -o, --output FILE        write the dump to FILE instead of config.qcf (- for stdout)\n",
      "(the default): about 1.7 s\n"}},
    // The option column lines up by characters, not bytes: BREITE,LÄNGE is wider in bytes than
    // --tracker-restarted, the widest in characters. Hand-written, so that it stays so.
    {"PreviewHelp",
     {"preview", "--help"},
     0,
     EStream::Out,
     [] {
         return std::vector<std::string>{
             Usage("preview", Help(Verb("preview").Operands)) + "\n",
             Column("      --port PORT", 27) +
                 Help("read the tracker on PORT (confirmed) instead of files") + "\n",
             "      --at BREITE,LÄNGE    " +
                 Help("the sample position in degrees, north and east positive (0,0)") + "\n"};
     },
     {"usage: vormelctl preview [options] FILE... | --port PORT\n",
      "      --port PORT          read the tracker on PORT (confirmed) instead of files\n",
      "      --at LAT,LON         the sample position in degrees"}},
    {"HelpForVerb",
     {"help", "symbols"},
     0,
     EStream::Out,
     [] {
         return std::vector<std::string>{Usage("symbols", Help(Verb("symbols").Operands)) + "\n\n" +
                                         FirstWords(Help(Verb("symbols").Description))};
     },
     {"usage: vormelctl symbols [options] [WORD ...]\n\nLists the APRS symbols:"}},
    {"SettingsHelp",
     {"help", "settings"},
     0,
     EStream::Out,
     [] {
         return std::vector<std::string>{
             Help("Settings (Name=value), each with the label the window shows beside it:") + "\n",
             "\n" + Help("Texts are UTF-8; flags take yes or no.") + "\n",
             // Hand-written: decimal numbers in German prose, with the decimal comma.
             "in ganzen Schritten (je 0,8 ms): 10 ms werden", "in ganzen Knoten (je 1,852 km/h)"};
     },
     {"Settings (Name=value), each with the label the window shows beside it:\n",
      "\nTexts are UTF-8; flags take yes or no.\n", "in whole steps (0.8 ms each): 10 ms is",
      "in whole knots (1.852 km/h each)"}},
    {"MissingOperand",
     {"diff", "a.qcf"},
     2,
     EStream::Err,
     [] {
         return std::vector<std::string>{"vormelctl: diff: " + Help("missing %1", {"B.qcf"}) +
                                         "\n" + Usage("diff", "A.qcf B.qcf") + "\n" +
                                         Help("'%1' tells more.", {"vormelctl diff --help"}) +
                                         "\n"};
     },
     {"vormelctl: diff: missing B.qcf\nusage: vormelctl diff [options] A.qcf B.qcf\n"
      "'vormelctl diff --help' tells more.\n"}},
    // The parser's own words, in the house style.
    {"MissingOptionValue",
     {"check", "--port"},
     2,
     EStream::Err,
     [] {
         return std::vector<std::string>{
             "vormelctl: check: " + Help("missing value after '%1'", {"--port"}) + "\n"};
     },
     {"vormelctl: check: missing value after '--port'\n"}},
    {"UnknownVerb",
     {"frobnicate"},
     2,
     EStream::Err,
     [] {
         return std::vector<std::string>{
             "vormelctl: " + Help("unknown verb '%1'", {"frobnicate"}) + "\n" +
             Help("usage: vormelctl VERB [options] [ARGUMENTS]") + "\n" +
             Help("'%1' tells more.", {"vormelctl --help"}) + "\n"};
     },
     {"vormelctl: unknown verb 'frobnicate'\n"}},
};

// Runs the case's command under a given locale and hands back only the stream the case names; the
// tests then look for the texts in it.
class VormelctlHelpLanguage : public testing::TestWithParam<THelpCase> {
  protected:
    // The environment object has to live until RunCommand returns, since the command inherits the
    // variables from this process when it starts.
    std::string Run(const TLocaleVariables& locale) {
        const TLocaleEnvironment environment(locale);
        const test::TCommandResult result =
            test::RunCommand(VORMELCTL_PATH, GetParam().Args, Folder_.Path().string());
        // An EXPECT, because GoogleTest's ASSERT macros cannot be used in a function that returns
        // a value. A wrong exit status is reported and the texts are still compared.
        EXPECT_EQ(result.ExitCode, GetParam().ExitCode) << result.Err;
        return GetParam().Stream == EStream::Out ? result.Out : result.Err;
    }
    // The command's working folder, new for each test, so file names such as a.qcf are looked up
    // in an empty place.
    test::TTempDir Folder_;
};

TEST_P(VormelctlHelpLanguage, SpeaksGermanUnderAGermanLocale) {
    for (const auto& locale :
         {std::vector<std::pair<std::string, std::string>>{{"LC_ALL", "de_DE.UTF-8"}},
          {{"LANG", "de_DE.UTF-8"}}}) {
        SCOPED_TRACE(locale.front().first);
        const std::string german = Run(locale);
        for (const std::string& text : GetParam().German())
            EXPECT_NE(german.find(text), std::string::npos) << text << "\nnot in:\n" << german;
        for (const std::string& text : GetParam().English)
            EXPECT_EQ(german.find(text), std::string::npos) << text << "\nin:\n" << german;
    }
}

TEST_P(VormelctlHelpLanguage, StaysEnglishInTheCLocale) {
    const std::string english = Run(TLocaleVariables{{"LC_ALL", "C.UTF-8"}});
    for (const std::string& text : GetParam().English)
        EXPECT_NE(english.find(text), std::string::npos) << text << "\nnot in:\n" << english;
    for (const std::string& text : GetParam().German())
        EXPECT_EQ(english.find(text), std::string::npos) << text << "\nin:\n" << english;
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, VormelctlHelpLanguage, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The lines between the usage line and "Optionen:": the verb's description.
std::vector<std::string> DescriptionLines(const std::string& help) {
    // Reading stops at the first empty line, so only the first paragraph counts:
    // "usage\n\nA\nB\n\nOptions:" gives A and B. Output without a third line gives an empty list.
    std::istringstream in(help);
    std::vector<std::string> lines;
    std::string line;
    std::getline(in, line); // the usage line
    std::getline(in, line); // blank
    while (std::getline(in, line) && !line.empty())
        lines.push_back(line);
    return lines;
}

// The English help is never wider than 90 columns; the German wraps there, by the program.
TEST(VormelctlHelpLanguageWrap, AGermanDescriptionIsWrappedBetweenWordsToTheEnglishWidth) {
    const test::TTempDir folder;
    for (const char* verb : {"read", "preview", "ports"}) {
        SCOPED_TRACE(verb);
        std::vector<std::string> lines[2];
        // Index 0 holds the English lines, index 1 the German ones. The environment is made anew
        // in each round, so the first locale is gone before the second is set.
        for (int german = 0; german < 2; ++german) {
            const TLocaleEnvironment environment(
                TLocaleVariables{{"LC_ALL", german ? "de_DE.UTF-8" : "C.UTF-8"}});
            lines[german] = DescriptionLines(
                test::RunCommand(VORMELCTL_PATH, {verb, "--help"}, folder.Path().string()).Out);
        }
        // At least three lines are needed for the check of the filling below to compare two pairs.
        // The next assertion stops a German run that fell back to English from passing as a
        // wrapped translation.
        ASSERT_GT(lines[1].size(), 2u);
        ASSERT_NE(lines[1], lines[0]);
        for (std::size_t i = 0; i < lines[1].size(); ++i) {
            const std::string& line = lines[1][i];
            EXPECT_LE(Characters(line), 90u) << line;
            EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ') << line;
            // Filled: the next line's first word would not have fitted.
            if (i + 1 < lines[1].size()) {
                // When the next line is a single word, find gives npos and substr takes the whole
                // line.
                const std::string next = lines[1][i + 1].substr(0, lines[1][i + 1].find(' '));
                // The 1 is the blank between the words. A line of 84 characters before a word of 5
                // fails, as 84 + 1 + 5 = 90 would still have fitted; before a word of 6 it passes
                // with 91. A line ended early on purpose would fail too.
                EXPECT_GT(Characters(line) + 1 + Characters(next), 90u) << line << "\n" << next;
            }
        }
    }
}

// `help settings` gives each setting the label the German window shows and its German help, as
// the settings' translation has them; `show --explain` gives each value that help too.
TEST(VormelctlHelpLanguageSettings, EachSettingHasTheWindowsLabelAndItsHelpInGerman) {
    const test::TTempDir folder;
    {
        // The block closes the stream, so the bytes are in the file before the command reads it.
        std::ofstream dump(folder / "x.qcf", std::ios::binary);
        dump << std::string(128, '\0');
    }
    std::string settings, explained;
    {
        // Holds for the two commands only. The expected texts are made further down in this
        // process, from the translations installed there.
        const TLocaleEnvironment environment(TLocaleVariables{{"LC_ALL", "de_DE.UTF-8"}});
        settings =
            test::RunCommand(VORMELCTL_PATH, {"help", "settings"}, folder.Path().string()).Out;
        const auto show = test::RunCommand(VORMELCTL_PATH, {"show", "--explain", "x.qcf"},
                                           folder.Path().string());
        ASSERT_EQ(show.ExitCode, 0) << show.Err;
        // With a line end in front, the search for "\nName=" also finds the first setting, and
        // never matches a name that is merely the tail of a longer one.
        explained = "\n" + show.Out; // each setting's line after a line end
    }
    EXPECT_NE(explained.find("\n    Das Symbol: "), std::string::npos) << explained;
    // Must come before the calls of Tr below, which look up the German that the commands' output
    // is compared with.
    InstallTranslations(QLocale(QLocale::German, QLocale::Germany));
    for (const TFieldInfo& field : FieldTable()) {
        SCOPED_TRACE(std::string(field.Name));
        // The temporary string ends the label with a null character and lives until the call
        // returns. Labels are looked up under TForm1, help texts under Settings, with the English
        // text as the key.
        const std::string label = Tr("TForm1", std::string(field.Label).c_str());
        const std::string english = HelpText(field);
        const std::string help = Tr("Settings", english.c_str());
        // Without a translation the checks below would compare English with English and prove
        // nothing.
        ASSERT_NE(help, english);
        // The name, the label in German quotation marks, then the help on the next line, indented
        // by four blanks.
        const std::string heading = "\n" + std::string(field.Name) + " („" + label + "“)\n    ";
        EXPECT_NE(settings.find(heading + FirstWords(help)), std::string::npos)
            << heading + FirstWords(help);
        const std::size_t line = explained.find("\n" + std::string(field.Name) + "=");
        ASSERT_NE(line, std::string::npos);
        // The help has to begin on the line right after its setting. In "\nA=1\n    Help" the
        // setting is found at 0; the search for the help and the search for the next line end from
        // 1 both give 4. A help found further down, under another setting, gives a larger position
        // and fails.
        EXPECT_EQ(explained.find("\n    " + FirstWords(help), line), explained.find('\n', line + 1))
            << explained.substr(line, 200);
    }
    // The translations hold for the whole process, so they are taken out again for tests that run
    // after this one.
    RemoveTranslations();
}

} // namespace
} // namespace vormel
