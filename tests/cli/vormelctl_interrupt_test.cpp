// vormelctl ended in the middle of a write, as a user ends it: Ctrl-C (SIGINT), a closed
// terminal (SIGHUP), SIGTERM, and SIGKILL, against the tracker emulator at the line's pace.

#include "tracker_script.h"
#include "vormelctl_fixture.h"

#include "store/interrupted_write.h"
#include "tests/support/write_aftermath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <regex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace vormel::test {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;

// Stores that must have reached the tracker before the signal is sent: the write is then
// well under way, and far from its end (128 stores take 8 s).
constexpr std::size_t StoresBeforeSignal = 10;
// Generous for a loaded machine under ASan; nothing waits this long when all is well.
constexpr auto Patience = 60s;

// vormelctl running in the background, its output in files, its stop signals at their
// defaults whatever the test runner set, in a process group of its own.
class TBackgroundCommand {
  public:
    TBackgroundCommand(const std::vector<std::string>& args, const std::filesystem::path& folder)
        : ErrPath_(folder / "background.err") {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, (folder / "background.out").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, ErrPath_.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes, &signals);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&signals, signal);
        posix_spawnattr_setsigdefault(&attributes, &signals);
        // A process group of its own: the tests stop it (SIGSTOP), and a stopped member of the
        // test runner's group gets the whole group a SIGHUP and SIGCONT from the kernel once
        // that group is orphaned (the runner started in the background by a shell that has
        // gone). That SIGHUP stopped this command, and the emulators beside it, in the middle
        // of a test. Alone in its group, with its parent outside it, it is never orphaned.
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                                  POSIX_SPAWN_SETPGROUP);

        std::vector<std::string> words{VORMELCTL_PATH};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        const int spawned =
            ::posix_spawn(&Pid_, VORMELCTL_PATH, &actions, &attributes, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        if (spawned != 0)
            throw std::runtime_error("cannot start vormelctl");
    }
    ~TBackgroundCommand() {
        if (!Status_) {
            ::kill(Pid_, SIGKILL);
            ::waitpid(Pid_, nullptr, 0);
        }
    }

    void Signal(int signal) const { ::kill(Pid_, signal); }

    // The exit code, 128 + the signal that killed it, or none if it runs on after `limit`.
    std::optional<int> Wait(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!Status_) {
            int status = 0;
            const pid_t reaped = ::waitpid(Pid_, &status, WNOHANG);
            if (reaped == Pid_)
                Status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            else if (std::chrono::steady_clock::now() >= end)
                return std::nullopt;
            else
                std::this_thread::sleep_for(5ms);
        }
        return Status_;
    }

    std::string Err() const { return FileText(ErrPath_); }

  private:
    static std::string FileText(const std::filesystem::path& path) {
        const TBytes bytes = FileBytes(path);
        return std::string(bytes.begin(), bytes.end());
    }

    pid_t Pid_ = -1;
    std::optional<int> Status_;
    std::filesystem::path ErrPath_;
};

class VormelctlInterruptTest : public VormelctlTrackerTest {
  protected:
    // Starts `vormelctl write` of OtherImage() and waits until StoresBeforeSignal stores have
    // reached the tracker.
    std::unique_ptr<TBackgroundCommand> WriteUnderWay(TEmulatedTracker& tracker) {
        WriteFile(Work / "wanted.qcf", Prefix(OtherImage(), 128));
        const std::size_t earlier = tracker.SettledLog().size(); // of earlier commands
        auto write = std::make_unique<TBackgroundCommand>(
            std::vector<std::string>{"write", tracker.Device(), "wanted.qcf"}, Work.Path());
        const std::size_t count = earlier + 1 + 3 * StoresBeforeSignal;
        const auto log = tracker.Log(count, Patience);
        EXPECT_GE(log.size(), count) << write->Err();
        return write;
    }

    // What vormelctl prints about a record of an unfinished write to `device`.
    static std::string NoticeFor(const std::string& device) {
        return "vormelctl: An earlier write to " + device + " did not end";
    }
};

// The bytes of a write that stored 0..last and then sent its end byte.
TBytes StoresThenEnd(const TConfigImage& image, int last) {
    TBytes bytes{'!'};
    for (int a = 0; a <= last; ++a)
        bytes.insert(bytes.end(), {'W', std::uint8_t(a), image.At(std::size_t(a))});
    bytes.push_back('$');
    return bytes;
}

class InterruptSignalTest : public VormelctlInterruptTest,
                            public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Signals, InterruptSignalTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST_P(InterruptSignalTest, WriteEndsAfterAWholeStoreWithTheEndByteAndSaysHowFarItGot) {
    const int signal = GetParam();
    TEmulatedTracker tracker({}, SampleImage());
    const auto write = WriteUnderWay(tracker);
    write->Signal(signal);
    ASSERT_EQ(write->Wait(Patience), 128 + signal) << write->Err();

    const std::string err = write->Err();
    std::smatch match;
    ASSERT_TRUE(std::regex_search(
        err, match,
        std::regex(
            "vormelctl: \\S+: Write interrupted: stored addresses 0 to ([0-9]+) of 0 to 127; "
            "the tracker now holds a mix of old and new settings\n"
            "vormelctl: To finish the write: vormelctl write (\\S+) (\\S+) \\(or write the "
            "settings "
            "again\\)\n")))
        << err;
    const int last = std::stoi(match[1]);
    EXPECT_GE(last, int(StoresBeforeSignal) - 1);
    EXPECT_LT(last, 127);
    EXPECT_EQ(match[2], tracker.Device());
    const std::string record = match[3];

    // Whole store requests, the end byte, and nothing more.
    const TBytes expected = StoresThenEnd(OtherImage(), last);
    tracker.Log(expected.size(), Patience);
    EXPECT_EQ(LoggedBytes(tracker.SettledLog()), expected);
    const TConfigImage memory = tracker.Memory();
    for (std::size_t a = 0; a < TConfigImage::Size; ++a)
        ASSERT_EQ(memory.At(a), (int(a) <= last ? OtherImage() : SampleImage()).At(a)) << a;

    // The record holds the image being written; the next command on the port says so, and
    // the command it names finishes the write and clears the record.
    EXPECT_EQ(FileBytes(record), Prefix(OtherImage(), 128));
    std::this_thread::sleep_until(tracker.SettledLog().back().Time + LateAnswerSettle);
    const TCommandResult read = Run({"read", "--fast", tracker.Device(), "-o", "after.qcf"});
    EXPECT_EQ(read.ExitCode, 0) << read.Err;
    EXPECT_THAT(read.Err, HasSubstr(NoticeFor(tracker.Device())));
    EXPECT_THAT(read.Err,
                HasSubstr("To finish it: vormelctl write " + tracker.Device() + " " + record));
    const TCommandResult finish = Run({"write", tracker.Device(), record});
    ASSERT_EQ(finish.ExitCode, 0) << finish.Err;
    EXPECT_EQ(tracker.Memory(), OtherImage());
    EXPECT_FALSE(std::filesystem::exists(record));
    const TCommandResult again = Run({"read", "--fast", tracker.Device(), "-o", "again.qcf"});
    EXPECT_EQ(again.ExitCode, 0) << again.Err;
    EXPECT_THAT(again.Err, Not(HasSubstr("did not end")));
}

TEST_P(InterruptSignalTest, ReadEndsWithTheEndByteAndKeepsNoDump) {
    const int signal = GetParam();
    TEmulatedTracker tracker({}, SampleImage());
    WriteFile(Work / "config.qcf", Prefix(OtherImage(), 128));
    TBackgroundCommand read({"read", tracker.Device()}, Work.Path());
    const std::size_t count = 1 + 2 * StoresBeforeSignal;
    ASSERT_GE(tracker.Log(count, Patience).size(), count) << read.Err();
    read.Signal(signal);
    ASSERT_EQ(read.Wait(Patience), 128 + signal) << read.Err();
    EXPECT_THAT(read.Err(), HasSubstr(": Read interrupted; nothing was kept"));

    // Whole read requests, then the end byte.
    const std::vector<TLogRecord> log = tracker.SettledLog();
    const TBytes bytes = LoggedBytes(log);
    ASSERT_GE(bytes.size(), count + 1);
    EXPECT_EQ(bytes.back(), '$');
    EXPECT_EQ((bytes.size() - 2) % 2, 0u);
    // The earlier dump is whole, and no file beside it.
    EXPECT_EQ(FileBytes(Work / "config.qcf"), Prefix(OtherImage(), 128));
    EXPECT_TRUE(
        OtherFiles(Work.Path(), {"config.qcf", "background.out", "background.err"}).empty());
}

TEST_P(InterruptSignalTest, ProbeEndsWithItsMessageAndTheEndByte) {
    const int signal = GetParam();
    // A tracker that never answers: the probe waits out the hello's 300 ms.
    TEmulatedTracker tracker({"--hello", ""}, SampleImage());
    TBackgroundCommand probe({"ports", "--probe", tracker.Device()}, Work.Path());
    ASSERT_GE(tracker.Log(1, Patience).size(), 1u) << probe.Err();
    // Held while the signal comes, so that it comes inside the wait however loaded the machine.
    probe.Signal(SIGSTOP);
    probe.Signal(signal);
    probe.Signal(SIGCONT);
    ASSERT_EQ(probe.Wait(Patience), 128 + signal) << probe.Err();
    EXPECT_THAT(probe.Err(), HasSubstr("vormelctl: " + tracker.Device() +
                                       ": probe interrupted; this port and those after it are "
                                       "not listed\n"));
    EXPECT_EQ(LoggedBytes(tracker.SettledLog(2)), (TBytes{'!', '$'}));
}

TEST_F(VormelctlInterruptTest, KilledWriteLeavesARecordThatTheNextCommandReports) {
    TEmulatedTracker tracker({}, SampleImage());
    const auto write = WriteUnderWay(tracker);
    write->Signal(SIGKILL);
    ASSERT_EQ(write->Wait(Patience), 128 + SIGKILL);
    // The next command completes a store request the kill cut off (see the kill table below).
    tracker.SettledLog();

    const TCommandResult read = Run({"read", "--fast", tracker.Device(), "-o", "after.qcf"});
    EXPECT_EQ(read.ExitCode, 0) << read.Err;
    EXPECT_THAT(read.Err, HasSubstr(NoticeFor(tracker.Device())));
    EXPECT_THAT(read.Err, HasSubstr("the tracker may hold a mix of old and new settings"));
    EXPECT_THAT(read.Err, HasSubstr("To finish it: vormelctl write " + tracker.Device()));

    // A set stores only what it names: the record stays, and it says so.
    const TCommandResult set = Run({"set", tracker.Device(), "BeaconText=kept"});
    ASSERT_EQ(set.ExitCode, 0) << set.Err;
    EXPECT_THAT(set.Err, HasSubstr("is kept: this command stores only the settings it names"));
    EXPECT_TRUE(InterruptedWriteNotice(tracker.Device()));

    // A verified write of the recorded image clears it.
    const TCommandResult rewrite = Run({"write", tracker.Device(), "wanted.qcf"});
    ASSERT_EQ(rewrite.ExitCode, 0) << rewrite.Err;
    EXPECT_THAT(rewrite.Err, HasSubstr(NoticeFor(tracker.Device())));
    const TCommandResult again = Run({"read", "--fast", tracker.Device(), "-o", "again.qcf"});
    EXPECT_EQ(again.ExitCode, 0) << again.Err;
    EXPECT_THAT(again.Err, Not(HasSubstr("did not end")));
    EXPECT_TRUE(std::filesystem::is_empty(Work / "data/state/vormel-config"));

    // Another killed write, whose record the user drops.
    const auto killed = WriteUnderWay(tracker);
    killed->Signal(SIGKILL);
    ASSERT_EQ(killed->Wait(Patience), 128 + SIGKILL);
    const TCommandResult discard = Run({"write", "--discard-record", tracker.Device()});
    EXPECT_EQ(discard.ExitCode, 0) << discard.Err;
    EXPECT_EQ(discard.Out,
              "the record of the unfinished write to " + tracker.Device() + " was dropped\n");
    EXPECT_FALSE(InterruptedWriteNotice(tracker.Device()));
    const TCommandResult none = Run({"write", "--discard-record", tracker.Device()});
    EXPECT_EQ(none.ExitCode, 1);
    EXPECT_EQ(none.Err,
              "vormelctl: " + tracker.Device() + ": no record of an unfinished write is kept\n");
}

// Where a kill cuts a write: after byte `Byte` (1 "W", 2 the address, 3 the value) of the store
// of address `Address`; with `SwitchedOffAndOn` the tracker is then switched off and on, and
// waits for a new request. `Stops`: no bytes can complete the request whatever state the
// tracker is in (the image's byte there is a "W"), so the next command sends nothing and asks
// for the tracker to be switched off and on.
struct TKillPoint {
    const char* Name;
    std::size_t Address;
    std::size_t Byte;
    bool SwitchedOffAndOn = false;
    bool Stops = false;
    bool Probe = false; // the next command is "ports --probe" instead of a read
};

// The trackers of the kills report the whole range. A shorter one would change what the rows
// are about: right after a store's address the notes may still say the address goes next, and
// then a value above the last address (0x50 at address 10 is above 31) could be taken as a
// store's address past the range, so no completion is safe and the command stops instead.
constexpr std::size_t KilledRange = 128;

class KilledStoreTest : public VormelctlInterruptTest,
                        public ::testing::WithParamInterface<TKillPoint> {};

// What the next command says when it completed the store request cut off at `address`.
std::string CompletedNotice(const std::string& device, std::size_t address) {
    return "vormelctl: " + device + ": an earlier write left its store request for address " +
           std::to_string(address) + " cut off; completed it first (sent 0x";
}

// At every address the tracker's old byte or the image's, never a hello or end byte.
void ExpectOnlyOldOrImageBytes(const TConfigImage& memory) {
    for (std::size_t a = 0; a < TConfigImage::Size; ++a)
        ASSERT_TRUE(memory.At(a) == SampleImage().At(a) || memory.At(a) == OtherImage().At(a))
            << "address " << a << " holds " << int(memory.At(a));
}

TEST_P(KilledStoreTest, TheNextCommandCompletesTheCutOffRequestBeforeItsHello) {
    const TKillPoint point = GetParam();
    // The bytes the tracker has from the write when the kill comes: the hello, then the stores.
    const std::size_t cut = 1 + 3 * point.Address + point.Byte;
    WriteFile(Work / "wanted.qcf", Prefix(OtherImage(), KilledRange));
    // The write is stopped (SIGSTOP) as soon as the emulator's log shows the byte, so that the
    // log then tells exactly where it stands; a stop that came a byte late is tried again.
    for (int attempt = 0;; ++attempt) {
        ASSERT_LT(attempt, 10) << "the write was never stopped right after byte " << cut;
        std::filesystem::remove_all(Work / "data/state");
        TEmulatedTracker tracker({"--last-address", std::to_string(KilledRange - 1)},
                                 SampleImage());
        auto write = std::make_unique<TBackgroundCommand>(
            std::vector<std::string>{"write", tracker.Device(), "wanted.qcf"}, Work.Path());
        ASSERT_GE(tracker.Log(cut, Patience).size(), cut) << write->Err();
        write->Signal(SIGSTOP);
        const std::size_t logged = tracker.SettledLog(cut).size();
        write->Signal(SIGKILL);
        ASSERT_EQ(write->Wait(Patience), 128 + SIGKILL);
        if (logged != cut)
            continue;

        if (point.Probe) {
            // The probe completes the request before its hello, as every command does.
            const TCommandResult probe = Run({"ports", "--probe", tracker.Device()});
            EXPECT_EQ(probe.ExitCode, 0) << probe.Err;
            EXPECT_THAT(probe.Out, HasSubstr("tracker: identity 01 02 7f"));
            EXPECT_THAT(probe.Err, HasSubstr(CompletedNotice(tracker.Device(), point.Address)));
            ExpectOnlyOldOrImageBytes(tracker.Memory());
            return;
        }
        std::vector<std::string> readArgs{"read", "--fast", tracker.Device(), "-o", "after.qcf"};
        if (point.Stops) {
            // Nothing is sent, not even the hello, and the user is told what to do.
            const TCommandResult refused = Run(readArgs);
            EXPECT_EQ(refused.ExitCode, 1) << refused.Err;
            EXPECT_THAT(refused.Err,
                        HasSubstr("vormelctl: " + tracker.Device() +
                                  ": an earlier write left its store request for address " +
                                  std::to_string(point.Address) +
                                  " cut off, and the tracker may still be in the middle of it; "
                                  "nothing was sent"));
            EXPECT_THAT(refused.Err, HasSubstr("Switch the tracker off and on, then run the "
                                               "command again with --tracker-restarted."));
            EXPECT_EQ(tracker.SettledLog().size(), cut);
            EXPECT_FALSE(std::filesystem::exists(Work / "after.qcf"));
            readArgs.push_back("--tracker-restarted");
        }
        if (point.SwitchedOffAndOn || point.Stops)
            tracker.SwitchOffAndOn();
        const TConfigImage before = tracker.Memory();
        const TCommandResult read = Run(readArgs);
        ASSERT_EQ(read.ExitCode, 0) << read.Err;
        if (point.SwitchedOffAndOn || point.Stops) {
            // A tracker waiting for a request took nothing as a store.
            EXPECT_EQ(tracker.Memory(), before) << read.Err;
        }
        if (point.Stops) {
            EXPECT_THAT(read.Err, HasSubstr("was not completed: the tracker was switched off "
                                            "and on"));
            // Nothing but the hello and the reads after the earlier write's bytes.
            const TBytes bytes = LoggedBytes(tracker.SettledLog());
            ASSERT_GT(bytes.size(), cut);
            EXPECT_EQ(bytes[cut], '!');
        } else if (point.Byte < 3) {
            // It says what it sent, as it says it for a tracker still in the request.
            EXPECT_THAT(read.Err, HasSubstr(CompletedNotice(tracker.Device(), point.Address)));
        }
        const TConfigImage memory = tracker.Memory();
        ExpectOnlyOldOrImageBytes(memory);
        for (std::size_t a = 0; a < point.Address; ++a)
            ASSERT_EQ(memory.At(a), OtherImage().At(a)) << "address " << a;
        EXPECT_EQ(FileBytes(Work / "after.qcf"), Prefix(memory, KilledRange)) << read.Err;
        // The record stays: the image is not stored whole.
        EXPECT_THAT(read.Err, HasSubstr(NoticeFor(tracker.Device())));
        return;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kills, KilledStoreTest,
    ::testing::Values(TKillPoint{"AfterTheStoreByte", 10, 1}, TKillPoint{"AfterTheAddress", 10, 2},
                      TKillPoint{"AfterTheValue", 10, 3},
                      TKillPoint{"AfterTheLastValue", KilledRange - 1, 3},
                      TKillPoint{"AfterTheStoreByteThenSwitchedOffAndOn", 10, 1, true},
                      TKillPoint{"AfterTheAddressThenSwitchedOffAndOn", 10, 2, true},
                      // OtherImage() holds a "W" at address 13. (Right after the "W" the notes
                      // may still say that it goes next; bytes of another store complete that.)
                      TKillPoint{"AfterTheAddressOfAW", 13, 2, false, true},
                      TKillPoint{"AfterTheStoreByteThenAProbe", 10, 1, false, false, true},
                      TKillPoint{"AfterTheAddressThenAProbe", 10, 2, false, false, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(VormelctlInterruptTest, AWriteStillRunningIsToldAsAHeldPortNotAsAnUnfinishedOne) {
    TEmulatedTracker tracker({}, SampleImage());
    const auto write = WriteUnderWay(tracker);
    const TCommandResult read = Run({"read", tracker.Device(), "-o", "other.qcf"});
    EXPECT_EQ(read.ExitCode, 1);
    EXPECT_THAT(read.Err, HasSubstr("Can't open device " + tracker.Device()));
    EXPECT_THAT(read.Err, Not(HasSubstr("did not end")));
    write->Signal(SIGTERM);
    EXPECT_EQ(write->Wait(Patience), 128 + SIGTERM);
}

// A signal ends every wait, not only the gaps between requests: the command exits with 128 + the
// signal and says what was stored.
struct TWaitCase {
    const char* Name;
    std::vector<std::string> Verb; // PORT stands for the device
    const char* Says;              // a part of standard error
};

class SignalInAWaitTest : public VormelctlInterruptTest,
                          public ::testing::WithParamInterface<TWaitCase> {};

TEST_P(SignalInAWaitTest, EndsTheWaitWith128PlusTheSignal) {
    // Address 5 is never answered: the read waits a second for it.
    TEmulatedTracker tracker({"--last-address", "15", "--fault", "no-reply=5"}, SampleImage());
    WriteFile(Work / "wanted.qcf", Prefix(OtherImage(), 16));
    std::vector<std::string> args = GetParam().Verb;
    for (std::string& arg : args)
        if (arg == "PORT")
            arg = tracker.Device();
    TBackgroundCommand command(args, Work.Path());
    const TBytes waitedFor{'R', 5};
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    for (;;) {
        const TBytes bytes = LoggedBytes(tracker.Log(0));
        if (std::search(bytes.begin(), bytes.end(), waitedFor.begin(), waitedFor.end()) !=
            bytes.end())
            break;
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << command.Err();
        std::this_thread::sleep_for(2ms);
    }
    command.Signal(SIGINT);
    EXPECT_EQ(command.Wait(Patience), 128 + SIGINT) << command.Err();
    EXPECT_THAT(command.Err(), HasSubstr(GetParam().Says));
}

INSTANTIATE_TEST_SUITE_P(
    Waits, SignalInAWaitTest,
    ::testing::Values(
        TWaitCase{"AMissingReply", {"read", "PORT"}, "Read interrupted; nothing was kept"},
        TWaitCase{"TheReadBackOfAWrite",
                  {"write", "PORT", "wanted.qcf"},
                  "stored 0 to 15; the read-back was interrupted, so it is not "
                  "verified"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace vormel::test
