// vormelctl ports as a user runs it: two tracker emulators, a pseudo-terminal where nothing
// answers and one that another program holds.

#include "emulated_tracker.h"
#include "port_holder_process.h"
#include "raw_pty.h"

#include "tests/support/command_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sstream>
#include <string>
#include <vector>

namespace vormel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// The printed line that begins with `device`, or "" when none does.
std::string LineOf(const std::string& out, const std::string& device) {
    // The space added to the device name ends the match at the device column. A device with no
    // line gives an empty string: HasSubstr then fails, but Not(HasSubstr(...)) passes, so a
    // negative check says nothing about whether the line is there.
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(device + " "))
            return line;
    }
    return {};
}

std::vector<std::uint8_t> Bytes(const std::vector<TLogRecord>& log) {
    return LoggedBytes(log);
}

TCommandResult Ports(const std::vector<std::string>& args) {
    std::vector<std::string> all{"ports"};
    all.insert(all.end(), args.begin(), args.end());
    return RunCommand(VORMELCTL_PATH, all);
}

// One run covers four ports, with the silent and the held one between the trackers, so finding the
// second tracker also shows that a port without an answer does not end the run. What the command
// prints is checked first, then what each port received.
TEST(VormelctlPortsTest, ProbeFindsTheTrackersAndSendsTheHelloOnlyWhereNobodyHoldsThePort) {
    TEmulatedTracker first({}, TConfigImage{});
    TEmulatedTracker second({"--last-address", "63"}, TConfigImage{});
    TRawPty silent;
    TRawPty held;
    // Declared after the terminal whose path it is given, so the holder is also destroyed before
    // that terminal.
    TPortHolderProcess holder(held.DevicePath());

    const TCommandResult result =
        Ports({"--probe", first.Device(), silent.DevicePath(), held.DevicePath(), second.Device()});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_THAT(result.Out, StartsWith("DEVICE "));
    // The last identity byte agrees with the last address: 7f is 127 here, and 3f is 63 for the
    // tracker started with --last-address 63.
    EXPECT_THAT(LineOf(result.Out, first.Device()),
                HasSubstr("tracker: identity 01 02 7f, last address 127"));
    EXPECT_THAT(LineOf(result.Out, second.Device()),
                HasSubstr("tracker: identity 01 02 3f, last address 63"));
    EXPECT_THAT(LineOf(result.Out, silent.DevicePath()), HasSubstr("no tracker"));
    // Linux keeps at most 15 characters of a process's command name, and "vormel-port-hol" is
    // exactly 15, so a longer program name shows up cut like this.
    EXPECT_THAT(LineOf(result.Out, held.DevicePath()), HasSubstr("vormel-port-hol ("));
    EXPECT_THAT(LineOf(result.Out, held.DevicePath()), HasSubstr("not probed: in use"));

    // A tracker gets the hello and the end byte; where nothing answered, the hello alone.
    EXPECT_THAT(Bytes(first.Log(2)), ElementsAre('!', '$'));
    EXPECT_THAT(Bytes(second.Log(2)), ElementsAre('!', '$'));
    EXPECT_THAT(silent.Received(), ElementsAre('!'));
    EXPECT_THAT(Bytes(first.SettledLog()), ElementsAre('!', '$'));
    EXPECT_THAT(held.Received(std::chrono::milliseconds(300)), IsEmpty());
}

TEST(VormelctlPortsTest, JsonTellsWhatTheTableShows) {
    TEmulatedTracker tracker({"--last-address", "63"}, TConfigImage{});
    TRawPty silent;
    TRawPty held;
    TPortHolderProcess holder(held.DevicePath());

    // The devices are the same in both rounds, so the usb and held_by checks apply with and
    // without a probe, and only the probe key may come or go.
    for (const bool probe : {false, true}) {
        SCOPED_TRACE(probe ? "--probe" : "no probe");
        std::vector<std::string> args{"--json", tracker.Device(), silent.DevicePath(),
                                      held.DevicePath()};
        if (probe)
            args.insert(args.begin(), "--probe");
        const TCommandResult result = Ports(args);
        ASSERT_EQ(result.ExitCode, 0) << result.Err;
        QJsonParseError error;
        // The whole of stdout must be one JSON document; a stray line of text before or after it
        // is a parse error.
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromStdString(result.Out), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << result.Out;
        const QJsonArray ports = document.object()["ports"].toArray();
        ASSERT_EQ(ports.size(), 3) << result.Out;
        const QJsonObject found = ports[0].toObject(), quiet = ports[1].toObject(),
                          busy = ports[2].toObject();
        EXPECT_EQ(found["device"].toString().toStdString(), tracker.Device());
        // QJsonValue::isNull is false for a missing key, so usb has to be present and null for a
        // pseudo-terminal.
        EXPECT_TRUE(found["usb"].isNull());
        EXPECT_TRUE(found["held_by"].toArray().isEmpty());
        const QJsonArray holders = busy["held_by"].toArray();
        ASSERT_EQ(holders.size(), 1) << result.Out;
        EXPECT_GT(holders[0].toObject()["pid"].toInt(), 0);
        EXPECT_EQ(holders[0].toObject()["command"].toString(), "vormel-port-hol");
        EXPECT_EQ(found.contains("probe"), probe);
        if (probe) {
            const QJsonObject answer = found["probe"].toObject();
            EXPECT_EQ(answer["outcome"].toString(), "tracker");
            EXPECT_EQ(answer["identity"].toString(), "01 02 3f");
            EXPECT_EQ(answer["last_address"].toInt(), 63);
            EXPECT_EQ(quiet["probe"].toObject()["outcome"].toString(), "no tracker");
            EXPECT_EQ(busy["probe"].toObject()["outcome"].toString(), "in use");
        }
    }
}

TEST(VormelctlPortsTest, WithoutProbeNothingIsSent) {
    TEmulatedTracker tracker({}, TConfigImage{});
    TRawPty silent;
    const TCommandResult result = Ports({tracker.Device(), silent.DevicePath()});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    // The line starts with the device path, so this check also needs a path that does not contain
    // the word "tracker".
    EXPECT_THAT(LineOf(result.Out, tracker.Device()), Not(HasSubstr("tracker")));
    EXPECT_NE(LineOf(result.Out, silent.DevicePath()), "");
    EXPECT_THAT(silent.Received(std::chrono::milliseconds(300)), IsEmpty());
    EXPECT_THAT(Bytes(tracker.SettledLog()), IsEmpty());
}

// Several devices named at once: each line names its own holder, whichever order they come in.
TEST(VormelctlPortsTest, EachNamedDeviceShowsItsOwnHolder) {
    TRawPty free;
    TRawPty heldA;
    TRawPty heldB;
    TPortHolderProcess holderA(heldA.DevicePath());
    TPortHolderProcess holderB(heldB.DevicePath());
    // The arguments come as B, free, A while the holders were started as A, B, so a holder matched
    // by position rather than by device would show up on the wrong line.
    const TCommandResult result =
        Ports({heldB.DevicePath(), free.DevicePath(), heldA.DevicePath()});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    // The parentheses bound the number: without them pid 12 would also be found in 123.
    const std::string pidA = "(" + std::to_string(holderA.Pid()) + ")";
    const std::string pidB = "(" + std::to_string(holderB.Pid()) + ")";
    EXPECT_THAT(LineOf(result.Out, heldA.DevicePath()), HasSubstr(pidA));
    EXPECT_THAT(LineOf(result.Out, heldA.DevicePath()), Not(HasSubstr(pidB)));
    EXPECT_THAT(LineOf(result.Out, heldB.DevicePath()), HasSubstr(pidB));
    EXPECT_THAT(LineOf(result.Out, heldB.DevicePath()), Not(HasSubstr(pidA)));
    EXPECT_THAT(LineOf(result.Out, free.DevicePath()), Not(HasSubstr("vormel-port-hol")));
    // In the order given, after the heading; "/dev/pts/1 " is no part of "/dev/pts/12 ".
    const auto lineAt = [&](const TRawPty& pty) {
        return result.Out.find("\n" + pty.DevicePath() + " ");
    };
    EXPECT_LT(lineAt(heldB), lineAt(free));
    EXPECT_LT(lineAt(free), lineAt(heldA));
    // find gives npos, the largest value, for a missing line. The two comparisons above allow that
    // only for the last device, so this check completes the proof that all three lines are there.
    EXPECT_NE(lineAt(heldA), std::string::npos);
}

TEST(VormelctlPortsTest, AProbeThatFindsNoTrackerExitsWithThree) {
    TRawPty silent;
    const TCommandResult result = Ports({"--probe", silent.DevicePath()});
    // The probe itself worked, but with no tracker on the named port the status is 3 instead of 0.
    EXPECT_EQ(result.ExitCode, 3);
    EXPECT_THAT(LineOf(result.Out, silent.DevicePath()), HasSubstr("no tracker"));
}

// A tracker that says "AT" but no identity is told the end all the same; a device that cannot
// be opened is reported with the serial error.
TEST(VormelctlPortsTest, FailuresAreShownPerPort) {
    TEmulatedTracker mute({"--fault", "no-identity"}, TConfigImage{});
    TEmulatedTracker tracker({}, TConfigImage{});
    const std::string missing = mute.Folder().Path().string() + "/no-such-device";
    const TCommandResult result = Ports({"--probe", mute.Device(), missing, tracker.Device()});
    // A name that is no device is listed, and makes the exit status 1.
    ASSERT_EQ(result.ExitCode, 1) << result.Err;
    // The comparison is exact: the failed probe of the mute tracker is shown in the table and adds
    // nothing to stderr.
    EXPECT_EQ(result.Err, "vormelctl: " + missing + ": no such device\n");
    EXPECT_THAT(LineOf(result.Out, mute.Device()), HasSubstr("failed: Incomplete identity"));
    EXPECT_THAT(Bytes(mute.Log(2)), ElementsAre('!', '$'));
    EXPECT_THAT(LineOf(result.Out, missing), HasSubstr("failed: Invalid port number"));
    EXPECT_THAT(LineOf(result.Out, tracker.Device()), HasSubstr("tracker: identity"));
}

// A probe takes a tracker only as a read does: "AT", the identity and nothing behind it.
TEST(VormelctlPortsTest, AProbeAppliesTheChecksOfARead) {
    // Either way more than the three identity bytes come after "AT": the first case adds a byte to
    // the hello, the second adds three behind the identity. Both must end in the same message.
    for (const std::vector<std::string>& faults :
         {std::vector<std::string>{"--no-pacing", "--hello", "ATX"},
          std::vector<std::string>{"--no-pacing", "--fault", "extra-after-identity=3"}}) {
        // Unpaced, the surplus comes with the identity, within the probe's quiet check.
        SCOPED_TRACE(faults.back());
        TEmulatedTracker tracker(faults, TConfigImage{});
        const TCommandResult result = Ports({"--probe", tracker.Device()});
        EXPECT_EQ(result.ExitCode, 3) << result.Out;
        EXPECT_THAT(LineOf(result.Out, tracker.Device()),
                    HasSubstr("failed: unexpected bytes from the tracker after the identity"));
    }
}

// Status 2 is for a wrong command line, apart from 1 for a missing device and 3 for no tracker.
// Asking for help is no error: the text goes to stdout and the status is 0.
TEST(VormelctlPortsTest, UsageErrors) {
    EXPECT_EQ(Ports({"--bogus"}).ExitCode, 2);
    const TCommandResult help = Ports({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_THAT(help.Out, HasSubstr("usage: vormelctl ports [options] [DEVICE ...]"));
    EXPECT_THAT(help.Out, HasSubstr("--probe"));
}

} // namespace
} // namespace vormel::test
