// vormelctl read and write as a user runs them, against the tracker emulator: exit codes,
// messages, the dump file and the tracker's memory, byte for byte.

#include "tracker_script.h"
#include "vormelctl_fixture.h"

#include "tests/support/command_runner.h"
#include "tests/support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include <sys/resource.h>

namespace vormel::test {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

TEST_F(VormelctlTrackerTest, ReadDumpsTheTrackersMemoryAndPrintsItAsShowDoes) {
    TEmulatedTracker tracker({}, SampleImage());
    // Without "-o" the dump goes to config.qcf in the working folder.
    const TCommandResult read = Run({"read", tracker.Device()});
    ASSERT_EQ(read.ExitCode, 0) << read.Err;
    EXPECT_EQ(FileBytes(Work / "config.qcf"), Prefix(SampleImage(), 128));
    // No progress when standard error is no terminal: one line naming the dump and its backup.
    const std::vector<std::filesystem::path> backups = KeptBackups();
    // Fatal, because front() is called on the list next and would be undefined on an empty one.
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(read.Err, "vormelctl: the dump is in config.qcf; its backup is " +
                            backups.front().string() + "\n");
    EXPECT_EQ(FileBytes(backups.front()), Prefix(SampleImage(), 128));

    const TCommandResult show = Run({"show", "config.qcf"});
    ASSERT_EQ(show.ExitCode, 0) << show.Err;
    // Both commands have to print the same text; the search for CallSign after this keeps two
    // empty outputs from passing as equal.
    EXPECT_EQ(read.Out, show.Out);
    EXPECT_THAT(read.Out, HasSubstr("CallSign="));
}

// "-o -": the dump alone on standard output, for a pipe, and its backup kept as always.
TEST_F(VormelctlTrackerTest, ReadPutsTheDumpOnStandardOutputForADash) {
    TEmulatedTracker tracker({"--last-address", "31", "--no-pacing"}, SampleImage());
    const TCommandResult read = Run({"read", tracker.Device(), "-o", "-"});
    ASSERT_EQ(read.ExitCode, 0) << read.Err;
    EXPECT_EQ(TBytes(read.Out.begin(), read.Out.end()), Prefix(SampleImage(), 32));
    const std::vector<std::filesystem::path> backups = KeptBackups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(read.Err, "vormelctl: the dump is on standard output; its backup is " +
                            backups.front().string() + "\n");
    EXPECT_THAT(OtherFiles(Work.Path(), {}), IsEmpty());
}

TEST_F(VormelctlTrackerTest, ProgressGoesToStandardErrorWhenItIsATerminal) {
    TEmulatedTracker tracker({"--last-address", "8", "--no-pacing"}, SampleImage());
    // RunCommand is called directly, as the fixture's Run gives standard error no terminal and so
    // shows no progress.
    const TCommandResult read =
        RunCommand(VORMELCTL_PATH, {"read", tracker.Device(), "-o", "x.qcf"}, Work.Path().string(),
                   EErrorOutput::Terminal);
    const std::string& shown = read.Err;
    EXPECT_EQ(read.ExitCode, 0) << shown;
    // With addresses 0 to 8, the figure fits the address over the last address: 1 / 8 is 12.5, cut
    // to 12, while 1 of 9 bytes would give 11.
    EXPECT_THAT(shown, HasSubstr("Reading  12%"));
    EXPECT_THAT(shown, HasSubstr("Reading 100%"));
    EXPECT_TRUE(shown.ends_with('\n')) << "the progress line is ended";
}

TEST_F(VormelctlTrackerTest, WriteThenReadRoundTripsTheMemoryByteForByte) {
    TEmulatedTracker tracker({}, SampleImage());
    const TBytes wanted = Prefix(OtherImage(), 128);
    WriteFile(Work / "wanted.qcf", wanted);

    const TCommandResult write = Run({"write", tracker.Device(), "wanted.qcf"});
    ASSERT_EQ(write.ExitCode, 0) << write.Err;
    // The read-back agreed with the dump and is kept as a Read is.
    const std::vector<std::filesystem::path> backups = KeptBackups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(write.Err, "vormelctl: wanted.qcf is stored in " + tracker.Device() +
                             " and read back alike; its backup is " + backups.front().string() +
                             "\n");
    EXPECT_EQ(FileBytes(backups.front()), wanted);
    EXPECT_EQ(Prefix(tracker.MemoryOnceItHolds(OtherImage()), 128), wanted);
    const TCommandResult unverified = Run({"write", "--no-verify", tracker.Device(), "wanted.qcf"});
    ASSERT_EQ(unverified.ExitCode, 0) << unverified.Err;
    // Nothing read back, but every store and the end byte went out: nothing is left to finish,
    // so no record stays behind to warn the next command.
    EXPECT_EQ(unverified.Err, "vormelctl: wanted.qcf is stored in " + tracker.Device() +
                                  ", not read back; no backup kept\n");
    EXPECT_EQ(KeptBackups().size(), 1u);
    for (const auto& entry : std::filesystem::directory_iterator(Work / "data/state/vormel-config"))
        EXPECT_NE(entry.path().extension(), ".record") << entry.path();

    const TCommandResult read = Run({"read", tracker.Device(), "-o", "back.qcf"});
    ASSERT_EQ(read.ExitCode, 0) << read.Err;
    EXPECT_EQ(FileBytes(Work / "back.qcf"), wanted);
}

// Under a file-size limit (ulimit -f) smaller than a dump, a Read's dump and a write's files
// fail as on a full disk, saying so; no signal kills the command between its requests. The
// limit is the test's own while the command starts, which it inherits.
TEST_F(VormelctlTrackerTest, AFileSizeLimitFailsTheFileNotTheCommand) {
    TEmulatedTracker tracker({"--no-pacing"}, SampleImage());
    WriteFile(Work / "wanted.qcf", Prefix(OtherImage(), 128));
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"read", tracker.Device()},
          std::vector<std::string>{"write", tracker.Device(), "wanted.qcf"}}) {
        SCOPED_TRACE(args.front());
        rlimit before{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit limited = before;
        limited.rlim_cur = 100; // less than a dump, more than the port's lock file
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        const TCommandResult result = Run(args);
        ::setrlimit(RLIMIT_FSIZE, &before);
        EXPECT_NE(result.ExitCode, -1) << "killed by a signal";
        // The Read says why its dump failed; the write, that it cannot keep its record, so it
        // stores nothing.
        EXPECT_EQ(result.ExitCode, 1);
        if (args.front() == "read") {
            EXPECT_THAT(result.Err, HasSubstr("config.qcf: File size limit reached"));
            EXPECT_FALSE(std::filesystem::exists(Work / "config.qcf"));
        } else {
            EXPECT_THAT(result.Err, HasSubstr("no record of the write can be kept: "));
            EXPECT_THAT(result.Err, HasSubstr("; nothing was stored"));
            EXPECT_EQ(tracker.Memory(), SampleImage());
        }
    }
}

TEST_F(VormelctlTrackerTest, ReadOfAShortRangeDumpsThatRangeOnly) {
    TEmulatedTracker tracker({"--last-address", "31", "--no-pacing"}, SampleImage());
    WriteFile(Work / "config.qcf", Prefix(OtherImage(), 128)); // a longer earlier dump
    const TCommandResult read = Run({"read", tracker.Device()});
    ASSERT_EQ(read.ExitCode, 0) << read.Err;
    // Addresses 0 to 31 make 32 bytes. Writing over the earlier file without shortening it would
    // leave 128 bytes, 96 of them from the old dump.
    EXPECT_EQ(FileBytes(Work / "config.qcf"), Prefix(SampleImage(), 32));
}

TEST_F(VormelctlTrackerTest, WriteOfAFileOfAnotherLengthIsRefusedAfterTheHelloBeforeAnyStore) {
    // A last address of 127 means 128 bytes, and 31 means 32. The files are too short, far too
    // long, one byte over and one byte under, so a near miss has to be refused as well.
    const struct {
        const char* LastAddress;
        std::size_t FileSize;
    } cases[] = {{"127", 100}, {"31", 128}, {"31", 33}, {"31", 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.LastAddress) + " / " + std::to_string(c.FileSize));
        TEmulatedTracker tracker({"--no-pacing", "--last-address", c.LastAddress}, SampleImage());
        WriteFile(Work / "other.qcf", Prefix(OtherImage(), c.FileSize));
        const TCommandResult write = Run({"write", tracker.Device(), "other.qcf"});
        EXPECT_EQ(write.ExitCode, 1);
        EXPECT_THAT(write.Err, HasSubstr("other.qcf holds " + std::to_string(c.FileSize) +
                                         " bytes, but the tracker's memory has"));
        EXPECT_THAT(write.Err, HasSubstr("nothing was stored"));
        // The log holds '!' and '$' and nothing after them: the tool spoke to the tracker to learn
        // its size, then sent no store request.
        EXPECT_THAT(LoggedBytes(tracker.SettledLog(2)), ElementsAreArray({'!', '$'}));
        EXPECT_EQ(tracker.Memory(), SampleImage());
    }
}

TEST_F(VormelctlTrackerTest, WriteOfAFileOver128BytesIsRefusedBeforeThePortOpens) {
    TEmulatedTracker tracker({"--no-pacing"}, SampleImage());
    // One byte more than the largest dump. Unlike a wrong length within the limit, this can be
    // told without asking the tracker, so its log stays empty.
    WriteFile(Work / "long.qcf", TBytes(129, 0x41));
    const TCommandResult write = Run({"write", tracker.Device(), "long.qcf"});
    EXPECT_EQ(write.ExitCode, 1);
    EXPECT_THAT(write.Err, HasSubstr("long.qcf"));
    EXPECT_THAT(tracker.SettledLog(), IsEmpty());
}

TEST_F(VormelctlTrackerTest, NoTrackerAnsweringExitsWithThreeAndKeepsTheEarlierDump) {
    TEmulatedTracker tracker({"--fault", "silent"}, SampleImage());
    const TBytes earlier = Prefix(OtherImage(), 128);
    // The file plays two parts: read would replace it by default, and write is told to send it.
    WriteFile(Work / "config.qcf", earlier);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"read", tracker.Device()},
          std::vector<std::string>{"write", tracker.Device(), "config.qcf"}}) {
        SCOPED_TRACE(args[0]);
        const TCommandResult run = Run(args);
        // Exit code 3 sets a silent tracker apart from the failures that exit with 1 and the usage
        // errors that exit with 2 in the other tests.
        EXPECT_EQ(run.ExitCode, 3);
        // Takes the first line with its line end. If there is none, find gives npos, npos + 1
        // wraps to 0, and the empty string fails the comparison.
        EXPECT_EQ(run.Err.substr(0, run.Err.find('\n') + 1),
                  "vormelctl: " + tracker.Device() + ": device not connected ?!?\n");
        EXPECT_THAT(run.Out, IsEmpty());
    }
    EXPECT_EQ(FileBytes(Work / "config.qcf"), earlier);
    EXPECT_EQ(tracker.Memory(), SampleImage());
    // Neither command may leave a partly written file beside config.qcf.
    EXPECT_THAT(OtherFiles(Work.Path(), {"config.qcf"}), IsEmpty());
}

// A fault of the emulator and what a read must make of it. The options are added to
// "--last-address 31", so an address named in them has to lie between 0 and 31 for the read to
// meet it.
struct TReadFault {
    const char* Name;
    std::vector<std::string> Options;
    const char* Error; // a pattern of standard error; none: the read succeeds
};

// Joins the tracker fixture with gtest's parameter access, so each fault runs as a test of its own
// with a new fixture.
class ReadFaultTest : public VormelctlTrackerTest,
                      public ::testing::WithParamInterface<TReadFault> {};

TEST_P(ReadFaultTest, EndsInItsClearErrorOrReadsTrueAndLosesNothing) {
    std::vector<std::string> options{"--last-address", "31"};
    options.insert(options.end(), GetParam().Options.begin(), GetParam().Options.end());
    const TBytes earlier = Prefix(OtherImage(), 128);
    WriteFile(Work / "config.qcf", earlier);

    // The pace of the read must not change how a fault ends, so each one is met at both.
    for (const char* pace : {"--fast", "--paced"}) {
        SCOPED_TRACE(pace);
        TEmulatedTracker tracker(options, SampleImage()); // a fault's aftermath stays behind
        const TCommandResult read = Run({"read", pace, tracker.Device()});
        if (GetParam().Error == nullptr) {
            ASSERT_EQ(read.ExitCode, 0) << read.Err;
            EXPECT_EQ(FileBytes(Work / "config.qcf"), Prefix(SampleImage(), 32))
                << "a reply was shifted or repeated";
            // Puts the earlier dump back, so that the second pace also starts with a longer file
            // to replace.
            WriteFile(Work / "config.qcf", earlier);
        } else {
            EXPECT_EQ(read.ExitCode, 1);
            // regex_match has to cover the whole of standard error, and "." does not match a line
            // feed, so each pattern also fixes the number of lines.
            EXPECT_TRUE(std::regex_match(read.Err, std::regex(GetParam().Error))) << read.Err;
            EXPECT_EQ(FileBytes(Work / "config.qcf"), earlier) << "the earlier dump was touched";
            EXPECT_THAT(read.Out, IsEmpty());
            // This holds for the second pace too: a fault with an error makes both reads fail, and
            // neither may create the backup folder.
            EXPECT_FALSE(std::filesystem::exists(Backups())) << "a backup of a failed read";
        }
        EXPECT_THAT(OtherFiles(Work.Path(), {"config.qcf"}), IsEmpty());
    }
}

// Bytes behind the identity are seen by the quiet check after it, or, when the line brings them
// a little later than that, before the first read request: the read fails either way.
const char* const SurplusAfterTheIdentity =
    "vormelctl: /dev/.+: unexpected bytes from the tracker (after the identity|during the "
    "read)\n.*\n";

// A reply late by 300 still counts, while one late by 1500 ends in the same error as no reply at
// all, so the tool's wait lies between the two. A lost line may surface in a read or a write call,
// whichever meets it first, so that pattern takes both. gtest allows only letters, digits and
// underscores in the names the last argument returns.
INSTANTIATE_TEST_SUITE_P(
    Faults, ReadFaultTest,
    ::testing::Values(
        TReadFault{"NoIdentity",
                   {"--fault", "no-identity"},
                   "vormelctl: /dev/.+: Incomplete identity from the tracker\n"},
        TReadFault{"NoReply",
                   {"--fault", "no-reply=17"},
                   "vormelctl: /dev/.+: No reply from the tracker at address 17\n"},
        TReadFault{"ReplyTooLate",
                   {"--fault", "late-reply=17:1500"},
                   "vormelctl: /dev/.+: No reply from the tracker at address 17\n"},
        TReadFault{"ReplyLateWithinTheWait", {"--fault", "late-reply=17:300"}, nullptr},
        TReadFault{"StrayByte",
                   {"--fault", "stray-byte=5"},
                   "vormelctl: /dev/.+: unexpected bytes from the tracker during the "
                   "read\nvormelctl: Every request has exactly one reply.*\n"},
        TReadFault{"ExtraByteBeforeTheIdentity", {"--hello", "ATX"}, SurplusAfterTheIdentity},
        TReadFault{"ExtraBytesAfterTheIdentity",
                   {"--fault", "extra-after-identity=1"},
                   SurplusAfterTheIdentity},
        TReadFault{"SilentAfterTheHello",
                   {"--fault", "silent-after-hello"},
                   "vormelctl: /dev/.+: No reply from the tracker at address 0\n"},
        TReadFault{"LineLost",
                   {"--fault", "lose-line-after=20"},
                   "vormelctl: /dev/.+: (Read|Write) error \\(5\\), Input/output "
                   "error\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(VormelctlTrackerTest, LineLostDuringWriteKeepsWhatWasStoredBeforeIt) {
    TEmulatedTracker tracker({"--fault", "lose-line-after=40"}, SampleImage());
    WriteFile(Work / "wanted.qcf", Prefix(OtherImage(), 128));
    const TCommandResult write = Run({"write", tracker.Device(), "wanted.qcf"});
    EXPECT_EQ(write.ExitCode, 1);
    // The error says how far the write got and what finishes it. The tool learns of the lost
    // line only when the emulator has gone, which on a loaded machine may be a few store
    // requests after the last one it served: at least those the tracker took were sent.
    std::smatch match;
    ASSERT_TRUE(std::regex_match(
        write.Err, match,
        std::regex("vormelctl: /dev/.+: (Read|Write) error \\(5\\), Input/output error\n"
                   "vormelctl: sent store requests for addresses 0 to ([0-9]+) of 0 to 127 before "
                   "the line failed; the tracker may now hold a mix of old and new settings\n"
                   "vormelctl: To finish the write once the line is back: vormelctl write "
                   "\\S+ \\S+\\.qcf \\(or write the settings again\\)\n")))
        << write.Err;
    // match[1] is the word Read or Write, so the address is in match[2]. The 39 stores served
    // cover addresses 0 to 38, and 37 leaves one step of slack; a value below 127 shows that the
    // write was cut short.
    EXPECT_GE(std::stoi(match[2]), 37) << write.Err;
    EXPECT_LT(std::stoi(match[2]), 127) << write.Err;
    // The hello and 39 stores reached the tracker; each store before the loss is kept whole
    // and nothing after it changed.
    const TConfigImage memory = tracker.Memory();
    // Counts the bytes from address 0 on that are already new. The two images have to differ where
    // the loss falls: a byte alike in both would count as stored and could push the figure past
    // 39.
    std::size_t stored = 0;
    while (stored < TConfigImage::Size && memory.At(stored) == OtherImage().At(stored))
        ++stored;
    // Either 38 or 39 will do, as the last store served may or may not have taken effect when the
    // line went.
    EXPECT_GE(stored, 38u);
    EXPECT_LE(stored, 39u);
    for (std::size_t a = stored; a < TConfigImage::Size; ++a)
        ASSERT_EQ(memory.At(a), SampleImage().At(a)) << "address " << a;
}

TEST_F(VormelctlTrackerTest, PortErrorsAndUsageErrorsHaveTheirExitCodes) {
    struct TCase {
        std::vector<std::string> Args;
        int ExitCode;
        const char* Err; // a part of standard error
    };
    // The cases also fix the order of the checks. An empty port name is a usage error even though
    // x.qcf does not exist, and a missing file is reported before a port that cannot be opened.
    const TCase cases[] = {
        {{"read", "COM200"}, 1, "vormelctl: Invalid port number (COM200)\n"},
        {{"write", "/dev/vormel-no-such-port", "x.qcf"}, 1, "x.qcf: File not found"},
        {{"read"}, 2, "missing PORT"},
        {{"read", "COM1", "-o"}, 2, "missing value after '-o'"},
        {{"write", "COM1"}, 2, "missing FILE"},
        {{"write", "COM1", "a.qcf", "b.qcf"}, 2, "too many arguments"},
        {{"read", ""}, 2, "vormelctl: read: the port name is empty\n"},
        {{"write", "", "x.qcf"}, 2, "vormelctl: write: the port name is empty\n"},
        {{"set", "", "CallSign=N0CALL"}, 2, "vormelctl: set: the port name is empty\n"},
        {{"check", "--port", ""}, 2, "vormelctl: check: the port name is empty\n"},
        {{"write", "--discard-record", ""}, 2, "vormelctl: write: the port name is empty\n"},
        {{"write", "--discard-record", "COM1", "x.qcf"}, 2, "--discard-record takes no FILE"},
        // COM0 is named as COM10 is, not as a device in /dev.
        {{"read", "COM0"}, 1, "vormelctl: Invalid port number (COM0)\n"},
        {{"read", "COM10"}, 1, "vormelctl: Invalid port number (COM10)\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Args[0] + " with " + std::to_string(c.Args.size()) + " arguments");
        const TCommandResult run = Run(c.Args);
        EXPECT_EQ(run.ExitCode, c.ExitCode);
        EXPECT_THAT(run.Err, HasSubstr(c.Err));
    }
    // With a dump that can be read, the same port is now the fault that gets reported.
    WriteFile(Work / "ok.qcf", Prefix(SampleImage(), 128));
    const TCommandResult missing = Run({"write", "/dev/vormel-no-such-port", "ok.qcf"});
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_EQ(missing.Err.substr(0, missing.Err.find('\n') + 1),
              "vormelctl: Invalid port number (/dev/vormel-no-such-port)\n");
}

// The pace of the stores is remembered by the tracker's identity: an answer-paced write that
// verifies lets the default write go answer-paced too; one that reads back otherwise is stored
// again at the fixed pauses and remembers the tracker as needing them.
TEST_F(VormelctlTrackerTest, WriteRemembersTheStorePaceOfEachTracker) {
    const std::filesystem::path pace = Work / "data/state/vormel-config/store-pace";
    const auto known = [&] {
        std::ifstream file(pace);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    WriteFile(Work / "wanted.qcf", Prefix(OtherImage(), 32));
    {
        TEmulatedTracker healthy({"--last-address", "31"}, SampleImage());
        const TCommandResult fast = Run({"write", "--fast", healthy.Device(), "wanted.qcf"});
        ASSERT_EQ(fast.ExitCode, 0) << fast.Err;
        EXPECT_EQ(known(), "1 2 31 answer-paced\n");
    }
    // The same identity, now deaf for 40 ms after each store: the default write goes
    // answer-paced, loses stores and stores them again.
    TEmulatedTracker deaf({"--last-address", "31", "--fault", "deaf-after-store=40"},
                          SampleImage());
    const TCommandResult write = Run({"write", deaf.Device(), "wanted.qcf"});
    ASSERT_EQ(write.ExitCode, 0) << write.Err;
    EXPECT_THAT(write.Err, HasSubstr("the answer-paced stores did not all take hold"));
    EXPECT_THAT(write.Err, HasSubstr(" is stored in "));
    EXPECT_EQ(Prefix(deaf.Memory(), 32), Prefix(OtherImage(), 32));
    EXPECT_EQ(known(), "1 2 31 fixed\n");
    // From now on the default write keeps the fixed pauses, and says nothing of the pace.
    WriteFile(Work / "sample.qcf", Prefix(SampleImage(), 32));
    const TCommandResult fixed = Run({"write", deaf.Device(), "sample.qcf"});
    ASSERT_EQ(fixed.ExitCode, 0) << fixed.Err;
    EXPECT_THAT(fixed.Err, Not(HasSubstr("answer-paced")));
    EXPECT_EQ(Prefix(deaf.Memory(), 32), Prefix(SampleImage(), 32));
}

} // namespace
} // namespace vormel::test
