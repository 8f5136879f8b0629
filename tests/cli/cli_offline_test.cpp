// vormelctl show and encode, run as a user runs them.

#include "command_runner.h"

#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace vormel {
namespace {

namespace fs = std::filesystem;
using test::RunCommand;

class VormelctlOffline : public testing::Test {
  protected:
    test::TCommandResult Run(const std::vector<std::string>& args) {
        return RunCommand(VORMELCTL_PATH, args, Dir_.string());
    }
    std::string Read(const std::string& name) { return test::ReadFile(Dir_ / name); }
    void Write(const std::string& name, const std::string& bytes) {
        test::WriteFile(Dir_ / name, bytes);
    }
    test::TTempDir Folder_;
    const fs::path& Dir_ = Folder_.Path();
};

const std::vector<std::string> Example = {"encode",
                                          "CallSign=n0call-7",
                                          "Path=wide1-1",
                                          "BeaconInterval=10",
                                          "BeaconTextInterval=5",
                                          "LowSpeed=10",
                                          "HighSpeed=100",
                                          "SlowBeaconRate=30",
                                          "FastBeaconRate=60",
                                          "-o",
                                          "x.qcf"};

TEST_F(VormelctlOffline, EncodeWritesTheImageAndShowReadsItBack) {
    const auto encoded = Run(Example);
    ASSERT_EQ(encoded.ExitCode, 0) << encoded.Err;
    const std::string bytes = Read("x.qcf");
    ASSERT_EQ(bytes.size(), 128u);
    EXPECT_EQ(bytes.substr(7, 7), "\x9C\x60\x86\x82\x98\x98\x6E");
    EXPECT_EQ(bytes.substr(14, 7), "\xEE\xD2\xC8\xCA\x62\x40\x62");

    const auto shown = Run({"show", "x.qcf"});
    ASSERT_EQ(shown.ExitCode, 0) << shown.Err;
    EXPECT_EQ(shown.Out, "CallSign=N0CALL-7\nPath=wide1-1\nSymbolTable=\nSymbolCode=\n"
                         "BeaconText=\nBeaconInterval=10\nTxDelay=0\nPathingRate=3\n"
                         "BeaconTextInterval=5\nLowSpeed=9\nHighSpeed=100\nSlowBeaconRate=30\n"
                         "FastBeaconRate=60\nGpsConfig=\nCseSpd=no\nAltitude=no\n");
}

TEST_F(VormelctlOffline, ValuesKeepTheirBlanksAndTextsTravelAsUtf8) {
    auto args = Example;
    args.insert(args.end() - 2, {"BeaconText=a=b  \u00B0C \u20AC", "CseSpd=yes", "SymbolTable=\\"});
    ASSERT_EQ(Run(args).ExitCode, 0);
    EXPECT_EQ(Read("x.qcf").substr(32, 10), std::string("a=b  \xB0"
                                                        "C \x80") +
                                                '\0');
    const auto shown = Run({"show", "--json", "x.qcf"});
    ASSERT_EQ(shown.ExitCode, 0) << shown.Err;
    EXPECT_NE(shown.Out.find("\"BeaconText\": \"a=b  \u00B0C \u20AC\""), std::string::npos)
        << shown.Out;
    EXPECT_NE(shown.Out.find("\"SymbolTable\": \"\\\\\""), std::string::npos) << shown.Out;
    EXPECT_NE(shown.Out.find("\"CseSpd\": true"), std::string::npos);
    EXPECT_NE(shown.Out.find("\"Altitude\": false"), std::string::npos);
}

TEST_F(VormelctlOffline, ConversionErrorsLeaveNoFileBehind) {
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
    EXPECT_EQ(Run({"encode", "-o", "x.qcf"}).ExitCode, 1);
    EXPECT_EQ(Read("x.qcf"), "earlier");
}

TEST_F(VormelctlOffline, EncodeRefusesValuesTheTrackerWouldHoldOtherwise) {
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
    };
    for (const auto& c : cases) {
        auto args = Example;
        args.insert(args.end() - 2, c.Value);
        const auto result = Run(args);
        EXPECT_EQ(result.ExitCode, 1) << c.Value.substr(0, 40);
        EXPECT_NE(result.Err.find(c.Message), std::string::npos) << result.Err;
        EXPECT_EQ(result.Err.find('\x1b'), std::string::npos) << "printed raw";
        EXPECT_FALSE(fs::exists(Dir_ / "x.qcf")) << c.Value.substr(0, 40);
    }
    // Every refused value is named, not only the first.
    auto args = Example;
    args.insert(args.end() - 2, {"BeaconInterval=1000", "PathingRate=9"});
    const auto both = Run(args);
    EXPECT_NE(both.Err.find("BeaconInterval=1000:"), std::string::npos) << both.Err;
    EXPECT_NE(both.Err.find("PathingRate=9:"), std::string::npos) << both.Err;
}

TEST_F(VormelctlOffline, EncodeTakesValuesWithinTheirUnitsRounding) {
    // 10 km/h is stored as 5 knots and shown as 9 km/h: the nearest the tracker holds.
    auto args = Example;
    args.insert(args.end() - 2, {"TxDelay=3", "HighSpeed=473", "CallSign=n0call-7"});
    const auto result = Run(args);
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
}

TEST_F(VormelctlOffline, LenientEncodeStoresAsTheWindowDoesAndSaysSo) {
    auto args = Example;
    args.insert(args.begin() + 1, "--lenient");
    args.insert(args.end() - 2, {"BeaconInterval=1000", "CallSign=AB-X7", "PathingRate=2"});
    const auto result = Run(args);
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Err,
              "vormelctl: warning: BeaconInterval=1000 stored as 255; the tracker holds 0 to 255 "
              "minutes\n"
              "vormelctl: warning: CallSign=AB-X7 stored as \"AB-7\"; a call sign holds A\u2013Z "
              "and 0\u20139, at most six, then \"-\" and an SSID of one or two digits\n");
    const std::string bytes = Read("x.qcf");
    ASSERT_EQ(bytes.size(), 128u);
    EXPECT_EQ(bytes[28], '\xFF');
    EXPECT_EQ(bytes[13], '\x6E'); // SSID 7
    // Lenient or not, a text that is no number is refused.
    args.insert(args.end() - 2, "LowSpeed=fast");
    EXPECT_EQ(Run(args).ExitCode, 1);
}

TEST_F(VormelctlOffline, EncodeWritesOnlyRegularFilesAndFollowsLinks) {
    ASSERT_EQ(::mkfifo((Dir_ / "fifo.qcf").c_str(), 0600), 0);
    fs::create_directory(Dir_ / "folder.qcf");
    for (const char* name : {"fifo.qcf", "folder.qcf", "/dev/null"}) {
        auto args = Example;
        args.back() = name;
        const auto result = Run(args);
        EXPECT_EQ(result.ExitCode, 1) << name;
        EXPECT_NE(result.Err.find("not a regular file"), std::string::npos) << result.Err;
    }
    EXPECT_EQ(fs::status(Dir_ / "fifo.qcf").type(), fs::file_type::fifo);
    EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);

    // A dump kept elsewhere through a link: the file is replaced, the link stays.
    fs::create_directory(Dir_ / "dumps");
    Write("dumps/mine.qcf", "earlier");
    fs::create_symlink("dumps/mine.qcf", Dir_ / "x.qcf");
    ASSERT_EQ(Run(Example).ExitCode, 0);
    EXPECT_TRUE(fs::is_symlink(Dir_ / "x.qcf"));
    EXPECT_EQ(Read("dumps/mine.qcf").size(), 128u);
}

TEST_F(VormelctlOffline, UsageErrors) {
    const std::vector<std::string> cases[] = {
        {"encode", "Colour=red", "-o", "x.qcf"},
        {"encode", "CallSign=N0CALL"},
        {"encode", "CseSpd=maybe", "-o", "x.qcf"},
        {"encode", "CallSign", "-o", "x.qcf"},
        {"show"},
        {"frobnicate"},
        {},
    };
    for (const auto& args : cases) {
        const auto result = Run(args);
        EXPECT_EQ(result.ExitCode, 2) << testing::PrintToString(args);
        EXPECT_NE(result.Err.find("usage"), std::string::npos)
            << testing::PrintToString(args) << ": " << result.Err;
        EXPECT_FALSE(fs::exists(Dir_ / "x.qcf"));
    }
    const auto help = Run({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_NE(help.Out.find("encode"), std::string::npos);
}

TEST_F(VormelctlOffline, ShowReadsShortDumpsAndRefusesBadFiles) {
    Write("empty.qcf", "");
    const auto empty = Run({"show", "empty.qcf"});
    EXPECT_EQ(empty.ExitCode, 0);
    EXPECT_NE(empty.Out.find("CallSign=-208\n"), std::string::npos);

    Write("short.qcf", std::string(7, '\0') + "\x9C\x60" + std::string(4, '\x40') + "\x40");
    EXPECT_NE(Run({"show", "short.qcf"}).Out.find("CallSign=N0\nPath=-------\n"),
              std::string::npos);

    Write("big.qcf", std::string(129, 'x'));
    fs::create_directory(Dir_ / "folder.qcf");
    for (const char* name : {"big.qcf", "missing.qcf", "folder.qcf"}) {
        const auto result = Run({"show", name});
        EXPECT_EQ(result.ExitCode, 1) << name;
        EXPECT_NE(result.Err.find(name), std::string::npos) << result.Err;
        EXPECT_TRUE(result.Out.empty()) << name;
    }
    EXPECT_NE(Run({"show", "missing.qcf"}).Err.find("File not found"), std::string::npos);
}

TEST_F(VormelctlOffline, CheckWarnsOneLineAWarningAndExitsOneWhenThereAreAny) {
    ASSERT_EQ(Run({"encode", "CallSign=N0CALL-9", "Path=WIDE1-1", "SymbolTable=/", "SymbolCode=>",
                   "BeaconInterval=10", "BeaconTextInterval=5", "LowSpeed=10", "HighSpeed=90",
                   "SlowBeaconRate=30", "FastBeaconRate=60", "-o", "good.qcf"})
                  .ExitCode,
              0);
    const auto good = Run({"check", "good.qcf"});
    EXPECT_EQ(good.ExitCode, 0);
    EXPECT_EQ(good.Out, "");

    ASSERT_EQ(Run({"encode", "CallSign=N0CALL-16", "Path=WIDE1-1", "SymbolTable=/", "SymbolCode=>",
                   "BeaconInterval=10", "BeaconTextInterval=5", "LowSpeed=10", "HighSpeed=90",
                   "SlowBeaconRate=30", "FastBeaconRate=20", "-o", "bad.qcf"})
                  .ExitCode,
              0);
    const auto bad = Run({"check", "bad.qcf"});
    EXPECT_EQ(bad.ExitCode, 1);
    EXPECT_EQ(bad.Out.find("CallSign 'N0CALL-16': "), 0u) << bad.Out;
    EXPECT_NE(bad.Out.find("\nFastBeaconRate '20': "), std::string::npos) << bad.Out;
    EXPECT_EQ(std::count(bad.Out.begin(), bad.Out.end(), '\n'), 2);
    EXPECT_EQ(Run({"check", "missing.qcf"}).ExitCode, 1);

    // A control character from the dump is never printed raw to the terminal.
    std::string escape = Read("good.qcf");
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
    y[0] = '\x84'; // the destination, which no member shows
    Write("y.qcf", y);
    const auto diff = Run({"diff", "x.qcf", "y.qcf"});
    EXPECT_EQ(diff.ExitCode, 0);
    EXPECT_EQ(diff.Out, "CallSign: N0CALL-7 -> N0CALL-9\naddress 0: 0x82 -> 0x84\n");
    EXPECT_EQ(Run({"diff", "x.qcf", "x.qcf"}).Out, "");
    EXPECT_EQ(Run({"diff", "x.qcf"}).ExitCode, 2);
}

TEST_F(VormelctlOffline, BackupsListsTheKeptDumpsNewestFirst) {
    const fs::path folder = Dir_ / "data/vormel-config/backups";
    ::setenv("XDG_DATA_HOME", (Dir_ / "data").c_str(), 1);
    EXPECT_EQ(Run({"backups"}).Out, "");
    fs::create_directories(folder);
    Write("data/vormel-config/backups/20261222T105307Z-N0CALL-7.qcf", "a");
    Write("data/vormel-config/backups/20261223T080000Z-N0CALL-7.qcf", "b");
    const auto listed = Run({"backups"});
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(listed.ExitCode, 0);
    EXPECT_EQ(listed.Out, (folder / "20261223T080000Z-N0CALL-7.qcf").string() + "\n" +
                              (folder / "20261222T105307Z-N0CALL-7.qcf").string() + "\n");
}

} // namespace
} // namespace vormel
