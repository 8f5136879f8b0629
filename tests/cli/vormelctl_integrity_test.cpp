// vormelctl against a misbehaving tracker or line, through the real port: nothing wrong is
// ever reported as success, and `set` changes only what it names.

#include "vormelctl_fixture.h"

#include "config/decode_image.h"
#include "config/encode_image.h"
#include "config/image_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <regex>

namespace vormel::test {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The addresses of the store requests the tracker received, in order.
std::vector<int> StoredAddresses(const std::vector<std::uint8_t>& received) {
    std::vector<int> addresses;
    for (std::size_t i = 0; i < received.size(); ++i) {
        // An R request is followed by one address byte, a W request by an address and a value.
        // Both are stepped over, so that an operand equal to 'R' or 'W' is not read as a request:
        // '!', 'R', 87, 'W', 5, 9 gives {5}, although 87 is the code of 'W'.
        if (received[i] == 'R')
            ++i;
        else if (received[i] == 'W' && i + 2 < received.size()) {
            // The bound above lets only a whole store through; a W at the end of the log without
            // its address and value adds nothing.
            addresses.push_back(received[i + 1]);
            i += 2;
        }
    }
    return addresses;
}

// The result differs from SampleImage() in the flags byte at most, so comparing a tracker's memory
// with it also checks that the other addresses were left alone.
TConfigImage WithFlags(std::uint8_t flags) {
    TConfigImage image = SampleImage();
    image.Set(layout::Flags, flags);
    return image;
}

TEST_F(VormelctlTrackerTest, AnExtraByteInTheHelloReplyFailsEveryVerbAndStoresNothing) {
    const TBytes earlier = Prefix(OtherImage(), 128);
    WriteFile(Work / "wanted.qcf", Prefix(OtherImage(), 128));
    const std::vector<std::vector<std::string>> commands = {{"read"},
                                                            {"read", "--paced"},
                                                            {"write", "", "wanted.qcf"},
                                                            {"set", "", "CallSign=N0CALL"},
                                                            {"check", "--port"}};
    // The command is copied, since the device path goes into it and is known only once this
    // round's tracker runs.
    for (std::vector<std::string> args : commands) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        TEmulatedTracker tracker({"--no-pacing", "--hello", "ATX"}, SampleImage());
        // A read without -o puts its dump here, so a failed one must leave these bytes as they
        // are.
        WriteFile(Work / "config.qcf", earlier);
        // A command whose second word is empty gets the device there, the others at the end:
        // "write DEVICE wanted.qcf", but "read --paced DEVICE". The size is tested first because
        // {"read"} has no second word.
        if (args.size() > 1 && args[1].empty())
            args[1] = tracker.Device();
        else
            args.push_back(tracker.Device());
        const TCommandResult run = Run(args);
        // check answers as cmp does: a port that fails is trouble, 2.
        EXPECT_EQ(run.ExitCode, args[0] == "check" ? 2 : 1);
        EXPECT_THAT(run.Err, HasSubstr("vormelctl: " + tracker.Device() +
                                       ": unexpected bytes from the tracker after the identity\n"));
        EXPECT_THAT(run.Out, IsEmpty());
        EXPECT_EQ(tracker.Memory(), SampleImage());
        // The memory alone would not show a store of the value an address already held; the
        // request log does.
        EXPECT_THAT(StoredAddresses(LoggedBytes(tracker.SettledLog())), IsEmpty());
        EXPECT_EQ(FileBytes(Work / "config.qcf"), earlier);
        EXPECT_FALSE(std::filesystem::exists(Backups()));
    }
}

TEST_F(VormelctlTrackerTest, SurplusBytesOnTheLineNeverGiveAWrongDump) {
    // A working tracker on a line that adds a byte now and then: each read ends in its error
    // at either pace, and the earlier dump stays. A seed gives its surplus bytes at the same
    // answers each time; seed 2 gives the first to the identity, which the line may bring
    // after the quiet check that follows it.
    const struct {
        const char* Seed;
        const char* Error; // a pattern of standard error's first line
    } seeds[] = {
        {"1", "unexpected bytes from the tracker during the read"},
        {"2", "unexpected bytes from the tracker (after the identity|during the read)"},
        {"3", "unexpected bytes from the tracker during the read"},
    };
    const TBytes earlier = Prefix(OtherImage(), 32);
    for (const char* pace : {"--fast", "--paced"}) {
        for (const auto& seed : seeds) {
            SCOPED_TRACE(std::string(pace) + " seed " + seed.Seed);
            TEmulatedTracker tracker(
                {"--last-address", "31", "--fault", std::string("surplus=") + seed.Seed},
                SampleImage());
            WriteFile(Work / "config.qcf", earlier);
            const TCommandResult read = Run({"read", pace, tracker.Device()});
            EXPECT_EQ(read.ExitCode, 1) << read.Err;
            EXPECT_TRUE(std::regex_search(
                read.Err, std::regex(std::string("^vormelctl: /dev/.+: ") + seed.Error + "\n")))
                << read.Err;
            EXPECT_EQ(FileBytes(Work / "config.qcf"), earlier);
        }
    }
}

TEST_F(VormelctlTrackerTest, ReadsThatNeverAgreeFailNamingTheAddresses) {
    const TBytes earlier = Prefix(OtherImage(), 32);
    WriteFile(Work / "config.qcf", earlier);
    // Two unsteady addresses, so that an error which stops at the first one does not pass.
    TEmulatedTracker tracker(
        {"--no-pacing", "--last-address", "31", "--fault", "unsteady=9", "--fault", "unsteady=20"},
        SampleImage());
    const TCommandResult read = Run({"read", tracker.Device()});
    EXPECT_EQ(read.ExitCode, 1);
    EXPECT_THAT(read.Err, HasSubstr("vormelctl: " + tracker.Device() +
                                    ": reads of the tracker do not agree at addresses 9, 20\n"));
    EXPECT_THAT(read.Out, IsEmpty());
    EXPECT_EQ(FileBytes(Work / "config.qcf"), earlier);
    EXPECT_FALSE(std::filesystem::exists(Backups()));
}

TEST_F(VormelctlTrackerTest, AWriteToATrackerThatFallsSilentAfterTheHelloIsNoSuccess) {
    TEmulatedTracker tracker(
        {"--no-pacing", "--last-address", "15", "--fault", "silent-after-hello"}, SampleImage());
    WriteFile(Work / "wanted.qcf", Prefix(OtherImage(), 16));
    const TCommandResult write = Run({"write", tracker.Device(), "wanted.qcf"});
    // The stores went out; only the read-back's hello was not answered.
    EXPECT_EQ(write.ExitCode, 1);
    EXPECT_THAT(write.Err,
                HasSubstr("stored 0 to 15; the read-back failed: No reply from the tracker"));
}

// The flag rules themselves are a table in the configuration tests; here one edit that keeps
// the other bits and one that finds the flag reading as wanted, through the real port.
TEST_F(VormelctlTrackerTest, SetChangesOnlyTheNamedFlagsBitsAndStoresOnlyThatByte) {
    // In the first case 0x08 becomes 0x09: bit 0 is set and bit 3 stays. In the second, Altitude
    // already reads yes at 0x08, so the byte must not be stored at all.
    const struct {
        std::uint8_t Before;
        const char* Assignment;
        std::uint8_t After;
        const char* Out;
    } cases[] = {
        {0x08, "CseSpd=yes", 0x09, "CseSpd: no -> yes\n"},
        {0x08, "Altitude=yes", 0x08, "nothing changed: the tracker holds these values already\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Before) + " " + c.Assignment);
        TEmulatedTracker tracker({"--no-pacing"}, WithFlags(c.Before));
        const TCommandResult set = Run({"set", tracker.Device(), c.Assignment});
        ASSERT_EQ(set.ExitCode, 0) << set.Err;
        EXPECT_EQ(set.Out, c.Out);
        EXPECT_EQ(tracker.Memory(), WithFlags(c.After));
        // Equal memory cannot tell a skipped store from one that rewrote the same value, so the
        // log is checked as well.
        const std::vector<int> stored = StoredAddresses(LoggedBytes(tracker.SettledLog()));
        if (c.Before == c.After)
            EXPECT_THAT(stored, IsEmpty());
        else
            EXPECT_THAT(stored, ElementsAreArray({int(layout::Flags)}));
    }
}

TEST_F(VormelctlTrackerTest, SetStoresOnlyTheBytesThatChangeThenVerifies) {
    TEmulatedTracker tracker({"--no-pacing"}, SampleImage());
    const TConfigFields before = DecodeImage(SampleImage());
    TConfigFields wanted = before;
    wanted.CallSign = "N0CALL-5";
    const TConfigImage encoded = EncodeImage(wanted);
    std::vector<int> changing;
    // The addresses where the new call sign alters the image, in ascending order. Characters
    // shared by the old and new call signs are left out, and a store of one of them would fail the
    // comparison below.
    for (int a = 7; a <= 13; ++a)
        if (encoded.At(std::size_t(a)) != SampleImage().At(std::size_t(a)))
            changing.push_back(a);

    const TCommandResult set = Run({"set", tracker.Device(), "CallSign=N0CALL-5"});
    ASSERT_EQ(set.ExitCode, 0) << set.Err;
    EXPECT_EQ(set.Out, "CallSign: " + before.CallSign + " -> N0CALL-5\n");
    // Comparing whole vectors checks the order of the stores too, and that none was sent twice or
    // outside addresses 7 to 13.
    EXPECT_EQ(StoredAddresses(LoggedBytes(tracker.SettledLog())), changing);
    EXPECT_EQ(DecodeImage(tracker.Memory()).CallSign, "N0CALL-5");

    // A tracker that ignores the store: the read-back shows it, with the command to retry.
    TEmulatedTracker deaf({"--no-pacing", "--fault", "ignore-store=all"}, SampleImage());
    const TCommandResult ignored = Run({"set", deaf.Device(), "CallSign=N0CALL-5"});
    EXPECT_EQ(ignored.ExitCode, 1);
    EXPECT_THAT(ignored.Err, HasSubstr("CallSign: stored N0CALL-5, tracker holds "));
    EXPECT_THAT(ignored.Err, HasSubstr("to store it again: vormelctl set " + deaf.Device() +
                                       " CallSign=N0CALL-5\n"));
    EXPECT_THAT(ignored.Out, IsEmpty());
}

TEST_F(VormelctlTrackerTest, SetRefusesAMemberBeyondTheTrackersRangeBeforeStoring) {
    TEmulatedTracker tracker({"--no-pacing", "--last-address", "31"}, SampleImage());
    // One refused member stops the whole command. The error names BeaconText alone, which starts
    // at 32, one past the last address, yet SymbolCode must not be stored either.
    const TCommandResult set = Run({"set", tracker.Device(), "SymbolCode=>", "BeaconText=hi"});
    EXPECT_EQ(set.ExitCode, 1);
    EXPECT_THAT(set.Err, HasSubstr("BeaconText is stored at addresses 32 to 71, beyond the "
                                   "tracker's memory (addresses 0 to 31); nothing was stored"));
    EXPECT_THAT(set.Out, IsEmpty());
    EXPECT_THAT(StoredAddresses(LoggedBytes(tracker.SettledLog())), IsEmpty());
    EXPECT_EQ(tracker.Memory(), SampleImage());
}

// The command to store it again is the one that ran with what it was allowed: without
// --no-record or --lenient it would be refused where the first one was not.
TEST_F(VormelctlTrackerTest, TheCommandToStoreAgainKeepsWhatTheCommandWasAllowed) {
    WriteFile(Work / "wanted.qcf", Prefix(OtherImage(), 32));
    struct TCase {
        std::vector<std::string> Args;
        std::string Again; // PORT for the device
    };
    const TCase cases[] = {
        {{"write", "--no-record", "PORT", "wanted.qcf"},
         "vormelctl write --no-record PORT wanted.qcf"},
        {{"set", "--no-record", "PORT", "CallSign=N0CALL-5"},
         "vormelctl set --no-record PORT CallSign=N0CALL-5"},
        {{"set", "--lenient", "--no-record", "PORT", "BeaconInterval=1000"},
         "vormelctl set --lenient --no-record PORT BeaconInterval=1000"},
        {{"set", "--lenient", "PORT", "BeaconInterval=1000"},
         "vormelctl set --lenient PORT BeaconInterval=1000"},
    };
    for (const TCase& row : cases) {
        TEmulatedTracker deaf(
            {"--no-pacing", "--last-address", "31", "--fault", "ignore-store=all"}, SampleImage());
        std::vector<std::string> args = row.Args;
        std::replace(args.begin(), args.end(), std::string("PORT"), deaf.Device());
        std::string again = row.Again;
        again.replace(again.find("PORT"), 4, deaf.Device());
        SCOPED_TRACE(again);
        const TCommandResult run = Run(args);
        EXPECT_EQ(run.ExitCode, 1) << run.Err;
        EXPECT_THAT(run.Err, HasSubstr("to store it again: " + again + "\n"));
    }
}

// write --paced reads back at the fixed pause of 50 ms after each request too. Each request
// goes out after the reply to the one before, and at least 50 ms after it: from the first
// request of the read-back to the last, at least (n - 2) * 50 ms pass, however loaded the
// machine (reply-paced against this tracker, which answers at once, they take a few ms each).
TEST_F(VormelctlTrackerTest, PacedWriteReadsBackAtTheFixedPause) {
    WriteFile(Work / "wanted.qcf", Prefix(OtherImage(), 16));
    TEmulatedTracker tracker({"--no-pacing", "--last-address", "15"}, SampleImage());
    const TCommandResult write = Run({"write", "--paced", tracker.Device(), "wanted.qcf"});
    ASSERT_EQ(write.ExitCode, 0) << write.Err;

    const std::vector<TLogRecord> log = tracker.SettledLog(1 + 16 * 3 + 2 * 16 * 2 + 1);
    std::size_t at = 0;
    ASSERT_EQ(log.at(at++).Byte, '!');
    while (at < log.size() && log[at].Byte == 'W')
        at += 3;
    std::vector<std::chrono::steady_clock::time_point> requests;
    for (; at + 1 < log.size() && log[at].Byte == 'R'; at += 2)
        requests.push_back(log[at].Time);
    ASSERT_GE(requests.size(), std::size_t(2 * 16)) << "two agreeing reads of 16 addresses";
    EXPECT_GE(requests.back() - requests.front(),
              (requests.size() - 2) * std::chrono::milliseconds(50));
}

} // namespace
} // namespace vormel::test
