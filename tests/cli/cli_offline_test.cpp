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

TEST_F(VormelctlOffline, ShowReadsShortDumpsAndSaysHowShort) {
    Write("short.qcf", std::string(7, '\0') + "\x9C\x60" + std::string(4, '\x40') + "\x40");
    const auto shown = Run({"show", "short.qcf"});
    EXPECT_EQ(shown.ExitCode, 0);
    EXPECT_NE(shown.Out.find("CallSign=N0\nPath=-------\n"), std::string::npos);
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
    Write("big.qcf", std::string(129, 'x'));
    Write("good.qcf", std::string(128, '\0'));
    fs::create_directory(Dir_ / "folder.qcf");
    ASSERT_EQ(::mkfifo((Dir_ / "fifo.qcf").c_str(), 0600), 0);
    const struct {
        std::string Name;
        std::string Message;
    } files[] = {
        {"empty.qcf", "empty.qcf: is empty, not a dump file"},
        {"big.qcf", "big.qcf: holds more than 128 bytes"},
        {"missing.qcf", "missing.qcf: File not found"},
        {"folder.qcf", "folder.qcf: is a directory, not a dump file"},
        {"fifo.qcf", "fifo.qcf: is a FIFO, not a dump file"},
        {"/dev/zero", "/dev/zero: is a character device, not a dump file"},
    };
    for (const auto& file : files) {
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
            EXPECT_EQ(result.Err, "vormelctl: " + file.Message +
                                      (file.Message.ends_with("128 bytes")
                                           ? ", so no dump of the tracker's memory\n"
                                           : "\n"));
            EXPECT_EQ(result.Out, "");
        }
    }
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
    // As cmp: trouble is 2, apart from warnings.
    EXPECT_EQ(Run({"check", "missing.qcf"}).ExitCode, 2);
    EXPECT_EQ(Run({"check"}).ExitCode, 2);
    EXPECT_EQ(Run({"check", "good.qcf", "--port", "/dev/vormel-no-such-port"}).ExitCode, 2);
    EXPECT_EQ(Run({"check", "--port", "/dev/vormel-no-such-port"}).ExitCode, 2);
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
    EXPECT_EQ(diff.ExitCode, 1) << "differences found, as cmp says";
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
