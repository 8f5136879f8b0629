// vormelctl show and encode, run as a user runs them.

#include "tests/support/command_runner.h"

#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include "store/interrupted_write.h"
#include "store/write_journal.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace vormel {
namespace {

namespace fs = std::filesystem;
using test::RunCommand;

// Starts the vormelctl binary as a separate process and judges it by what a user sees: exit
// status, standard output, standard error and the files it leaves. googletest builds a new fixture
// for each test, so files written by one test are not found by another. Many tests make a dump
// with encode from the shared Example list, altered through Override, and hand it to show, diff or
// check; others write raw bytes at known addresses to get dumps encode would not make. Environment
// variables and the file-size limit are set in the test process for the command to inherit, and
// are put back afterwards.
class VormelctlOffline : public testing::Test {
  protected:
    // The command runs with Dir_ as its working directory, so a bare name such as "x.qcf" in
    // `args` means the same file that Read and Write reach under that name.
    test::TCommandResult Run(const std::vector<std::string>& args) {
        return RunCommand(VORMELCTL_PATH, args, Dir_.string());
    }
    std::string Read(const std::string& name) { return test::ReadFile(Dir_ / name); }
    void Write(const std::string& name, const std::string& bytes) {
        test::WriteFile(Dir_ / name, bytes);
    }
    test::TTempDir Folder_;
    // Must stay below Folder_: members are initialised in the order they are declared, and this
    // reference is bound by calling Path() on Folder_.
    const fs::path& Dir_ = Folder_.Path();
};

// Tests lean on the order here: args[1] is the call sign, the last element is the output file, and
// "-o" stands just before it. TxDelay and PathingRate are left out on purpose, so show prints 0
// and 3 for them. The speeds survive storage in whole knots: 9 km/h is about 4.9 knots, stored as
// 5, which is 9.26 km/h and reads back as 9; 100 km/h is 54 knots and reads back as 100.
const std::vector<std::string> Example = {"encode",
                                          "CallSign=n0call-7",
                                          "Path=wide1-1",
                                          "BeaconInterval=10",
                                          "BeaconTextInterval=5",
                                          "LowSpeed=9",
                                          "HighSpeed=100",
                                          "SlowBeaconRate=30",
                                          "FastBeaconRate=60",
                                          "-o",
                                          "x.qcf"};

// `args` with each of `settings` added before "-o", in place of a setting of the same name:
// a setting given twice is a usage error.
void Override(std::vector<std::string>& args, const std::vector<std::string>& settings) {
    for (const std::string& setting : settings) {
        // The "=" is kept as part of the name, so "BeaconText=" does not match
        // "BeaconTextInterval=5". Each setting must hold a "=": without one, find gives npos, npos
        // + 1 wraps to 0, and the empty name would match the first argument, the verb.
        const std::string name = setting.substr(0, setting.find('=') + 1);
        const auto same = std::find_if(args.begin(), args.end(), [&](const std::string& arg) {
            return arg.starts_with(name);
        });
        // A setting that Example lacks, such as TxDelay, has nothing to replace and is simply
        // added. One match at most is removed, which is enough while `args` holds each name once.
        if (same != args.end())
            args.erase(same);
        // end() is taken anew after the erase, which would have invalidated an earlier iterator.
        // `args` must end in "-o" and a file name, or the setting lands in the wrong place.
        args.insert(args.end() - 2, setting);
    }
}

TEST_F(VormelctlOffline, EncodeWritesTheImageAndShowReadsItBack) {
    const auto encoded = Run(Example);
    ASSERT_EQ(encoded.ExitCode, 0) << encoded.Err;
    const std::string bytes = Read("x.qcf");
    ASSERT_EQ(bytes.size(), 128u);
    // Address characters are stored shifted left by one bit: 'N' is 0x4E and becomes 0x9C. The
    // seventh byte carries the SSID in the same way, 0x60 + (7 << 1) = 0x6E. The call sign was
    // typed in lower case and is stored in upper case.
    EXPECT_EQ(bytes.substr(7, 7), "\x9C\x60\x86\x82\x98\x98\x6E");
    // The path keeps its lower case: 'w' is 0x77 and becomes 0xEE. The five characters are padded
    // to six with a blank, 0x20 shifted to 0x40, and SSID 1 gives 0x62.
    EXPECT_EQ(bytes.substr(14, 7), "\xEE\xD2\xC8\xCA\x62\x40\x62");

    const auto shown = Run({"show", "x.qcf"});
    ASSERT_EQ(shown.ExitCode, 0) << shown.Err;
    // The whole text is compared, so this also pins the order of the sixteen lines, the empty
    // values of texts that were not given, and "no" for flags left out. Other tests rely on this
    // order.
    EXPECT_EQ(shown.Out, "CallSign=N0CALL-7\nPath=wide1-1\nSymbolTable=\nSymbolCode=\n"
                         "BeaconText=\nBeaconInterval=10\nTxDelay=0\nPathingRate=3\n"
                         "BeaconTextInterval=5\nLowSpeed=9\nHighSpeed=100\nSlowBeaconRate=30\n"
                         "FastBeaconRate=60\nGpsConfig=\nCseSpd=no\nAltitude=no\n");
}

TEST_F(VormelctlOffline, ValuesKeepTheirBlanksAndTextsTravelAsUtf8) {
    auto args = Example;
    // The text holds a second "=", two blanks in a row and two characters outside ASCII. Only the
    // first "=" parts name from value; the rest belongs to the text.
    Override(args, {"BeaconText=a=b  \u00B0C \u20AC", "CseSpd=yes", "SymbolTable=\\"});
    ASSERT_EQ(Run(args).ExitCode, 0);
    // In the dump each character takes one byte: the degree sign is 0xB0 and the euro sign 0x80,
    // as in Windows-1252. That makes nine bytes from address 32, and the tenth is the zero that
    // ends the text. The literal is split after \xB0 because the C that follows would be read as
    // another hex digit.
    EXPECT_EQ(Read("x.qcf").substr(32, 10), std::string("a=b  \xB0"
                                                        "C \x80") +
                                                '\0');
    const auto shown = Run({"show", "--json", "x.qcf"});
    ASSERT_EQ(shown.ExitCode, 0) << shown.Err;
    // On the way out the two single bytes are UTF-8 again, so the text matches what was typed
    // although its stored form is shorter.
    EXPECT_NE(shown.Out.find("\"BeaconText\": \"a=b  \u00B0C \u20AC\""), std::string::npos)
        << shown.Out;
    // After C++ unescaping this looks for two backslashes between quotes, which is how JSON writes
    // the single backslash that was stored.
    EXPECT_NE(shown.Out.find("\"SymbolTable\": \"\\\\\""), std::string::npos) << shown.Out;
    EXPECT_NE(shown.Out.find("\"CseSpd\": true"), std::string::npos);
    EXPECT_NE(shown.Out.find("\"Altitude\": false"), std::string::npos);
}

TEST_F(VormelctlOffline, ConversionErrorsLeaveNoFileBehind) {
    // The first case gives no setting at all, so the empty text is what fails to be a number. In
    // the second the SSID is at fault: what follows the "-" begins with a digit but is not a
    // number.
    const struct {
        std::vector<std::string> Args;
        const char* Message;
    } cases[] = {
        {{"encode", "-o", "x.qcf"}, "'' is not a valid integer value"},
        {{"encode", "CallSign=AB-1X", "-o", "x.qcf"}, "'1X' is not a valid integer value"},
        // the text quoted in the desktop's text, as it was typed
        {{"encode", "BeaconTextInterval=\u00E9", "-o", "x.qcf"},
         "'\u00E9' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        const auto result = Run(c.Args);
        EXPECT_EQ(result.ExitCode, 1);
        EXPECT_NE(result.Err.find(c.Message), std::string::npos) << result.Err;
        EXPECT_FALSE(fs::exists(Dir_ / "x.qcf"));
    }
    // A failed encode keeps an earlier file whole.
    Write("x.qcf", "earlier");
    // Content is compared as well as the exit status, since opening the output before the values
    // are checked would already have emptied the earlier file.
    EXPECT_EQ(Run({"encode", "-o", "x.qcf"}).ExitCode, 1);
    EXPECT_EQ(Read("x.qcf"), "earlier");
}

// Each number left out and each bad value is named in the one run, in the order show prints
// them, so that one run tells the user all that is missing.
TEST_F(VormelctlOffline, EncodeNamesEveryMissingAndBadValueInOneRun) {
    // CallSign=X and FastBeaconRate=60 are acceptable and must not be named. SlowBeaconRate=300 is
    // a number, so it fails on its range and not on its form, with a different message.
    const auto result = Run({"encode", "CallSign=X", "LowSpeed=fast", "SlowBeaconRate=300",
                             "FastBeaconRate=60", "-o", "x.qcf"});
    EXPECT_EQ(result.ExitCode, 1);
    const std::string missing = "'' is not a valid integer value; give it as ";
    // Values that were given and are bad come first, then the numbers that were left out, each
    // group in show's order. TxDelay and PathingRate are missing too but are not reported, because
    // encode has defaults for them. Comparing the whole text catches a line too many as well as
    // one too few.
    EXPECT_EQ(result.Err, "vormelctl: LowSpeed=fast: 'fast' is not a valid integer value\n"
                          "vormelctl: SlowBeaconRate=300: the tracker holds 0 to 255 minutes\n"
                          "vormelctl: BeaconInterval: " +
                              missing +
                              "BeaconInterval=N\n"
                              "vormelctl: BeaconTextInterval: " +
                              missing +
                              "BeaconTextInterval=N\n"
                              "vormelctl: HighSpeed: " +
                              missing + "HighSpeed=N\n");
    EXPECT_FALSE(fs::exists(Dir_ / "x.qcf"));
}

TEST_F(VormelctlOffline, EncodeRefusesValuesTheTrackerWouldHoldOtherwise) {
    // The upper limits follow from one stored byte and its unit: 255 knots of 1.852 km/h are 472
    // km/h, and 255 steps of 0.8 ms are 204 ms. Call signs are cut to six characters and the SSID
    // to two digits, so AB-100 becomes AB-10. Shifting a character left by one bit loses its top
    // bit, which is how 0xC4 and 0xD6 come back as 0x44 and 0x56, "DV".
    const struct {
        std::string Value;
        std::string Message;
    } cases[] = {
        {"BeaconInterval=1000", "vormelctl: BeaconInterval=1000: the tracker holds 0 to 255"},
        {"BeaconInterval=-1", "vormelctl: BeaconInterval=-1: the tracker holds 0 to 255"},
        {"LowSpeed=-1", "vormelctl: LowSpeed=-1: the tracker holds 0 to 472 km/h"},
        {"TxDelay=-5", "vormelctl: TxDelay=-5: the tracker holds 0 to 204 ms"},
        {"PathingRate=255", "vormelctl: PathingRate=255: the tracker holds 0 to 5"},
        {"CallSign=AB-100", "vormelctl: CallSign=AB-100 would be stored as \"AB-10\"; "},
        {"CallSign=ABCDEFG-15", "vormelctl: CallSign=ABCDEFG-15 would be stored as \"ABCDEF-15\""},
        {"CallSign=AB-X7", "vormelctl: CallSign=AB-X7 would be stored as \"AB-7\""},
        {"CallSign=\u00C4\u00D6", "vormelctl: CallSign=\u00C4\u00D6 would be stored as \"DV\"; "
                                  "a call sign holds A\u2013Z and 0\u20139"},
        {"Path=WIDE1-1,WIDE2-1", "vormelctl: Path=WIDE1-1,WIDE2-1 would be stored as \"WIDE1-1\""},
        {"BeaconText=" + std::string(10000, 'x'),
         "(10000 characters) would be stored as \"" + std::string(40, 'x') + "\""},
        {"BeaconText=on\x1b[2Jair", "vormelctl: BeaconText=on\\x1b[2Jair would be stored as "
                                    "\"on[2Jair\""},
        {"LowSpeed=fast", "vormelctl: LowSpeed=fast: 'fast' is not a valid integer value"},
        // Echoed as given: UTF-8 kept, control characters escaped.
        {"BeaconInterval=\u0661\u0660",
         "vormelctl: BeaconInterval=\u0661\u0660: '\u0661\u0660' is not a valid integer value"},
        {"BeaconInterval=1\x1b[2J", "vormelctl: BeaconInterval=1\\x1b[2J: '1\\x1b[2J' is not a "
                                    "valid integer value"},
        // A bad flag is a bad value as a bad number is: exit 1, not a usage error.
        {"CseSpd=maybe", "vormelctl: CseSpd=maybe: CseSpd takes yes or no"},
    };
    for (const auto& c : cases) {
        auto args = Example;
        // Starting from a fresh copy of Example leaves the value under test as the only thing
        // encode can object to.
        Override(args, {c.Value});
        const auto result = Run(args);
        // The value is cut to 40 characters in the failure note, since one of the cases is 10000
        // characters long.
        EXPECT_EQ(result.ExitCode, 1) << c.Value.substr(0, 40);
        EXPECT_NE(result.Err.find(c.Message), std::string::npos) << result.Err;
        // Checked for each case, not only those with an escape in the value: the message quotes
        // what the user typed, and an escape byte printed as it is would be acted on by the
        // terminal.
        EXPECT_EQ(result.Err.find('\x1b'), std::string::npos) << "printed raw";
        EXPECT_FALSE(fs::exists(Dir_ / "x.qcf")) << c.Value.substr(0, 40);
    }
    // Every refused value is named, not only the first.
    auto args = Example;
    // Both values are out of range at once. Each name is looked for with its value, so a general
    // remark about ranges would not pass.
    Override(args, {"BeaconInterval=1000", "PathingRate=9"});
    const auto both = Run(args);
    EXPECT_NE(both.Err.find("BeaconInterval=1000:"), std::string::npos) << both.Err;
    EXPECT_NE(both.Err.find("PathingRate=9:"), std::string::npos) << both.Err;
}

// A speed is stored in whole knots: 10 km/h reads back as 9, so that a settings text with
// LowSpeed=10 would differ from every later show. It is refused as every value stored
// otherwise is, with what it reads back as; --lenient stores it and says so. Each whole ms
// reads back as itself from its 0.8 ms steps.
TEST_F(VormelctlOffline, EncodeRefusesASpeedThatReadsBackAsAnother) {
    const std::string step = "the tracker holds whole knots of 1.852 km/h\n";
    auto args = Example;
    // Only LowSpeed changes on its way through storage. 10 km/h is 5.4 knots, stored as 5, which
    // is 9.26 km/h. 93 km/h is 50.2 knots, stored as 50, which is 92.6 and rounds back to 93. 3 ms
    // is 3.75 steps, stored as 4, which is 3.2 ms and reads back as 3.
    Override(args, {"TxDelay=3", "LowSpeed=10", "HighSpeed=93"});
    const auto refused = Run(args);
    EXPECT_EQ(refused.ExitCode, 1);
    // Equality and not a search: HighSpeed and TxDelay are also stored rounded, and must draw no
    // line because they read back as given.
    EXPECT_EQ(refused.Err, "vormelctl: LowSpeed=10 would read back as 9 km/h; " + step);
    EXPECT_FALSE(fs::exists(Dir_ / "x.qcf"));

    // Put right after the verb, so that "-o" and the file stay the last two arguments, as Override
    // needs. From here on args[1] is no longer the call sign.
    args.insert(args.begin() + 1, "--lenient");
    const auto lenient = Run(args);
    ASSERT_EQ(lenient.ExitCode, 0) << lenient.Err;
    EXPECT_EQ(lenient.Err, "vormelctl: warning: LowSpeed=10 stored, reads back as 9 km/h; " + step);
    const std::string shown = Run({"show", "x.qcf"}).Out;
    // Each pattern has a newline on both sides, so that LowSpeed=9 cannot be found in a longer
    // value such as LowSpeed=93.
    for (const char* line : {"\nLowSpeed=9\n", "\nHighSpeed=93\n", "\nTxDelay=3\n"})
        EXPECT_NE(shown.find(line), std::string::npos) << line << shown;
}

TEST_F(VormelctlOffline, LenientEncodeStoresAsTheWindowDoesAndSaysSo) {
    auto args = Example;
    args.insert(args.begin() + 1, "--lenient");
    // PathingRate=2 lies in its range of 0 to 5 and is there to show that --lenient stays silent
    // about a value it stores unchanged.
    Override(args, {"BeaconInterval=1000", "CallSign=AB-X7", "PathingRate=2"});
    const auto result = Run(args);
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    // Each warning names the value given, the value stored and the rule behind it. A success with
    // warnings still exits 0, so this text is the only sign that something was changed.
    EXPECT_EQ(result.Err,
              "vormelctl: warning: BeaconInterval=1000 stored as 255; the tracker holds 0 to 255 "
              "minutes\n"
              "vormelctl: warning: CallSign=AB-X7 stored as \"AB-7\"; a call sign holds A\u2013Z "
              "and 0\u20139, at most six, then \"-\" and an SSID of one or two digits\n");
    const std::string bytes = Read("x.qcf");
    ASSERT_EQ(bytes.size(), 128u);
    // Address 28 holds BeaconInterval in one byte: 1000 is brought down to the limit, 255, and not
    // cut to its low eight bits, which would give 0xE8.
    EXPECT_EQ(bytes[28], '\xFF');
    EXPECT_EQ(bytes[13], '\x6E'); // SSID 7
    // Lenient or not, a text that is no number is refused.
    Override(args, {"LowSpeed=fast"});
    EXPECT_EQ(Run(args).ExitCode, 1);
}

// "-o -" puts the dump on standard output, as "--from -" reads standard input; never a file
// named "-", and never the dump's bytes raw on a terminal. set prints its changes there, so
// it takes a FILE only.
TEST_F(VormelctlOffline, AnOutputOfDashIsStandardOutput) {
    ASSERT_EQ(Run(Example).ExitCode, 0);
    auto args = Example;
    args.back() = "-";
    const auto piped = Run(args);
    ASSERT_EQ(piped.ExitCode, 0) << piped.Err;
    // The dump is binary, so a notice or a closing newline on standard output would spoil it. The
    // same bytes as the file prove there is neither.
    EXPECT_EQ(piped.Out, Read("x.qcf"));
    EXPECT_EQ(piped.Err, "");
    EXPECT_FALSE(fs::exists(Dir_ / "-"));

    // A pseudo-terminal stands in for the user's screen. O_NOCTTY keeps it from becoming the
    // controlling terminal of the test process.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    // The master side has to stay open until the command has finished; the guard closes it on the
    // early returns of the ASSERT lines as well.
    const auto closeTerminal = qScopeGuard([&] { ::close(terminal); });
    // grantpt and unlockpt must both succeed before the other side, which ptsname names, can be
    // opened by the command.
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    test::TRunOptions options;
    options.WorkingDirectory = Dir_.string();
    options.OutputFile = ::ptsname(terminal);
    // The arguments are the ones that just worked with captured output, so the refusal can come
    // only from where standard output leads.
    const auto onTerminal = test::RunCommandWith(VORMELCTL_PATH, args, options);
    EXPECT_EQ(onTerminal.ExitCode, 1);
    EXPECT_NE(onTerminal.Err.find("standard output, which is a terminal"), std::string::npos)
        << onTerminal.Err;

    // Refused with 2, as a usage error, where the terminal case exits 1: here the command line
    // itself is wrong, wherever the output would go.
    const auto set = Run({"set", "/dev/ttyS0", "BeaconInterval=10", "-o", "-"});
    EXPECT_EQ(set.ExitCode, 2);
    EXPECT_NE(set.Err.find("vormelctl: set: -o takes a FILE here"), std::string::npos) << set.Err;
    EXPECT_FALSE(fs::exists(Dir_ / "-"));
}

TEST_F(VormelctlOffline, EncodeWritesOnlyRegularFilesAndFollowsLinks) {
    // c_str() is called on a temporary path, which lives until the end of the full expression and
    // so through the mkfifo call.
    ASSERT_EQ(::mkfifo((Dir_ / "fifo.qcf").c_str(), 0600), 0);
    fs::create_directory(Dir_ / "folder.qcf");
    // The first two names are taken relative to the working directory; /dev/null is absolute and
    // reaches the real device.
    for (const char* name : {"fifo.qcf", "folder.qcf", "/dev/null"}) {
        auto args = Example;
        args.back() = name;
        const auto result = Run(args);
        EXPECT_EQ(result.ExitCode, 1) << name;
        EXPECT_NE(result.Err.find("not a regular file"), std::string::npos) << result.Err;
    }
    // An encode that writes a new file and renames it over the old one would turn the FIFO into a
    // regular file, so the type is checked and not mere existence.
    EXPECT_EQ(fs::status(Dir_ / "fifo.qcf").type(), fs::file_type::fifo);
    EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);

    // A dump kept elsewhere through a link: the file is replaced, the link stays.
    fs::create_directory(Dir_ / "dumps");
    Write("dumps/mine.qcf", "earlier");
    // The target of a relative link is resolved from the folder that holds the link, which is Dir_
    // here, not from the working directory of the test.
    fs::create_symlink("dumps/mine.qcf", Dir_ / "x.qcf");
    ASSERT_EQ(Run(Example).ExitCode, 0);
    // is_symlink looks at the link itself, without following it. A rename onto x.qcf would have
    // replaced the link and left dumps/mine.qcf with its earlier text.
    EXPECT_TRUE(fs::is_symlink(Dir_ / "x.qcf"));
    EXPECT_EQ(Read("dumps/mine.qcf").size(), 128u);
}

TEST_F(VormelctlOffline, EncodeReplacesNothingButARegularFile) {
    fs::create_directory(Dir_ / "folder");
    ASSERT_EQ(::mkfifo((Dir_ / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", Dir_ / "device-link");
    // For a link the message also says where it leads, because the name the user typed does not
    // show that it is a device. A missing folder is a different complaint, "Invalid filename",
    // since nothing of the wrong kind is in the way.
    const std::pair<const char*, const char*> places[] = {
        {"/dev/null", "File access denied (a character device, such as a serial port, not a "
                      "regular file; nothing is written there)"},
        {"device-link", "File access denied (it leads to /dev/null, a character device, such as "
                        "a serial port, not a regular file; nothing is written there)"},
        {"fifo", "File access denied (a FIFO, not a regular file; nothing is written there)"},
        {"folder",
         "File access denied (a directory, not a regular file; nothing is written there)"},
        {"no-folder/x.qcf", "Invalid filename (the folder no-folder does not exist)"},
        // A link is followed, to a place that may not exist yet.
        {"dangling-link", "Invalid filename (the folder ./no-folder does not exist)"},
    };
    // The link's target has no folder yet, so it resolves to nothing. The message names the folder
    // as seen from the link, hence the "./" that the plain no-folder/x.qcf case does not have.
    fs::create_symlink("no-folder/x.qcf", Dir_ / "dangling-link");
    for (const auto& [place, message] : places) {
        auto args = Example;
        args.back() = place;
        const auto result = Run(args);
        EXPECT_EQ(result.ExitCode, 1) << place;
        // The place is printed as typed and the line must be the only one, so a second complaint
        // from a later step of encode would fail here.
        EXPECT_EQ(result.Err, std::string("vormelctl: ") + place + ": " + message + "\n");
    }
    // After all the refusals the device, the link and the FIFO must still be what they were. The
    // empty folder shows that no temporary file was left inside it.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_symlink(Dir_ / "device-link"));
    EXPECT_TRUE(fs::is_fifo(Dir_ / "fifo"));
    EXPECT_TRUE(fs::is_empty(Dir_ / "folder"));
}

TEST_F(VormelctlOffline, UsageErrors) {
    // In turn: a setting that does not exist, no output file, a setting without "=", a verb
    // without its file, an unknown verb, and no arguments at all.
    const std::vector<std::string> cases[] = {
        {"encode", "Colour=red", "-o", "x.qcf"},
        {"encode", "CallSign=N0CALL"},
        {"encode", "CallSign", "-o", "x.qcf"},
        {"show"},
        {"frobnicate"},
        {},
    };
    for (const auto& args : cases) {
        const auto result = Run(args);
        // Exit 2 sets a malformed command line apart from a bad value, which exits 1 in the other
        // encode tests.
        EXPECT_EQ(result.ExitCode, 2) << testing::PrintToString(args);
        EXPECT_NE(result.Err.find("usage"), std::string::npos)
            << testing::PrintToString(args) << ": " << result.Err;
        EXPECT_FALSE(fs::exists(Dir_ / "x.qcf"));
    }
    const auto help = Run({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    // Help that was asked for goes to standard output with exit 0, while the usage text after an
    // error goes to standard error.
    EXPECT_NE(help.Out.find("encode"), std::string::npos);
}

TEST_F(VormelctlOffline, ShowExplainPutsEachSettingsHelpBelowItsLine) {
    auto args = Example;
    // Two settings are inserted before "-o" directly; Example has neither, so nothing needs
    // replacing. They give the help for SymbolCode a symbol to name.
    args.insert(args.end() - 2, {"SymbolTable=/", "SymbolCode=>"});
    ASSERT_EQ(Run(args).ExitCode, 0);
    const auto plain = Run({"show", "x.qcf"});
    const auto explained = Run({"show", "--explain", "x.qcf"});
    ASSERT_EQ(explained.ExitCode, 0) << explained.Err;
    // Without its indented help lines the output is show's own; each setting has some.
    std::string lines, last;
    // Maps a setting's name to its help text, with the wrapped lines joined by blanks, so that the
    // searches below find a sentence even where it was broken over two lines.
    std::map<std::string, std::string> help;
    std::istringstream in(explained.Out);
    for (std::string line; std::getline(in, line);) {
        // rfind with position 0 tests only the start of the line. Four blanks mark help; any other
        // line is a setting, and the name before its "=" becomes the owner of the help lines that
        // follow.
        if (line.rfind("    ", 0) == 0) {
            // The width counts the four blanks of indent too, as it would on a terminal.
            EXPECT_LE(line.size(), 90u) << line;
            help[last] += line.substr(4) + " ";
        } else {
            lines += line + "\n";
            last = line.substr(0, line.find('='));
        }
    }
    EXPECT_EQ(lines, plain.Out);
    // Has to come before the lookups below: operator[] adds an empty entry for a name it does not
    // find, which could bring the count up to 16 by itself.
    EXPECT_EQ(help.size(), 16u);
    EXPECT_NE(help["LowSpeed"].find("0 to 472 km/h."), std::string::npos) << help["LowSpeed"];
    EXPECT_NE(help["LowSpeed"].find("10 km/h is stored as 5 knots and reads back as 9 km/h."),
              std::string::npos)
        << help["LowSpeed"];
    EXPECT_NE(help["BeaconTextInterval"].find("frames"), std::string::npos);
    EXPECT_NE(help["Altitude"].find("address 27"), std::string::npos);
    // This help depends on the dump: it names the symbol that table "/" and code ">" stand for
    // together.
    EXPECT_NE(help["SymbolCode"].find("The symbol: /> car"), std::string::npos)
        << help["SymbolCode"];

    // The two forms of output exclude each other, and the refusal comes before anything is
    // printed.
    const auto both = Run({"show", "--explain", "--json", "x.qcf"});
    EXPECT_EQ(both.ExitCode, 2);
    EXPECT_EQ(both.Out, "");
}

TEST_F(VormelctlOffline, HelpSettingsListsEverySettingWithItsLabel) {
    const auto settings = Run({"help", "settings"});
    ASSERT_EQ(settings.ExitCode, 0) << settings.Err;
    EXPECT_EQ(settings.Err, "");
    // Every name that show prints, each with the window's label, in show's order.
    ASSERT_EQ(Run(Example).ExitCode, 0);
    std::istringstream shown(Run({"show", "x.qcf"}).Out);
    // Where the next search starts. It moves forward only, so a name listed out of show's order is
    // not found and the test stops there.
    std::size_t at = 0;
    for (std::string line; std::getline(shown, line);) {
        const std::string name = line.substr(0, line.find('='));
        // The newline before and the bracket after the name tie the match to the start of an
        // entry, so BeaconText is not found inside BeaconTextInterval or in running text.
        const std::size_t found = settings.Out.find("\n" + name + " (\"", at);
        ASSERT_NE(found, std::string::npos) << name;
        at = found + 1;
    }
    for (const char* label : {"(\"Call Sign\")", "(\"Low speed\")", "(\"GPS config. string\")"})
        EXPECT_NE(settings.Out.find(label), std::string::npos) << label;
    EXPECT_NE(Run({"--help"}).Out.find("vormelctl help settings"), std::string::npos);
}

TEST_F(VormelctlOffline, APortNamesControlBytesAreEscapedWhenARecordIsKeptForIt) {
    // A record of an unfinished write to a port whose name holds an escape sequence.
    const fs::path state = Dir_ / "state";
    // Set before the journal folder is looked up and before the command starts, so that the test's
    // record and the command's search use the same folder, and not the user's own.
    ASSERT_EQ(setenv("XDG_STATE_HOME", state.c_str(), 1), 0);
    // The name is a link to a pseudo-terminal that nobody answers on: the port opens and the
    // hello goes unanswered.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    // Held open to the end: once the master side is closed, the port would report a hang-up and no
    // longer just stay silent.
    const auto closeMaster = qScopeGuard([master] { ::close(master); });
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    // A real file name with an escape byte in it, which Linux allows, followed by what a terminal
    // takes as an order to clear the screen.
    const std::string port = (Dir_ / "tty\x1b[2J").string();
    fs::create_symlink(::ptsname(master), port);
    // The record is begun and not finished here, with 128 zero bytes as the image.
    TWriteJournal(WriteJournalFolder()).Begin(JournalPort(port), std::vector<std::uint8_t>(128));
    const auto read = Run({"read", port});
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(read.ExitCode, 3);
    // The record is told of once a hello has shown which tracker this is: no tracker, no
    // notice. The name as given, in the lines about the port, shows its escape byte as \x1b.
    EXPECT_EQ(read.Err.find("vormelctl: An earlier write to "), std::string::npos) << read.Err;
    // The same path with the escape byte written out as four printable characters; the backslash
    // is doubled only for C++.
    EXPECT_NE(read.Err.find((Dir_ / "tty\\x1b[2J").string() + ": device not connected ?!?"),
              std::string::npos)
        << read.Err;
    EXPECT_EQ(read.Err.find('\x1b'), std::string::npos) << read.Err;
}

// The verbs that the next test goes through. A verb that is missing from this list is not covered
// there.
const char* const VerbNames[] = {"show",    "encode", "check", "diff",
                                 "backups", "read",   "write", "set"};

TEST_F(VormelctlOffline, EveryVerbTakesHelpAndVersionAlike) {
    const auto overview = Run({"--help"});
    ASSERT_EQ(overview.ExitCode, 0);
    EXPECT_EQ(overview.Err, "");
    // The three spellings are compared with one captured text, so they need to agree with each
    // other and not just look alike.
    EXPECT_EQ(Run({"-h"}).Out, overview.Out);
    EXPECT_EQ(Run({"help"}).Out, overview.Out);
    // regex_match must cover the whole text, so the closing newline is part of the pattern and
    // nothing may come before or after the version.
    const std::regex version("vormelctl [0-9]+\\.[0-9]+\\.[0-9]+\n");
    EXPECT_TRUE(std::regex_match(Run({"--version"}).Out, version));
    for (const char* verb : VerbNames) {
        SCOPED_TRACE(verb);
        // Looks for the verb at the start of an indented line of the overview, since a word like
        // "read" may well turn up elsewhere in the text.
        EXPECT_NE(overview.Out.find(std::string("\n  ") + verb + " "), std::string::npos);
        const auto help = Run({verb, "--help"});
        EXPECT_EQ(help.ExitCode, 0);
        EXPECT_EQ(help.Err, "");
        // rfind from position 0 returns 0 only if the text begins with this usage line, without
        // searching the rest.
        EXPECT_EQ(help.Out.rfind(std::string("usage: vormelctl ") + verb + " ", 0), 0u) << help.Out;
        EXPECT_NE(help.Out.find("--help"), std::string::npos);
        EXPECT_NE(help.Out.find("Exit status: 0 "), std::string::npos);
        EXPECT_EQ(Run({verb, "-h"}).Out, help.Out);
        EXPECT_EQ(Run({"help", verb}).Out, help.Out);
        // Help needs a line the parser takes; then it comes before the operands are counted.
        EXPECT_EQ(Run({verb, "--help", "--no-such-option-here"}).ExitCode, 2);
        // Three operands are more than show, for one, accepts, yet help wins over the count. An
        // unknown option is different: the line cannot be parsed at all, so even with --help it
        // exits 2.
        EXPECT_EQ(Run({verb, "a", "b", "c", "--help"}).Out, help.Out);
        const auto shown = Run({verb, "--version"});
        EXPECT_EQ(shown.ExitCode, 0);
        EXPECT_TRUE(std::regex_match(shown.Out, version)) << shown.Out;
        const auto bad = Run({verb, "--no-such-option-here"});
        EXPECT_EQ(bad.ExitCode, 2);
        EXPECT_EQ(bad.Out, "");
        // The reason comes first, then the usage of the verb in question and not the general one.
        EXPECT_EQ(bad.Err.rfind(std::string("vormelctl: ") + verb +
                                    ": unknown option '--no-such-option-here'\nusage: vormelctl " +
                                    verb,
                                0),
                  0u)
            << bad.Err;
    }
}

TEST_F(VormelctlOffline, OptionsEndAtTheDoubleDashAndValuesMayBeginWithADash) {
    auto args = Example;
    args.back() = "-dash.qcf"; // the value of -o, though it begins with "-"
    // The second Run is evaluated only when the assertion fails, to supply the message; on success
    // encode runs once.
    ASSERT_EQ(Run(args).ExitCode, 0) << Run(args).Err;
    EXPECT_EQ(Read("-dash.qcf").size(), 128u);
    // As a bare operand the same name is taken for an option. After "--", in the next run, it is
    // accepted.
    EXPECT_EQ(Run({"show", "-dash.qcf"}).ExitCode, 2) << "an operand that looks like an option";
    const auto shown = Run({"show", "--", "-dash.qcf"});
    EXPECT_EQ(shown.ExitCode, 0) << shown.Err;
    EXPECT_NE(shown.Out.find("CallSign=N0CALL-7\n"), std::string::npos);

    // The joined long form takes one argument where "-o" and its value take two, so the file name
    // is replaced and the "-o" before it is then removed.
    args.back() = "--output=long.qcf";
    args.erase(args.end() - 2);
    ASSERT_EQ(Run(args).ExitCode, 0);
    EXPECT_EQ(Read("long.qcf"), Read("-dash.qcf"));

    // A value that begins with "-" reaches the setting, never the option parser.
    args = Example;
    // `args` was reset to Example first because Override needs "-o" next to last. TxDelay=-5 lies
    // below its range, so encode may refuse it as a value, but exit 2 would mean that the parser
    // took the "-" for an option.
    Override(args, {"TxDelay=-5", "BeaconText=-x --json"});
    const auto encoded = Run(args);
    EXPECT_NE(encoded.ExitCode, 2) << encoded.Err;
    EXPECT_EQ(encoded.Err.find("option"), std::string::npos) << encoded.Err;
    if (encoded.ExitCode == 0) {
        EXPECT_NE(Run({"show", "x.qcf"}).Out.find("BeaconText=-x --json\n"), std::string::npos);
    }
}

TEST_F(VormelctlOffline, OutputThatCannotBeWrittenFailsTheCommand) {
    ASSERT_EQ(Run(Example).ExitCode, 0);
    auto y = Read("x.qcf");
    // One byte is changed so that diff has something to print; a command that prints nothing would
    // never meet the full device.
    y[40] = 'Z';
    Write("y.qcf", y);
    const struct {
        std::vector<std::string> Args;
        // diff and check use 1 for "differences" and "warnings", so a failed write has to be 2
        // there. A script could otherwise take lost output for an ordinary result.
        int ExitCode; // the trouble exit of the verb
    } cases[] = {
        {{"show", "x.qcf"}, 1},
        {{"show", "--json", "x.qcf"}, 1},
        {{"diff", "x.qcf", "y.qcf"}, 2},
        {{"check", "x.qcf"}, 2},
        {{"--help"}, 1},
        {{"read", "--help"}, 1},
        {{"--version"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Args));
        test::TRunOptions options;
        options.WorkingDirectory = Dir_.string();
        // On Linux each write to /dev/full fails with "no space left on device". Output is often
        // buffered, so the command sees the failure only if it checks the flush at its end.
        options.OutputFile = "/dev/full";
        const auto result = test::RunCommandWith(VORMELCTL_PATH, c.Args, options);
        EXPECT_EQ(result.ExitCode, c.ExitCode);
        EXPECT_NE(result.Err.find("vormelctl: standard output: No space left on device\n"),
                  std::string::npos)
            << result.Err;
    }
}

// Under a file-size limit (ulimit -f) a write that reaches it fails as a full disk does, with
// the reason, and no signal kills the command. The limit is the test's own while the command
// starts, which it inherits.
TEST_F(VormelctlOffline, AFileSizeLimitIsAFailedWriteNotASignal) {
    ASSERT_EQ(Run(Example).ExitCode, 0);
    // Moved away so that x.qcf does not exist when the cases run, and finding it afterwards can
    // only mean that encode left a partial file.
    fs::rename(Dir_ / "x.qcf", Dir_ / "a.qcf");
    // Standard output has to lead to a regular file here, because the size limit does not act on a
    // pipe. It is made in advance and handed over by name.
    const int output = ::open((Dir_ / "shown.txt").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(output, 0);
    ::close(output);
    const struct {
        std::vector<std::string> Args;
        std::string OutputFile;
        std::string Message;
        std::string Reason;
    } cases[] = {
        {Example, "", "vormelctl: x.qcf: ", "File size limit reached"},
        {{"show", "a.qcf"},
         (Dir_ / "shown.txt").string(),
         "vormelctl: standard output: ",
         "File too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Args));
        test::TRunOptions options;
        options.WorkingDirectory = Dir_.string();
        options.OutputFile = c.OutputFile;
        rlimit before{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        // Only the soft limit is lowered. The hard limit stays as it was, so the test may raise
        // the soft one again without privileges.
        rlimit limited = before;
        limited.rlim_cur = 100; // less than a dump, and than show's lines
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        // Nothing that can return early stands between setting the limit and restoring it, so
        // files written later by the test process are not cut short by it.
        const auto result = test::RunCommandWith(VORMELCTL_PATH, c.Args, options);
        ::setrlimit(RLIMIT_FSIZE, &before);
        // By default the system ends a process that goes past the limit with SIGXFSZ; a plain exit
        // status of 1 shows that the command turned this into an ordinary write error.
        EXPECT_EQ(result.ExitCode, 1);
        EXPECT_EQ(result.Err.rfind(c.Message, 0), 0u) << result.Err;
        EXPECT_NE(result.Err.find(c.Reason), std::string::npos) << result.Err;
        EXPECT_FALSE(fs::exists(Dir_ / "x.qcf"));
    }
}

QJsonObject ParsedJson(const std::string& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    // EXPECT and not ASSERT, since an ASSERT can be used only in a function that returns nothing.
    // On malformed text the document is null and object() is empty, so the caller's checks fail as
    // well.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << text;
    return document.object();
}

TEST_F(VormelctlOffline, JsonIsValidWithNumbersAsNumbersFlagsAsBooleansAndTextsAsStrings) {
    auto args = Example;
    // Values picked to tempt a careless writer: a text made of digits, and a quote that needs
    // escaping inside a JSON string.
    Override(args, {"CseSpd=yes", "BeaconText=12", "SymbolTable=\"", "SymbolCode=>"});
    ASSERT_EQ(Run(args).ExitCode, 0);
    const QJsonObject shown = ParsedJson(Run({"show", "--json", "x.qcf"}).Out);
    EXPECT_EQ(shown.size(), 16);
    // isDouble is true for any JSON number, whole ones included, and false for a number written in
    // quotes.
    for (const char* number : {"BeaconInterval", "TxDelay", "PathingRate", "BeaconTextInterval",
                               "LowSpeed", "HighSpeed", "SlowBeaconRate", "FastBeaconRate"})
        EXPECT_TRUE(shown[number].isDouble()) << number;
    EXPECT_EQ(shown["LowSpeed"].toInt(), 9);
    EXPECT_EQ(shown["HighSpeed"].toInt(), 100);
    EXPECT_EQ(shown["CseSpd"], QJsonValue(true));
    EXPECT_EQ(shown["Altitude"], QJsonValue(false));
    // A text of digits stays a text; a quote stays a quote.
    EXPECT_EQ(shown["BeaconText"], QJsonValue("12"));
    EXPECT_EQ(shown["SymbolTable"], QJsonValue("\""));
    EXPECT_EQ(shown["CallSign"], QJsonValue("N0CALL-7"));

    args = Example;
    // Call sign SSID 16 and FastBeaconRate=20 are stored without complaint by encode, yet draw
    // warnings from check further down, so one dump serves both parts of the test.
    args[1] = "CallSign=N0CALL-16";
    Override(args, {"FastBeaconRate=20", "Altitude=yes"});
    args.back() = "y.qcf";
    ASSERT_EQ(Run(args).ExitCode, 0);
    // The dump is cut so that its length differs too. Addresses 100 to 127 are gone, but the
    // members compared below lie before the cut.
    Write("y.qcf", Read("y.qcf").substr(0, 100));
    const auto diffRun = Run({"diff", "--json", "x.qcf", "y.qcf"});
    EXPECT_EQ(diffRun.ExitCode, 1);
    const QJsonObject diff = ParsedJson(diffRun.Out);
    EXPECT_EQ(diff["length"].toObject()["old"].toInt(), 128);
    EXPECT_EQ(diff["length"].toObject()["new"].toInt(), 100);
    // Keyed by name, so the order of the array does not matter here. A change that is missing
    // looks up as a pair of null values and fails its comparison.
    std::map<std::string, std::pair<QJsonValue, QJsonValue>> changes;
    for (const QJsonValue& change : diff["members"].toArray())
        changes[change["name"].toString().toStdString()] = {change["old"], change["new"]};
    EXPECT_EQ(changes["CallSign"], std::make_pair(QJsonValue("N0CALL-7"), QJsonValue("N0CALL-16")));
    // Old and new values keep their JSON types: numbers for a rate, booleans for a flag and
    // strings for a call sign.
    EXPECT_EQ(changes["FastBeaconRate"], std::make_pair(QJsonValue(60), QJsonValue(20)));
    EXPECT_EQ(changes["Altitude"], std::make_pair(QJsonValue(false), QJsonValue(true)));
    EXPECT_TRUE(diff["bytes"].isArray());

    // With no differences both arrays are there and empty, so a reader of the JSON need not treat
    // equal dumps as a special case.
    const QJsonObject same = ParsedJson(Run({"diff", "--json", "x.qcf", "x.qcf"}).Out);
    EXPECT_TRUE(same["members"].toArray().isEmpty());
    EXPECT_TRUE(same["bytes"].toArray().isEmpty());

    const auto checkRun = Run({"check", "--json", "y.qcf"});
    EXPECT_EQ(checkRun.ExitCode, 1);
    const QJsonObject check = ParsedJson(checkRun.Out);
    // Counts what the cut file really holds, not the full size of 128.
    EXPECT_EQ(check["addresses"].toInt(), 100);
    std::map<std::string, QJsonValue> warned;
    for (const QJsonValue& warning : check["warnings"].toArray()) {
        EXPECT_TRUE(warning["why"].isString());
        // A member warned about twice would keep only its last value here; the test asks just for
        // the two members it set up.
        warned[warning["member"].toString().toStdString()] = warning["value"];
    }
    EXPECT_EQ(warned["CallSign"], QJsonValue("N0CALL-16"));
    EXPECT_EQ(warned["FastBeaconRate"], QJsonValue(20));
}

// A dump whose texts hold control codes: SymbolTable ESC, SymbolCode DEL and, in the beacon
// text, 0x9D, which the 8-bit text reads as the C1 code U+009D.
std::string HostileDump() {
    // The untouched zeros matter: they end the beacon text and leave the other members empty or 0.
    std::string bytes(128, '\0');
    bytes[30] = '\x1B';
    bytes[31] = '\x7F';
    const std::string text = "a\x9D]0;owned\x07z";
    // Written over the zeros from address 32 on, keeping the size at 128. The 0x07 inside does not
    // show up in what show prints: the expected text runs from "owned" straight to "z".
    bytes.replace(32, text.size(), text);
    return bytes;
}

TEST_F(VormelctlOffline, TextFromADumpAndNamesInMessagesArePrintedTerminalSafe) {
    Write("hostile.qcf", HostileDump());
    Write("plain.qcf", std::string(128, '\0'));

    const std::string out = Run({"show", "hostile.qcf"}).Out;
    EXPECT_NE(out.find("SymbolTable=\\x1b\nSymbolCode=\\x7f\nBeaconText=a\\x9d]0;ownedz\n"),
              std::string::npos)
        << out;
    const std::string json = Run({"show", "--json", "hostile.qcf"}).Out;
    EXPECT_NE(json.find("\"SymbolTable\": \"\\u001b\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"SymbolCode\": \"\\u007f\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"BeaconText\": \"a\\u009d]0;ownedz\""), std::string::npos) << json;

    const std::string diff = Run({"diff", "plain.qcf", "hostile.qcf"}).Out;
    // An empty old value is printed as a pair of quotes, so that the line does not seem to lack
    // its left side.
    EXPECT_NE(diff.find("SymbolTable: \"\" -> \\x1b\n"), std::string::npos) << diff;
    const std::string check = Run({"check", "hostile.qcf"}).Out;
    EXPECT_NE(check.find("SymbolTable '\\x1b': "), std::string::npos) << check;
    for (const std::string& text : {out, json, diff, check})
        EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](char c) {
            // char may be signed, and bytes from 0x80 up would then be negative and count as below
            // 0x20. 0xC2 is looked for because in UTF-8 it leads the C1 codes, U+0080 to U+009F;
            // the dump holds no printable character that would use it.
            const auto byte = static_cast<unsigned char>(c);
            return (byte < 0x20 && c != '\n') || byte == 0x7F || byte == 0xC2;
        })) << text;

    // None of these files exists, so the name comes back in the error message. Control codes and
    // bytes that are not UTF-8 are escaped one by one, while valid printable UTF-8 passes
    // unchanged. One literal is split after \x9B, as the digits 31 would otherwise extend the hex
    // escape.
    const std::pair<const char*, const char*> names[] = {
        {"two\nlines\x1b[2J.qcf", "two\\x0alines\\x1b[2J.qcf"},
        // C1 in UTF-8, bytes that are no UTF-8, and UTF-8 that is printable
        {"csi\xC2\x9B"
         "31m.qcf",
         "csi\\x9b31m.qcf"},
        {"latin\xE9\xFF.qcf", "latin\\xe9\\xff.qcf"},
        {"caf\xC3\xA9 \xE2\x82\xAC.qcf", "caf\xC3\xA9 \xE2\x82\xAC.qcf"},
    };
    for (const auto& [name, shown] : names)
        EXPECT_EQ(Run({"show", name}).Err,
                  std::string("vormelctl: ") + shown + ": File not found\n");
    const auto value = Run({"encode", "Colour\x1b[31m=red", "-o", "x.qcf"});
    // Only the part before the first ";" is compared, which leaves the advice after it free to
    // change.
    EXPECT_EQ(value.Err.substr(0, value.Err.find(';')),
              "vormelctl: encode: unknown setting 'Colour\\x1b[31m'");
}

TEST_F(VormelctlOffline, ShowReadsShortDumpsAndSaysHowShort) {
    // Fourteen bytes: seven zeros, then 'N' and '0' shifted left by one, four shifted blanks and
    // an SSID byte that gives 0. The file thus ends right after the call sign, and the path from
    // address 14 on has to be read as zeros.
    Write("short.qcf", std::string(7, '\0') + "\x9C\x60" + std::string(4, '\x40') + "\x40");
    const auto shown = Run({"show", "short.qcf"});
    EXPECT_EQ(shown.ExitCode, 0);
    EXPECT_NE(shown.Out.find("CallSign=N0\nPath=-------\n"), std::string::npos);
    // The notice goes to standard error and the exit status stays 0, so the settings on standard
    // output can still be used as they are.
    EXPECT_EQ(shown.Err,
              "vormelctl: short.qcf: holds 14 addresses (0 to 13); the rest reads as 0\n");

    const auto checked = Run({"check", "short.qcf"});
    EXPECT_NE(checked.Err.find("short.qcf: holds 14 addresses"), std::string::npos) << checked.Err;

    Write("full.qcf", std::string(128, '\0'));
    EXPECT_EQ(Run({"show", "full.qcf"}).Err, "");
}

// What is no dump file is refused at once by every verb that reads one, and a FIFO or a
// device is never read: a FIFO without a writer would block the reader for ever.
TEST_F(VormelctlOffline, EveryVerbRefusesWhatIsNoDumpWithoutReadingIt) {
    Write("empty.qcf", "");
    // One byte over the 128 of a full dump, the smallest size that is too big.
    Write("big.qcf", std::string(129, 'x'));
    Write("good.qcf", std::string(128, '\0'));
    fs::create_directory(Dir_ / "folder.qcf");
    ASSERT_EQ(::mkfifo((Dir_ / "fifo.qcf").c_str(), 0600), 0);
    // The paths differ in kind, and /dev/zero never comes to an end: a verb that read it until the
    // end of the file would not return.
    const struct {
        std::string Name;
        std::string Message;
    } files[] = {
        {"empty.qcf", "empty.qcf: is empty, not a dump file"},
        {"big.qcf", "big.qcf: holds more than 128 bytes"},
        {"missing.qcf", "missing.qcf: File not found"},
        {"folder.qcf", "folder.qcf: File access denied (a directory, not a dump file)"},
        {"fifo.qcf", "fifo.qcf: File access denied (a FIFO, not a dump file)"},
        {"/dev/zero", "/dev/zero: File access denied (a character device, such as a serial port, "
                      "not a dump file)"},
    };
    for (const auto& file : files) {
        // Trouble is 1 for show and write but 2 for check and diff, where 1 already has a meaning.
        // diff is run with the bad file on either side, so both operands are checked.
        const struct {
            std::vector<std::string> Args;
            int ExitCode;
        } runs[] = {
            {{"show", file.Name}, 1},
            {{"check", file.Name}, 2},
            {{"diff", "good.qcf", file.Name}, 2},
            {{"diff", file.Name, "good.qcf"}, 2},
            // Refused before the port: the port's own complaint never comes.
            {{"write", "/dev/vormel-no-such-port", file.Name}, 1},
        };
        for (const auto& run : runs) {
            SCOPED_TRACE(testing::PrintToString(run.Args));
            const auto result = Run(run.Args);
            EXPECT_EQ(result.ExitCode, run.ExitCode);
            // Only the message for the file that is too big goes on after the table's text; the
            // others end there. Whole equality also proves that write did not go on to complain
            // about the port.
            EXPECT_EQ(result.Err, "vormelctl: " + file.Message +
                                      (file.Message.ends_with("128 bytes")
                                           ? ", so no dump of the tracker's memory\n"
                                           : "\n"));
            EXPECT_EQ(result.Out, "");
        }
    }
}

TEST_F(VormelctlOffline, CheckWarnsOneLineAWarningAndExitsOneWhenThereAreAny) {
    // Values that check has nothing to say about, with each of the settings it may judge given, so
    // that the second dump can differ in just two of them.
    ASSERT_EQ(Run({"encode", "CallSign=N0CALL-9", "Path=WIDE1-1", "SymbolTable=/", "SymbolCode=>",
                   "BeaconInterval=10", "BeaconTextInterval=5", "LowSpeed=9", "HighSpeed=93",
                   "SlowBeaconRate=30", "FastBeaconRate=60", "TxDelay=100", "-o", "good.qcf"})
                  .ExitCode,
              0);
    const auto good = Run({"check", "good.qcf"});
    EXPECT_EQ(good.ExitCode, 0);
    EXPECT_EQ(good.Out, "");

    // The same line but for SSID 16, where AX.25 ends at 15, and FastBeaconRate=20, which is now
    // below SlowBeaconRate=30.
    ASSERT_EQ(Run({"encode", "CallSign=N0CALL-16", "Path=WIDE1-1", "SymbolTable=/", "SymbolCode=>",
                   "BeaconInterval=10", "BeaconTextInterval=5", "LowSpeed=9", "HighSpeed=93",
                   "SlowBeaconRate=30", "FastBeaconRate=20", "TxDelay=100", "-o", "bad.qcf"})
                  .ExitCode,
              0);
    const auto bad = Run({"check", "bad.qcf"});
    EXPECT_EQ(bad.ExitCode, 1);
    // A position of 0 means the output begins with this warning, so the warnings follow show's
    // order, call sign first.
    EXPECT_EQ(bad.Out.find("CallSign 'N0CALL-16': "), 0u) << bad.Out;
    EXPECT_NE(bad.Out.find("\nFastBeaconRate '20': "), std::string::npos) << bad.Out;
    // Counting newlines shows that there are two warnings and that neither of them spreads over a
    // second line.
    EXPECT_EQ(std::count(bad.Out.begin(), bad.Out.end(), '\n'), 2);
    // As cmp: trouble is 2, apart from warnings.
    EXPECT_EQ(Run({"check", "missing.qcf"}).ExitCode, 2);
    EXPECT_EQ(Run({"check"}).ExitCode, 2);
    EXPECT_EQ(Run({"check", "good.qcf", "--port", "/dev/vormel-no-such-port"}).ExitCode, 2);
    EXPECT_EQ(Run({"check", "--port", "/dev/vormel-no-such-port"}).ExitCode, 2);

    // A control character from the dump is never printed raw to the terminal.
    std::string escape = Read("good.qcf");
    // Address 30 is SymbolTable. encode is not used for this byte; it is put straight into a dump
    // that had drawn no warning.
    escape[30] = '\x1b';
    Write("escape.qcf", escape);
    const auto escaped = Run({"check", "escape.qcf"});
    EXPECT_EQ(escaped.Out.find("SymbolTable '\\x1b': "), 0u) << escaped.Out;
    EXPECT_EQ(escaped.Out.find('\x1b'), std::string::npos);
}

TEST_F(VormelctlOffline, DiffShowsChangedMembersAndHiddenBytes) {
    auto args = Example;
    ASSERT_EQ(Run(args).ExitCode, 0);
    args[1] = "CallSign=N0CALL-9";
    args.back() = "y.qcf";
    ASSERT_EQ(Run(args).ExitCode, 0);
    std::string y = Read("y.qcf");
    // The byte was 0x82, a shifted 'A', and becomes 0x84, a shifted 'B'.
    y[0] = '\x84'; // the destination, which no member shows
    Write("y.qcf", y);
    const auto diff = Run({"diff", "x.qcf", "y.qcf"});
    EXPECT_EQ(diff.ExitCode, 1) << "differences found, as cmp says";
    // The new SSID also changes address 13, from 0x6E to 0x72, but a byte that a member accounts
    // for is not listed again. Only address 0 remains for the byte list.
    EXPECT_EQ(diff.Out, "CallSign: N0CALL-7 -> N0CALL-9\naddress 0: 0x82 -> 0x84\n");
    const auto same = Run({"diff", "x.qcf", "x.qcf"});
    EXPECT_EQ(same.ExitCode, 0);
    EXPECT_EQ(same.Out, "");
    EXPECT_EQ(Run({"diff", "x.qcf"}).ExitCode, 2);
    EXPECT_EQ(Run({"diff", "x.qcf", "missing.qcf"}).ExitCode, 2);

    // A dump one byte shorter holds the same settings when that byte is 0, but is no copy.
    Write("cut.qcf", Read("x.qcf").substr(0, 127));
    const auto cut = Run({"diff", "x.qcf", "cut.qcf"});
    EXPECT_EQ(cut.ExitCode, 1);
    EXPECT_EQ(cut.Out, "length: 128 -> 127 bytes\n");
}

TEST_F(VormelctlOffline, BackupsListsTheKeptDumpsNewestFirst) {
    // Below the folder that XDG_DATA_HOME is set to, so the command lists the test's files and not
    // backups the user really has.
    const fs::path folder = Dir_ / "data/vormel-config/backups";
    ::setenv("XDG_DATA_HOME", (Dir_ / "data").c_str(), 1);
    // Run before the folder is made: having no backups yet gives empty output.
    EXPECT_EQ(Run({"backups"}).Out, "");
    fs::create_directories(folder);
    // The names begin with a time stamp of fixed width, so their order as text is their order in
    // time. One letter is enough as content, since listing does not need a whole dump.
    Write("data/vormel-config/backups/20261222T105307Z-N0CALL-7.qcf", "a");
    Write("data/vormel-config/backups/20261223T080000Z-N0CALL-7.qcf", "b");
    const auto listed = Run({"backups"});
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(listed.ExitCode, 0);
    // Full paths are printed, one to a line, so that a line can be passed on to another command as
    // it is.
    EXPECT_EQ(listed.Out, (folder / "20261223T080000Z-N0CALL-7.qcf").string() + "\n" +
                              (folder / "20261222T105307Z-N0CALL-7.qcf").string() + "\n");
}

} // namespace
} // namespace vormel
