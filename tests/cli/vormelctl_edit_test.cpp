// vormelctl set, the verifying write, check --port, the two paces of a read and the backups of
// a Read, as a user runs them against the tracker emulator.

#include "vormelctl_fixture.h"

#include "config/decode_image.h"
#include "config/encode_image.h"
#include "tests/support/emulator_log.h"
#include "tests/support/sample_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vormel::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// A tracker's memory as found in the field: bytes the window's encoder would never write
// (bit 0 set in the call sign, a Tx-delay step whole milliseconds cannot hold, flags 7, text
// after the beacon text's end, a pathing rate of 9), so that a change of one member that
// re-encoded everything would show.
TConfigImage FieldMemory() {
    TConfigFields fields = SampleSettings();
    fields.Path = "WIDE1-1";
    fields.BeaconText = "on the road";
    fields.TxDelay = "100";
    fields.PathingRate = "3";
    fields.FastBeaconRate = "90";
    fields.GpsConfig = "";
    fields.CseSpd = false;
    TConfigImage image = EncodeImage(fields);
    image.Set(8, image.At(8) | 1);
    image.Set(29, 3);
    image.Set(27, 7);
    image.Set(21, 9);
    image.Set(50, 'z');
    return image;
}

// A settings text as show prints it, read back by set --from: only what differs is stored,
// the arguments come after the text, and an emptied value shows as "".
TEST_F(VormelctlTrackerTest, SetFromASettingsTextStoresOnlyWhatDiffers) {
    const TConfigImage before = EncodeImage(SampleSettings());
    WriteFile(Work / "tracker.qcf", Prefix(before, 128));
    std::string text = Run({"show", "tracker.qcf"}).Out;
    ASSERT_THAT(text, HasSubstr("CallSign=DL1ABC-9\n"));
    ASSERT_THAT(text, HasSubstr("BeaconText=Vormel on the road\n"));
    text.replace(text.find("CallSign=DL1ABC-9"), 17, "callsign=dl1abc-7");
    text.replace(text.find("BeaconText=Vormel on the road"), 29, "BeaconText=");
    WriteFile(Work / "club.txt", "# the club's settings\n\n" + text);

    for (const bool viaInput : {false, true}) {
        SCOPED_TRACE(viaInput ? "standard input" : "file");
        TEmulatedTracker tracker({"--no-pacing"}, before);
        TRunOptions options;
        options.WorkingDirectory = Work.Path().string();
        if (viaInput)
            options.InputFile = (Work / "club.txt").string();
        const TCommandResult set = RunCommandWith(
            VORMELCTL_PATH,
            {"set", tracker.Device(), "--from", viaInput ? "-" : "club.txt", "FastBeaconRate=90"},
            options);
        ASSERT_EQ(set.ExitCode, 0) << set.Err;
        EXPECT_EQ(set.Out, "CallSign: DL1ABC-9 -> DL1ABC-7\nBeaconText: Vormel on the road -> "
                           "\"\"\nFastBeaconRate: 60 -> 90\n");
        TConfigFields wanted = SampleSettings();
        wanted.CallSign = "DL1ABC-7";
        wanted.BeaconText = "";
        wanted.FastBeaconRate = "90";
        EXPECT_EQ(tracker.Memory(), EncodeImage(wanted));
    }
    // A tracker of 48 addresses shows the settings above them as empty or 0 (the beacon text
    // cut at address 47); a text of its settings with one change stores that change alone, and
    // a byte the encoder would never write (bit 0 of a call-sign character) stays.
    TConfigImage odd = before;
    odd.Set(8, odd.At(8) | 1);
    TEmulatedTracker small({"--no-pacing", "--last-address", "47"}, odd);
    ASSERT_EQ(Run({"read", small.Device(), "-o", "small.qcf"}).ExitCode, 0);
    std::string smallText = Run({"show", "small.qcf"}).Out;
    smallText.replace(smallText.find("BeaconInterval=10"), 17, "BeaconInterval=15");
    WriteFile(Work / "small.txt", smallText);
    const TCommandResult changed = Run({"set", small.Device(), "--from", "small.txt"});
    ASSERT_EQ(changed.ExitCode, 0) << changed.Err;
    EXPECT_EQ(changed.Out, "BeaconInterval: 10 -> 15\n");
    TConfigImage expected = odd;
    expected.Set(28, 15);
    EXPECT_EQ(Prefix(small.Memory(), 48), Prefix(expected, 48));

    // A text that holds nothing to set stores nothing.
    TEmulatedTracker tracker({"--no-pacing"}, before);
    WriteFile(Work / "empty.txt", "# nothing\n");
    const TCommandResult empty = Run({"set", tracker.Device(), "--from", "empty.txt"});
    EXPECT_EQ(empty.ExitCode, 1);
    EXPECT_THAT(empty.Err, HasSubstr("empty.txt: holds no settings; nothing to set"));
    EXPECT_EQ(Run({"set", tracker.Device()}).ExitCode, 2) << "nothing to set";
    EXPECT_EQ(tracker.Memory(), before);
}

TEST_F(VormelctlTrackerTest, SetChangesExactlyTheNamedMembersAndVerifies) {
    const TConfigImage before = FieldMemory();
    TEmulatedTracker tracker({"--no-pacing"}, before);
    const TCommandResult set = Run(
        {"set", tracker.Device(), "BeaconInterval=20", "BeaconText=QRV 145.500", "Path=WIDE2-2"});
    ASSERT_EQ(set.ExitCode, 0) << set.Err;
    EXPECT_EQ(set.Out, "Path: WIDE1-1 -> WIDE2-2\nBeaconText: on the road -> QRV 145.500\n"
                       "BeaconInterval: 10 -> 20\n");

    const TConfigImage after = tracker.Memory();
    const TConfigImage encoded = [&] {
        TConfigFields f = DecodeImage(before);
        f.BeaconInterval = "20";
        f.BeaconText = "QRV 145.500";
        f.Path = "WIDE2-2";
        return EncodeImage(f);
    }();
    for (std::size_t a = 0; a < TConfigImage::Size; ++a) {
        const bool named = a == 28 || (a >= 32 && a < 72) || (a >= 14 && a <= 20);
        ASSERT_EQ(after.At(a), named ? encoded.At(a) : before.At(a)) << "address " << a;
    }
    // The Read before the change left its dump and a backup, as a plain read does.
    EXPECT_EQ(FileBytes(Work / "config.qcf"), Prefix(before, 128));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Backups()), {}), 1);
}

// The requests of a log, one word each: "!", "$", "R5", "W28".
std::vector<std::string> Requests(const TBytes& bytes) {
    std::vector<std::string> requests;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::uint8_t byte = bytes[i];
        const std::size_t length = byte == 'R' ? 2 : byte == 'W' ? 3 : 1;
        requests.push_back(
            length == 1 ? std::string(1, char(byte))
                        : char(byte) + std::to_string(i + 1 < bytes.size() ? bytes[i + 1] : 999));
        i += length;
    }
    return requests;
}

TEST_F(VormelctlTrackerTest, SetIsOneExchangeThatReadsTheStoredAddressesBackBothWays) {
    const TConfigImage before = FieldMemory();
    TEmulatedTracker tracker({"--no-pacing"}, before);
    const TCommandResult set =
        Run({"set", tracker.Device(), "BeaconInterval=20", "FastBeaconRate=60"});
    ASSERT_EQ(set.ExitCode, 0) << set.Err;
    EXPECT_THAT(set.Out, HasSubstr("BeaconInterval: 10 -> 20\n"));
    EXPECT_THAT(set.Out, HasSubstr("FastBeaconRate: 90 -> 60\n"));

    // One hello; the confirmed read (each way round), the two stores, the two of them read
    // twice (each way round), the end byte.
    std::vector<std::string> expected{"!"};
    for (int a = 0; a <= 127; ++a)
        expected.push_back("R" + std::to_string(a));
    for (int a = 127; a >= 0; --a)
        expected.push_back("R" + std::to_string(a));
    const std::string first = "23", second = "28";
    const std::vector<std::string> tail{"W" + first,  "W" + second, "R" + first, "R" + second,
                                        "R" + second, "R" + first,  "$"};
    expected.insert(expected.end(), tail.begin(), tail.end());
    const TConfigImage after = tracker.Memory();
    std::vector<std::string> changedAddresses;
    for (std::size_t a = 0; a < TConfigImage::Size; ++a)
        if (after.At(a) != before.At(a))
            changedAddresses.push_back(std::to_string(a));
    ASSERT_EQ(changedAddresses, (std::vector<std::string>{first, second}))
        << "the two settings are at 23 and 28";
    EXPECT_EQ(Requests(LoggedBytes(tracker.SettledLog(expected.size()))), expected);
}

// A tracker that stores for 40 ms after it answers, deaf meanwhile, loses answer-paced stores:
// set --fast stores what reads back otherwise again at the fixed pauses, in the same command,
// and remembers the tracker as needing them; the next set --fast keeps the fixed pauses.
TEST_F(VormelctlTrackerTest, SetFastOnATrackerDeafWhileStoringStoresAgainAtTheFixedPauses) {
    const TConfigImage before = FieldMemory();
    TEmulatedTracker tracker({"--last-address", "71", "--fault", "deaf-after-store=40"}, before);
    const TCommandResult set = Run({"set", "--fast", tracker.Device(), "BeaconText=QRV 145.500"});
    ASSERT_EQ(set.ExitCode, 0) << set.Err;
    EXPECT_THAT(set.Err, HasSubstr(": the answer-paced stores did not all take hold (addresses "));
    EXPECT_THAT(set.Err, HasSubstr("stored them again at the fixed pauses; the tracker (identity "
                                   "1 2 71) is remembered as needing the fixed pauses\n"));
    EXPECT_EQ(set.Out, "BeaconText: on the road -> QRV 145.500\n");
    TConfigFields wanted = DecodeImage(before);
    wanted.BeaconText = "QRV 145.500";
    EXPECT_EQ(DecodeImage(tracker.Memory()), wanted);

    const TCommandResult again = Run({"set", "--fast", tracker.Device(), "BeaconText=QRT"});
    ASSERT_EQ(again.ExitCode, 0) << again.Err;
    EXPECT_THAT(again.Err, HasSubstr(": stores at the fixed pauses: the tracker (identity 1 2 71) "
                                     "is known to need them ("));
    EXPECT_THAT(again.Err, Not(HasSubstr("did not all take hold")));
}

// A set keeps its record as a write does: one that cannot is refused after the confirmed read,
// before any store; --no-record stores all the same and leaves no record.
TEST_F(VormelctlTrackerTest, ASetThatCannotKeepItsRecordStoresNothingUnlessAskedTo) {
    const TConfigImage before = FieldMemory();
    TEmulatedTracker tracker({"--no-pacing"}, before);
    const std::filesystem::path state = Work / "data/state/vormel-config";
    std::filesystem::create_directories(state);
    std::filesystem::permissions(state, std::filesystem::perms::all); // writable by others

    const TCommandResult refused = Run({"set", tracker.Device(), "BeaconInterval=20"});
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_THAT(refused.Err, HasSubstr(": no record of the write can be kept: "));
    EXPECT_THAT(refused.Err, HasSubstr("nothing was stored\n"));
    EXPECT_THAT(refused.Err, HasSubstr("set --no-record"));
    EXPECT_EQ(refused.Out, "");
    tracker.SettledLog(); // a store sent in error has reached the memory by now
    EXPECT_EQ(tracker.Memory(), before);

    const TCommandResult stored =
        Run({"set", "--no-record", tracker.Device(), "BeaconInterval=20"});
    ASSERT_EQ(stored.ExitCode, 0) << stored.Err;
    EXPECT_EQ(stored.Out, "BeaconInterval: 10 -> 20\n");
    tracker.SettledLog();
    EXPECT_EQ(DecodeImage(tracker.Memory()).BeaconInterval, "20");
    for (const auto& entry : std::filesystem::directory_iterator(state))
        EXPECT_NE(entry.path().extension(), ".record") << entry.path();
}

TEST_F(VormelctlTrackerTest, SetRefusesABadValueBeforeThePortIsOpened) {
    TEmulatedTracker tracker({"--no-pacing"}, FieldMemory());
    const struct {
        std::vector<std::string> Args;
        int ExitCode;
        const char* Message;
    } cases[] = {
        {{"set", tracker.Device(), "LowSpeed=fast"}, 1, "'fast' is not a valid integer value"},
        {{"set", tracker.Device(), "CallSign=DL1ABC-1X"}, 1, "'1X' is not a valid integer value"},
        {{"set", tracker.Device(), "BeaconInterval=1000"},
         1,
         "vormelctl: BeaconInterval=1000: the tracker holds 0 to 255"},
        {{"set", tracker.Device(), "CallSign=\u00C4\u00D6"}, 1, "would be stored as \"DV\""},
        {{"set", tracker.Device(), "Colour=red"}, 2, "unknown setting 'Colour'"},
        {{"set", tracker.Device()}, 2, "nothing to set"},
    };
    for (const auto& c : cases) {
        const TCommandResult set = Run(c.Args);
        EXPECT_EQ(set.ExitCode, c.ExitCode) << c.Message;
        EXPECT_THAT(set.Err, HasSubstr(c.Message));
    }
    EXPECT_THAT(LoggedBytes(tracker.SettledLog()), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(Work / "config.qcf"));
}

TEST_F(VormelctlTrackerTest, LenientSetStoresAsTheWindowDoesAndSaysSo) {
    TEmulatedTracker tracker({"--no-pacing"}, FieldMemory());
    const TCommandResult set =
        Run({"set", "--lenient", tracker.Device(), "BeaconInterval=1000", "FastBeaconRate=120"});
    ASSERT_EQ(set.ExitCode, 0) << set.Err;
    EXPECT_THAT(set.Err, HasSubstr("vormelctl: warning: BeaconInterval=1000 stored as 255; "));
    EXPECT_THAT(set.Err, Not(HasSubstr("FastBeaconRate")));
    EXPECT_EQ(tracker.Memory().At(28), 255);
    EXPECT_EQ(tracker.Memory().At(23), 120);
}

TEST_F(VormelctlTrackerTest, WriteVerifiesAndCatchesATrackerThatIgnoresStores) {
    // A short range keeps the paced writes quick.
    WriteFile(Work / "wanted.qcf", Prefix(OtherImage(), 48));
    char line40[64];
    std::snprintf(line40, sizeof line40, "address 40: sent 0x%02X, read 0x%02X\n",
                  OtherImage().At(40), SampleImage().At(40));
    for (const char* fault : {"ignore-store=40", "ignore-store=all"}) {
        SCOPED_TRACE(fault);
        TEmulatedTracker tracker({"--no-pacing", "--last-address", "47", "--fault", fault},
                                 SampleImage());
        const TCommandResult unchecked =
            Run({"write", "--no-verify", tracker.Device(), "wanted.qcf"});
        EXPECT_EQ(unchecked.ExitCode, 0) << "with --no-verify nothing is read back";

        for (const char* verify : {"--verify", ""}) {
            std::vector<std::string> args{"write", tracker.Device(), "wanted.qcf"};
            if (*verify)
                args.insert(args.begin() + 1, verify);
            const TCommandResult verified = Run(args);
            EXPECT_EQ(verified.ExitCode, 1);
            EXPECT_THAT(verified.Err, HasSubstr("the tracker does not hold what was stored"));
            EXPECT_THAT(verified.Err, HasSubstr(line40));
            EXPECT_THAT(verified.Err, HasSubstr("\nvormelctl: BeaconText: stored "));
            EXPECT_THAT(verified.Err, HasSubstr("to store it again: vormelctl write " +
                                                tracker.Device() + " wanted.qcf\n"));
        }
    }

    // The failed writes keep their record, of a device name the next emulator may reuse.
    std::filesystem::remove_all(Work / "data/state");
    TEmulatedTracker faithful({"--no-pacing", "--last-address", "47"}, SampleImage());
    const TCommandResult good = Run({"write", faithful.Device(), "wanted.qcf"});
    EXPECT_EQ(good.ExitCode, 0) << good.Err;
    EXPECT_THAT(good.Err, HasSubstr("vormelctl: wanted.qcf is stored in " + faithful.Device() +
                                    " and read back alike; its backup is "));
    EXPECT_EQ(Prefix(faithful.Memory(), 48), Prefix(OtherImage(), 48));
}

TEST_F(VormelctlTrackerTest, CheckReadsTheTrackerWhenGivenAPort) {
    TConfigImage memory = FieldMemory(); // pathing rate 9 and flags 7 read from a tracker
    TEmulatedTracker tracker({"--no-pacing"}, memory);
    const TCommandResult check = Run({"check", "--port", tracker.Device()});
    EXPECT_EQ(check.ExitCode, 1);
    EXPECT_THAT(check.Out, HasSubstr("\nPathingRate '9': "));
    EXPECT_THAT(check.Out, HasSubstr("\nFlags '7': "));

    TEmulatedTracker silent({"--no-pacing", "--fault", "silent"}, memory);
    const TCommandResult none = Run({"check", "--port", silent.Device()});
    EXPECT_EQ(none.ExitCode, 3);
    EXPECT_THAT(none.Err, HasSubstr("device not connected ?!?"));
}

TEST_F(VormelctlTrackerTest, FastReadGivesTheSameImageAsThePacedOne) {
    // Paced like the real line; a quarter of the memory, which a paced read takes 3 s for.
    TEmulatedTracker tracker({"--last-address", "31"}, FieldMemory());
    const TCommandResult paced = Run({"read", "--paced", tracker.Device(), "-o", "paced.qcf"});
    const TCommandResult fast = Run({"read", tracker.Device(), "-o", "fast.qcf"});
    ASSERT_EQ(paced.ExitCode, 0) << paced.Err;
    ASSERT_EQ(fast.ExitCode, 0) << fast.Err;
    EXPECT_EQ(FileBytes(Work / "fast.qcf"), Prefix(FieldMemory(), 32));
    EXPECT_EQ(FileBytes(Work / "fast.qcf"), FileBytes(Work / "paced.qcf"));
    EXPECT_EQ(fast.Out, paced.Out);
}

TEST_F(VormelctlTrackerTest, EveryReadKeepsABackupAndAFailedBackupFailsNothing) {
    TEmulatedTracker tracker({"--no-pacing"}, FieldMemory());
    ASSERT_EQ(Run({"read", tracker.Device()}).ExitCode, 0);
    ASSERT_EQ(Run({"read", tracker.Device()}).ExitCode, 0);
    const TCommandResult listed = Run({"backups"});
    ASSERT_EQ(listed.ExitCode, 0);
    // The second Read gave the bytes of the first: its backup holds them already.
    EXPECT_EQ(std::count(listed.Out.begin(), listed.Out.end(), '\n'), 1) << listed.Out;
    EXPECT_THAT(listed.Out, HasSubstr("-DL1ABC-9@"));
    for (const auto& entry : std::filesystem::directory_iterator(Backups()))
        EXPECT_EQ(FileBytes(entry.path()), Prefix(FieldMemory(), 128));

    // A file where the backup folder should be: the Read still succeeds and says why.
    std::filesystem::remove_all(Work / "data");
    WriteFile(Work / "data", {'x'});
    const TCommandResult read = Run({"read", tracker.Device()});
    EXPECT_EQ(read.ExitCode, 0);
    EXPECT_THAT(read.Err, HasSubstr("no backup of the Read kept"));
    EXPECT_EQ(FileBytes(Work / "config.qcf"), Prefix(FieldMemory(), 128));
}

} // namespace
} // namespace vormel::test
