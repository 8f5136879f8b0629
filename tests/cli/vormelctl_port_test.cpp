// vormelctl before and at the port: the places of the files it will write are checked before
// the port is opened, and a port that cannot be opened says why and what to do.

#include "port_holder_process.h"
#include "raw_pty.h"

#include "tests/support/command_runner.h"
#include "tests/support/file_bytes.h"
#include "tests/support/serial_lock.h"
#include "tests/support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>

namespace vormel::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Runs vormelctl against a pseudo-terminal on which nobody answers and checks what it refuses, in
// which words and with which exit status. The tests cover three stages: the place of the output
// file, the opening of the port, and the rights of the user. Run starts the tool in the folder
// Work, so relative names resolve there, while the port is passed by its device path. Sent then
// shows whether any byte reached the line, which is how the tests tell that a refusal came before
// any talk with the port. Two tests need root for some or all of their steps, because they start
// the tool as another user.
class VormelctlPortTest : public ::testing::Test {
  protected:
    TCommandResult Run(const std::vector<std::string>& args) {
        return RunCommand(VORMELCTL_PATH, args, Work.Path().string());
    }
    // The bytes the port received; vormelctl has ended, so all it sent is there.
    std::vector<std::uint8_t> Sent() { return Pty.Received(50ms); }

    TTempDir Work;
    TRawPty Pty; // a line on which nobody answers
};

TEST_F(VormelctlPortTest, PlaceOfTheDumpIsCheckedBeforeThePortIsOpened) {
    WriteFile((Work / "read-only.qcf").string(), "kept");
    // Mode 0444 would not stop root from writing. The test is not skipped for root, so the refusal
    // is expected from the file's mode, not from a failed attempt to write.
    ASSERT_EQ(::chmod((Work / "read-only.qcf").c_str(), 0444), 0);
    fs::create_directory(Work / "folder");
    // Opening a FIFO for writing blocks until somebody reads it, so a tool that tried this place
    // by opening it could hang here.
    ASSERT_EQ(::mkfifo((Work / "fifo").c_str(), 0600), 0);
    fs::create_symlink(Pty.DevicePath(), Work / "port-link");
    const std::string& port = Pty.DevicePath();
    // Each case is one bad place with its own reason. An empty name is shown as '' so that the
    // message does not have a gap, and a link is reported with the device it leads to. The set
    // cases at the end show that this verb checks its place with the same words as read.
    const struct {
        std::vector<std::string> Args;
        std::string Err; // the whole of standard error
    } cases[] = {
        {{"read", port, "-o", ""}, "vormelctl: '': Invalid filename (no file name was given)\n"},
        {{"read", port, "-o", "missing/x.qcf"},
         "vormelctl: missing/x.qcf: Invalid filename (the folder missing does not exist)\n"},
        {{"read", port, "-o", "read-only.qcf/x.qcf"},
         "vormelctl: read-only.qcf/x.qcf: Invalid filename (read-only.qcf is no folder)\n"},
        {{"read", port, "-o", "read-only.qcf"},
         "vormelctl: read-only.qcf: File access denied (the file is read-only)\n"},
        {{"read", port, "-o", "folder"},
         "vormelctl: folder: File access denied (a directory, not a regular file; nothing is "
         "written there)\n"},
        {{"read", port, "-o", "fifo"},
         "vormelctl: fifo: File access denied (a FIFO, not a regular file; nothing is written "
         "there)\n"},
        {{"read", port, "-o", "/dev/null"},
         "vormelctl: /dev/null: File access denied (a character device, such as a serial port, "
         "not a regular file; nothing is written there)\n"},
        // The port itself, by a link: the link is followed to the device.
        {{"read", port, "-o", "port-link"},
         "vormelctl: port-link: File access denied (it leads to " + port +
             ", a character device, such as a serial port, not a regular file; nothing is "
             "written there)\n"},
        {{"set", port, "-o", "", "BeaconText=x"},
         "vormelctl: '': Invalid filename (no file name was given)\n"},
        {{"set", port, "-o", "folder", "BeaconText=x"},
         "vormelctl: folder: File access denied (a directory, not a regular file; nothing is "
         "written there)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        const TCommandResult run = Run(c.Args);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Err, c.Err);
        EXPECT_THAT(run.Out, IsEmpty());
        // Each case waits up to the 50 ms of Sent before silence counts as proof that nothing was
        // sent.
        EXPECT_THAT(Sent(), IsEmpty()) << "the port was opened";
    }
    // A refusal must also leave the places as they were. Renaming a new file over one of them
    // would replace even a read-only file, a FIFO or a link, and these three lines would notice.
    EXPECT_EQ(ReadFile((Work / "read-only.qcf").string()), "kept");
    EXPECT_TRUE(fs::is_fifo(Work / "fifo"));
    EXPECT_TRUE(fs::is_symlink(Work / "port-link"));

    // The default dump, config.qcf in the working folder, is checked as well.
    WriteFile((Work / "config.qcf").string(), "kept");
    ASSERT_EQ(::chmod((Work / "config.qcf").c_str(), 0444), 0);
    // The first element spells out its type because the loop deduces the list's type from it; the
    // second, in bare braces, is converted to match. Neither command has -o, so the default name
    // applies.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"read", port}, {"set", port, "BeaconText=x"}}) {
        const TCommandResult run = Run(args);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Err, "vormelctl: config.qcf: File access denied (the file is read-only)\n");
        EXPECT_THAT(Sent(), IsEmpty());
    }
}

TEST_F(VormelctlPortTest, PortThatCannotBeOpenedSaysWhyAndWhatToDo) {
    WriteFile((Work / "plain").string(), "not a line");
    fs::create_directory(Work / "folder");
    ASSERT_EQ(::mkfifo((Work / "fifo").c_str(), 0600), 0);
    const std::string plain = (Work / "plain").string();
    const std::string folder = (Work / "folder").string();
    const std::string fifo = (Work / "fifo").string();
    // Here the first message is about the line settings, not about opening: error 25 is ENOTTY,
    // the answer of a device that is no terminal.
    const std::string null = DeviceWithoutLineSettings(Work.Path());
    // Err is a regular expression, so brackets and full stops that are meant literally carry a
    // backslash. The case with a newline in the port's name needs four backslashes in the source
    // to match the single one printed: the tool shows the newline as \x0a, which keeps the message
    // on one line.
    const struct {
        std::string Port;
        std::string Err; // a pattern of the whole of standard error
    } cases[] = {
        {"/dev/vormel-no-such-port",
         "vormelctl: Invalid port number \\(/dev/vormel-no-such-port\\)\n"
         "vormelctl: No such device[,.] .*\n"},
        // A bare name is a device in /dev.
        {"vormel-no-such-port", "vormelctl: Invalid port number \\(/dev/vormel-no-such-port\\)\n"
                                "vormelctl: No such device[,.] .*\n"},
        {"/dev/vormel-new\nline",
         "vormelctl: Invalid port number \\(/dev/vormel-new\\\\x0aline\\)\n"
         "vormelctl: No such device[,.] .*\n"},
        {plain, "vormelctl: Can't open device " + plain + "\nvormelctl: " + plain +
                    " is a regular file, not a serial device: choose the tracker's port\\.\n"},
        {folder, "vormelctl: Can't open device " + folder + "\nvormelctl: " + folder +
                     " is a directory, not a serial device: choose the tracker's port\\.\n"},
        {fifo, "vormelctl: Can't open device " + fifo + "\nvormelctl: " + fifo +
                   " is a FIFO, not a serial device: choose the tracker's port\\.\n"},
        {null,
         "vormelctl: " + null +
             ": Error writing dcb \\(25\\), Inappropriate ioctl for device\nvormelctl: " + null +
             " is a device without line settings, not a serial device: choose the "
             "tracker's port\\.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Port);
        // The four verbs that take a port must all fail with the same text. write is given plain,
        // which holds no dump, and still the port's message is the whole of standard error.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"read", c.Port, "-o", "x.qcf"},
              {"write", c.Port, "plain"},
              {"set", c.Port, "-o", "x.qcf", "BeaconText=x"},
              {"check", "--port", c.Port}}) {
            const TCommandResult run = Run(args);
            // check uses 2 for a failure because its 1 already means that warnings were found.
            EXPECT_EQ(run.ExitCode, args[0] == "check" ? 2 : 1) << args[0];
            // regex_match must cover the entire text, and a dot does not match a newline. The
            // pattern .*\n thus allows the rest of one line, and any further line fails the case.
            EXPECT_TRUE(std::regex_match(run.Err, std::regex(c.Err))) << args[0] << ":\n"
                                                                      << run.Err;
        }
    }
    EXPECT_FALSE(fs::exists(Work / "x.qcf"));
    EXPECT_EQ(ReadFile(plain), "not a line");

    // A bare name is a device in /dev, even where the working folder has a link of that name.
    fs::create_symlink(Pty.DevicePath(), Work / "vormel-tracker-link");
    // The link in the working folder leads to a usable port, yet the bare name is looked up in
    // /dev. The message therefore tells the user to write ./ in front.
    const TCommandResult bare = Run({"read", "vormel-tracker-link", "-o", "x.qcf"});
    EXPECT_EQ(bare.ExitCode, 1);
    EXPECT_THAT(bare.Err, HasSubstr("vormelctl: Invalid port number (/dev/vormel-tracker-link)\n"));
    EXPECT_THAT(bare.Err, HasSubstr(" in this folder, give ./vormel-tracker-link.\n"));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(VormelctlPortTest, PortHeldByAnotherProgramNamesIt) {
    // Holds the port until the end of the test, so both runs below meet it in use.
    TPortHolderProcess holder(Pty.DevicePath());
    const TCommandResult run = Run({"read", Pty.DevicePath(), "-o", "x.qcf"});
    EXPECT_EQ(run.ExitCode, 1);
    // Compares the first line alone. If there were no newline, find gives npos, npos + 1 wraps to
    // 0 and the text is empty, so the check fails without throwing.
    EXPECT_EQ(run.Err.substr(0, run.Err.find('\n') + 1),
              "vormelctl: Can't open device " + Pty.DevicePath() + "\n");
    // Stops before the process number, which differs on each run.
    EXPECT_THAT(run.Err, HasSubstr(Pty.DevicePath() + " is held by vormel-port-holder (pid "));
    EXPECT_FALSE(fs::exists(Work / "x.qcf"));

    // A user who may not look into the holder's open files learns it from the lock file.
    if (::geteuid() != 0)
        return; // that user is already this one
    // The port is opened to everybody so that the refusal can only come from the holder, not from
    // missing rights.
    ASSERT_EQ(::chmod(Pty.DevicePath().c_str(), 0666), 0);
    // Lets the other user make x.qcf here; otherwise the check of the output's place would refuse
    // first.
    ASSERT_EQ(::chmod(Work.Path().c_str(), 0777), 0);
    TRunOptions asNobody;
    asNobody.WorkingDirectory = Work.Path().string();
    // The user id that Linux systems commonly give to nobody.
    asNobody.User = 65534;
    const TCommandResult other =
        RunCommandWith(VORMELCTL_PATH, {"read", Pty.DevicePath(), "-o", "x.qcf"}, asNobody);
    EXPECT_EQ(other.ExitCode, 1);
    EXPECT_THAT(other.Err, HasSubstr(Pty.DevicePath() + " is held by vormel-port-holder (pid "));
}

TEST_F(VormelctlPortTest, WhatTheUserMayNotUseIsRefusedWithWhyAndWhatToDo) {
    // Changing owners and starting a program as another user both need root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the test runs vormelctl as nobody against a root-only port "
                        "and folder";
    // The group is set to root as well, and mode 0600 gives it nothing, so no membership can let
    // nobody in.
    ASSERT_EQ(::chown(Pty.DevicePath().c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(Pty.DevicePath().c_str(), 0600), 0);
    ASSERT_EQ(::chmod(Work.Path().c_str(), 0777), 0); // nobody works and writes there
    TRunOptions asNobody;
    asNobody.WorkingDirectory = Work.Path().string();
    asNobody.User = 65534;
    const TCommandResult run =
        RunCommandWith(VORMELCTL_PATH, {"read", Pty.DevicePath(), "-o", "x.qcf"}, asNobody);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "vormelctl: Can't open device " + Pty.DevicePath() +
                           "\nvormelctl: Permission denied: your user may not use " +
                           Pty.DevicePath() +
                           ". Add it to the dialout group (sudo usermod -aG dialout $USER), then "
                           "log out and in again.\n");
    EXPECT_THAT(Sent(), IsEmpty());

    // A folder this user may not write to is found before the port is opened.
    ASSERT_EQ(::chmod(Pty.DevicePath().c_str(), 0666), 0);
    // The port was just opened to all, which leaves the folder as the sole reason to refuse. It
    // belongs to root, and 0755 lets others enter it but not create files; chmod sets this
    // whatever the umask is.
    fs::create_directory(Work / "locked");
    ASSERT_EQ(::chmod((Work / "locked").c_str(), 0755), 0);
    const TCommandResult locked =
        RunCommandWith(VORMELCTL_PATH, {"read", Pty.DevicePath(), "-o", "locked/x.qcf"}, asNobody);
    EXPECT_EQ(locked.ExitCode, 1);
    EXPECT_EQ(
        locked.Err,
        "vormelctl: locked/x.qcf: File access denied (no permission to make files in locked)\n");
    // The line is still silent, so the folder was judged before the tool spoke to the tracker.
    EXPECT_THAT(Sent(), IsEmpty());
}

} // namespace
} // namespace vormel::test
