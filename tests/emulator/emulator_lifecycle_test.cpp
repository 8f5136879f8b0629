// Starting and ending: the device path and its symbolic link, stop signals, the end of the
// parent, and command lines the emulator refuses.

#include "tests/emulator/emulator_fixture.h"
#include "tests/support/command_runner.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vormel::test {
namespace {

namespace fs = std::filesystem;

// Looks at the link itself, not its target, so a dangling link still counts. A missing path gives
// false instead of an exception.
bool IsSymlink(const fs::path& path) {
    std::error_code ignored;
    return fs::is_symlink(fs::symlink_status(path, ignored));
}

TEST(EmulatorStart, PrintsADeviceThatIsATerminal) {
    TEmulatorProcess emulator;
    EXPECT_TRUE(emulator.DevicePath().starts_with("/dev/pts/")) << emulator.DevicePath();
    // O_NOCTTY keeps the device from becoming the controlling terminal of the test process.
    const int fd = ::open(emulator.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::isatty(fd), 1);
    ::close(fd);
}

TEST(EmulatorStart, TheToolClosingItsEndDoesNotEndTheLine) {
    TEmulatorProcess emulator({"--no-pacing"});
    // Each pass closes the device when `line` goes out of scope, so the second and third passes
    // succeed only if the emulator outlived the close before them.
    for (int session = 0; session < 3; ++session) {
        TTrackerLine line(emulator.DevicePath());
        EXPECT_EQ(line.Exchange({'!'}, 5), (TBytes{'A', 'T', 1, 2, 127})) << session;
        line.Send({'$'});
    }
    EXPECT_TRUE(emulator.IsRunning());
}

// Whether a process running as nobody (not exempt from the exclusive hold as root is)
// opens the device within `limit`; expectBusy instead waits for the open to be refused.
bool NobodyOpens(const std::string& device, bool expectBusy, std::chrono::milliseconds limit) {
    // The change of user needs a child process, since a process that gave up root cannot take it
    // back. The child answers by exit code alone: 0 for the expected outcome, 1 for the opposite
    // or a timeout, 2 for an open error other than EBUSY, 3 if the user could not be changed.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: once the user is no longer root, setgid would be refused.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The deadline is checked after the attempt, so a limit of 0ms still makes one try.
        do {
            const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
            if (fd >= 0)
                ::_exit(expectBusy ? 1 : 0);
            if (errno != EBUSY)
                ::_exit(2);
            // A refusal settles the matter at once when it is expected; otherwise the open is
            // tried again every 5 ms until the limit.
            if (expectBusy)
                ::_exit(0);
            ::usleep(5000);
        } while (std::chrono::steady_clock::now() < deadline);
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(EmulatorStart, AToolThatLeftWithoutReleasingItsExclusiveHoldDoesNotLockTheLine) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    TEmulatorProcess emulator({"--no-pacing"});
    const std::string& device = emulator.DevicePath();
    // With nobody as owner, file permissions do not stop the open, which leaves the exclusive hold
    // as the reason for a refusal.
    ASSERT_EQ(::chown(device.c_str(), 65534, 65534), 0);

    // The tool takes the line exclusively and ends without giving the hold back.
    const int tool = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(tool, 0);
    ASSERT_EQ(::ioctl(tool, TIOCEXCL), 0);
    // Without this check the successful open further down would prove nothing, as the line might
    // never have been held.
    EXPECT_TRUE(NobodyOpens(device, /*expectBusy=*/true, 0ms)) << "the hold is not in force";
    ::close(tool);

    // The open is retried for up to 10 s, so the emulator may lift the hold some time after the
    // close.
    EXPECT_TRUE(NobodyOpens(device, /*expectBusy=*/false, 10s));
    TTrackerLine line(device);
    EXPECT_EQ(line.Exchange({'!'}, 5), (TBytes{'A', 'T', 1, 2, 127}));
}

// The parameter is the number of the signal to send.
class EmulatorStopSignal : public ::testing::TestWithParam<int> {};

TEST_P(EmulatorStopSignal, EndsCleanlyClosesItsLineAndRemovesItsLink) {
    TTempDir dir;
    const auto link = dir / "tracker";
    TEmulatorProcess emulator({"--link", link.string()});
    ASSERT_TRUE(IsSymlink(link));
    EXPECT_EQ(fs::read_symlink(link), emulator.DevicePath());
    {
        TTrackerLine earlier(link.string());
        EXPECT_EQ(earlier.Exchange({'!'}, 5), (TBytes{'A', 'T', 1, 2, 127}));
    }
    // The tool's end stays open through the stop. The device's number goes back to the
    // system and may name another test's pseudo-terminal at once, so only a descriptor
    // opened before the stop tells whether the emulator closed its end.
    TTrackerLine line(link.string());
    EXPECT_EQ(line.Exchange({'!'}, 5), (TBytes{'A', 'T', 1, 2, 127}));

    ASSERT_EQ(::kill(emulator.Pid(), GetParam()), 0);
    // The exit is awaited before the link is looked at, because the emulator may remove it at any
    // moment up to its end.
    EXPECT_EQ(emulator.WaitForExit(TEmulatorProcess::StopGrace), 0);
    EXPECT_FALSE(IsSymlink(link));
    EXPECT_TRUE(line.HangsUpWithin(5000ms)) << "the emulator's end of the line is still open";
}

// sigabbrev_np gives the name without its prefix, so SIGTERM yields a case that ends in "/TERM".
INSTANTIATE_TEST_SUITE_P(Signals, EmulatorStopSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST(EmulatorLink, AStaleLinkIsReplaced) {
    TTempDir dir;
    const auto link = dir / "tracker";
    // The target need not exist for the link to be made, so this one dangles from the start.
    fs::create_symlink("/dev/pts/no-such-device", link);

    TEmulatorProcess emulator({"--link", link.string()});
    EXPECT_EQ(fs::read_symlink(link), emulator.DevicePath());
    EXPECT_EQ(emulator.Stop(), 0);
    EXPECT_FALSE(IsSymlink(link));
    // Counts what is left in the folder: zero means that neither the link nor a temporary name
    // from replacing it stayed behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 0);
}

TEST(EmulatorLink, AFileInThePlaceOfTheLinkIsLeftAlone) {
    TTempDir dir;
    const auto notALink = dir / "tracker";
    WriteFile(notALink, TBytes{'k', 'e', 'e', 'p'});
    try {
        TEmulatorProcess emulator({"--link", notALink.string()});
        FAIL() << "replaced a regular file with a link";
    } catch (const EEmulatorStartError& error) {
        EXPECT_EQ(error.ExitCode(), 2);
        EXPECT_NE(error.ErrorOutput().find(notALink.string()), std::string::npos);
    }
    // Comparing the content also catches a file that was emptied or rewritten under the same name.
    EXPECT_EQ(FileBytes(notALink), (TBytes{'k', 'e', 'e', 'p'}));
}

// Waits for a child that is not reaped by a TEmulatorProcess; its exit code, or none.
std::optional<int> WaitForChild(pid_t pid, std::chrono::milliseconds limit) {
    // Polls with WNOHANG every 2 ms, because a blocking waitpid has no time limit.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    do {
        int status = 0;
        // Death by a signal becomes 128 plus its number, so SIGKILL (9) gives 137 and cannot pass
        // for a clean 0.
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(2ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

TEST(EmulatorParent, WhenTheParentEndsTheEmulatorEndsCleanly) {
    TTempDir dir;
    const auto link = dir / "tracker";
    // The orphaned emulator comes to this process, so the test can see how it ends.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    // Carries the emulator's process id from the short-lived parent to the test. O_CLOEXEC keeps
    // the emulator from inheriting the write end, so the reader sees end of file if the parent
    // ends without writing.
    int report[2];
    ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);

    const pid_t parent = ::fork();
    ASSERT_GE(parent, 0);
    if (parent == 0) {
        // A short-lived parent: runs the emulator as a plain program, waits for its device
        // path and leaves without stopping it.
        int output[2];
        // Stays -1 when a step of the start fails, which the test later recognises as "did not
        // start".
        pid_t emulatorPid = -1;
        const std::string program = TEmulatorProcess::ProgramPath();
        const std::string linkText = link.string();
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--link"),
                        const_cast<char*>(linkText.c_str()), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The duplicate on descriptor 1 survives the exec, while both original pipe ends close in
        // the emulator.
        if (::pipe2(output, O_CLOEXEC) == 0 &&
            posix_spawn_file_actions_adddup2(&actions, output[1], 1) == 0 &&
            ::posix_spawn(&emulatorPid, program.c_str(), &actions, nullptr, argv, environ) == 0) {
            ::close(output[1]);
            pollfd ready{output[0], POLLIN, 0};
            char first = 0;
            // One byte is enough to show that output has begun. An emulator that exits early also
            // wakes poll, but then read returns 0 and the id is set back to -1.
            if (::poll(&ready, 1, 30'000) != 1 || ::read(output[0], &first, 1) != 1)
                emulatorPid = -1;
        }
        // The id is sent even after a failure, so the test need not wait for its timeout. Leaving
        // by _exit keeps this copy of the test process from running on into the checks below or
        // flushing buffered output a second time.
        [[maybe_unused]] const ssize_t n = ::write(report[1], &emulatorPid, sizeof emulatorPid);
        ::_exit(0);
    }
    ::close(report[1]);
    pid_t emulatorPid = -1;
    pollfd watched{report[0], POLLIN, 0};
    // The 60 s here outlast the 30 s the parent may spend waiting for the device path.
    if (::poll(&watched, 1, 60'000) == 1) [[maybe_unused]]
        const ssize_t n = ::read(report[0], &emulatorPid, sizeof emulatorPid);
    ::close(report[0]);
    // The parent is reaped first: its end is the event the emulator has to notice.
    EXPECT_EQ(WaitForChild(parent, 20s), 0);
    ASSERT_GT(emulatorPid, 0) << "the emulator did not start";

    const std::optional<int> exitCode = WaitForChild(emulatorPid, 20s);
    // A survivor is killed and reaped so that it does not outlast the test. `exitCode` stays
    // empty, so the expectation below still fails.
    if (!exitCode) {
        ::kill(emulatorPid, SIGKILL);
        WaitForChild(emulatorPid, 20s);
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    EXPECT_EQ(exitCode, 0) << "the emulator outlived its parent";
    EXPECT_FALSE(IsSymlink(link));
}

// The parameter is the whole argument list after the program name.
class EmulatorBadCommandLine : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(EmulatorBadCommandLine, ExitsWithStatus2AndAOneLineHint) {
    try {
        TEmulatorProcess emulator(GetParam());
        FAIL() << "started";
    } catch (const EEmulatorStartError& error) {
        EXPECT_EQ(error.ExitCode(), 2);
        const std::string& text = error.ErrorOutput();
        EXPECT_NE(text.find("--help"), std::string::npos) << text;
        // Exactly one newline means that the error and its hint share a single line.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    }
}

// The rows cover unknown names, missing or unwanted values, numbers just outside a range such as
// 256 and -1, trailing characters as in "12x", and a fault given twice with different numbers.
INSTANTIATE_TEST_SUITE_P(
    Options, EmulatorBadCommandLine,
    ::testing::Values(
        std::vector<std::string>{"--bogus"}, std::vector<std::string>{"extra"},
        std::vector<std::string>{"--memory"}, std::vector<std::string>{"--last-address", "256"},
        std::vector<std::string>{"--last-address", "-1"},
        std::vector<std::string>{"--last-address", "12x"},
        std::vector<std::string>{"--no-pacing=yes"}, std::vector<std::string>{"--fault", "loud"},
        std::vector<std::string>{"--fault", "silent=1"},
        std::vector<std::string>{"--fault", "no-reply"},
        std::vector<std::string>{"--fault", "no-reply=256"},
        std::vector<std::string>{"--fault", "late-reply=5"},
        std::vector<std::string>{"--fault", "late-reply=5:soon"},
        std::vector<std::string>{"--fault", "ignore-store=some"},
        std::vector<std::string>{"--fault", "silent-after-hello=1"},
        std::vector<std::string>{"--fault", "extra-after-identity=0"},
        std::vector<std::string>{"--fault", "surplus"},
        std::vector<std::string>{"--fault", "unsteady=all"},
        std::vector<std::string>{"--fault", "surplus=-1"},
        std::vector<std::string>{"--fault", "lose-line-after=1", "--fault", "lose-line-after=2"}));

TEST(EmulatorHelp, PrintsUsageAndExits) {
    const TCommandResult result = RunCommand(TEmulatorProcess::ProgramPath(), {"--help"});
    // Help that was asked for is no error: status 0, text on standard output and nothing on
    // standard error.
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_TRUE(result.Out.starts_with("Usage: vormel-tracker-emulator")) << result.Out;
    for (const char* option : {"--memory", "--link", "--log", "--last-address", "--hello",
                               "--no-pacing", "--fault", "lose-line-after=N"})
        EXPECT_NE(result.Out.find(option), std::string::npos) << option;
    EXPECT_EQ(result.Err, "");
}

TEST(EmulatorHelp, VersionAndTheEndOfOptionsAsEveryProgramOfTheProject) {
    const TCommandResult version = RunCommand(TEmulatorProcess::ProgramPath(), {"--version"});
    EXPECT_EQ(version.ExitCode, 0);
    // The trailing blank in the prefix requires the bare program name, with something set apart
    // after it.
    EXPECT_TRUE(version.Out.starts_with("vormel-tracker-emulator ")) << version.Out;
    EXPECT_EQ(version.Err, "");
    // After "--" nothing is an option, and the emulator takes no operands.
    const TCommandResult operand =
        RunCommand(TEmulatorProcess::ProgramPath(), {"--", "--no-pacing"});
    // `--no-pacing` is a valid option elsewhere, so status 2 shows that "--" really ended the
    // options.
    EXPECT_EQ(operand.ExitCode, 2);
    EXPECT_NE(operand.Err.find("unexpected argument '--no-pacing'"), std::string::npos)
        << operand.Err;
}

} // namespace
} // namespace vormel::test
