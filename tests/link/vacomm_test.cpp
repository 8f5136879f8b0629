// TVaComm, the real serial port, on a bare pseudo-terminal: line settings, the receive queue
// at open, byte transfer, a hung-up line, exclusive access and the open failures.

#include "link/vacomm.h"
#include "link/vacomm_error.h"
#include "link/vacomm_messages.h"

#include "port_holder_process.h"
#include "raw_pty.h"
#include "tests/support/as_nobody.h"
#include "tests/support/serial_lock.h"
#include "tests/support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vormel::test {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct TOpenFailure {
    std::string Message;
    std::string Detail;
    std::optional<EPortOpenFailure> Why = {}; // none when the error is no EPortOpenError
};

TOpenFailure OpenFailureWithDetail(TVaComm& port, const std::string& name) {
    try {
        port.Open(name);
    } catch (const EPortOpenError& error) {
        return {error.what(), error.Detail(), error.Why()};
    } catch (const EVaCommError& error) {
        return {error.what(), error.Detail()};
    }
    return {"(opened)", ""};
}

std::string OpenFailure(TVaComm& port, const std::string& name) {
    return OpenFailureWithDetail(port, name).Message;
}

// Takes one byte, looking for it at most `limit` (ample for a loaded machine); the port
// itself never waits.
std::optional<std::uint8_t> TakeWithin(TVaComm& port, std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    do {
        std::uint8_t byte = 0;
        if (port.ReadByte(byte))
            return byte;
        std::this_thread::sleep_for(1ms);
    } while (std::chrono::steady_clock::now() < end);
    return std::nullopt;
}

class VaCommTest : public ::testing::Test {
  protected:
    TRawPty Pty;
    TVaComm Port;
};

TEST_F(VaCommTest, OpensWithTheTrackersLineSettings) {
    Port.Open(Pty.DevicePath());
    ASSERT_TRUE(Port.IsOpen());
    EXPECT_EQ(Port.DeviceName(), Pty.DevicePath());
    const termios line = Pty.LineSettings();
    EXPECT_EQ(cfgetospeed(&line), speed_t(B4800));
    EXPECT_EQ(cfgetispeed(&line), speed_t(B4800));
    EXPECT_EQ(line.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u) << "parity, 2 stop bits or RTS/CTS";
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF), 0u) << "XON/XOFF handshake";
    EXPECT_NE(line.c_cflag & CREAD, 0u);
    EXPECT_EQ(line.c_lflag & (ICANON | ECHO), 0u) << "not a raw line";
}

TEST_F(VaCommTest, WritesEachByteAndReadsWhatHasArrivedInOrder) {
    Port.Open(Pty.DevicePath());
    EXPECT_TRUE(Port.WriteByte('!'));
    EXPECT_TRUE(Port.WriteByte(0x00));
    EXPECT_TRUE(Port.WriteByte(0xFF));
    EXPECT_THAT(Pty.Received(10s, 3), ElementsAre('!', 0x00, 0xFF));

    Pty.Send({'A', 'T', 0x00, 0x80});
    EXPECT_EQ(TakeWithin(Port), 'A');
    EXPECT_EQ(TakeWithin(Port), 'T');
    EXPECT_EQ(TakeWithin(Port), 0x00);
    EXPECT_EQ(TakeWithin(Port), 0x80);
    std::uint8_t untouched = 0x55;
    EXPECT_FALSE(Port.ReadByte(untouched));
    EXPECT_EQ(untouched, 0x55) << "a read that finds nothing leaves its destination alone";
}

TEST_F(VaCommTest, AReadWithATimeLimitWaitsForTheNextByteAndNoLonger) {
    Port.Open(Pty.DevicePath());
    using TClock = std::chrono::steady_clock;
    std::uint8_t byte = 0x55;

    // Nothing comes: false once the limit has passed (never sooner), the byte untouched.
    auto start = TClock::now();
    EXPECT_FALSE(Port.ReadByteWithin(byte, 30ms));
    EXPECT_GE(TClock::now() - start, 30ms);
    EXPECT_FALSE(Port.ReadByteWithin(byte, 0ms));
    EXPECT_EQ(byte, 0x55);

    // A byte sent while the port waits is taken as it comes, long before the limit.
    std::thread sender([&] {
        std::this_thread::sleep_for(50ms);
        Pty.Send({0x42, 0x43});
    });
    start = TClock::now();
    const bool taken = Port.ReadByteWithin(byte, 20s);
    const auto waited = TClock::now() - start;
    sender.join();
    EXPECT_TRUE(taken);
    EXPECT_EQ(byte, 0x42);
    EXPECT_GE(waited, 50ms);
    EXPECT_LT(waited, 10s);
    EXPECT_TRUE(Port.ReadByteWithin(byte, 1s));
    EXPECT_EQ(byte, 0x43);

    // A hung-up line fails the wait as it fails a read.
    Pty.HangUp();
    EXPECT_THROW(Port.ReadByteWithin(byte, 1s), EVaCommError);
}

// Waits until bytes the master sent wait at the slave end, which the line carries them to a
// moment after the write; `peek` is a raw descriptor of the slave that is never read.
void WaitUntilWaitingAt(int peek) {
    pollfd waiting{peek, POLLIN, 0};
    ::poll(&waiting, 1, 10'000);
}

TEST_F(VaCommTest, FreshlyOpenedPortHoldsNoEarlierBytes) {
    // Held open throughout, so the slave's queue outlives the port's close.
    const int peek = ::open(Pty.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(peek, 0);
    termios raw{};
    ASSERT_EQ(::tcgetattr(peek, &raw), 0);
    ::cfmakeraw(&raw);
    ASSERT_EQ(::tcsetattr(peek, TCSANOW, &raw), 0);

    Pty.Send({1, 2, 3}); // arrived before the open
    WaitUntilWaitingAt(peek);
    Port.Open(Pty.DevicePath());
    std::this_thread::sleep_for(20ms);
    std::uint8_t byte = 0;
    EXPECT_FALSE(Port.ReadByte(byte)) << "received before the open: " << int(byte);

    Pty.Send({4, 5, 6}); // left unread at the close
    WaitUntilWaitingAt(peek);
    Port.Close();
    Port.Open(Pty.DevicePath());
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(Port.ReadByte(byte)) << "left from the last open: " << int(byte);
    ::close(peek);
}

TEST_F(VaCommTest, HungUpLineFailsReadsAndWritesWithTheSystemText) {
    Port.Open(Pty.DevicePath());
    Pty.HangUp();
    std::uint8_t byte = 0;
    try {
        Port.ReadByte(byte);
        FAIL() << "a read on a hung-up line succeeded";
    } catch (const EVaCommError& error) {
        EXPECT_STREQ(error.what(), "Read error (5), Input/output error");
    }
    try {
        Port.WriteByte('R');
        FAIL() << "a write on a hung-up line succeeded";
    } catch (const EVaCommError& error) {
        EXPECT_STREQ(error.what(), "Write error (5), Input/output error");
    }
    Port.Close();
    EXPECT_FALSE(Port.IsOpen());
}

TEST_F(VaCommTest, OpenWhileOpenFailsAndLeavesThePortAsItWas) {
    Port.Open(Pty.DevicePath());
    TRawPty other;
    EXPECT_EQ(OpenFailure(Port, other.DevicePath()), PortOpenMessage);
    ASSERT_TRUE(Port.IsOpen());
    EXPECT_TRUE(Port.WriteByte('$'));
    EXPECT_THAT(Pty.Received(), ElementsAre('$')) << "the open port is still the first device";
    EXPECT_THAT(other.Received(50ms), IsEmpty());
}

TEST_F(VaCommTest, CloseOnAClosedPortSendsNothing) {
    Port.Close();
    Port.Open(Pty.DevicePath());
    Port.Close();
    Port.Close();
    EXPECT_FALSE(Port.IsOpen());
    EXPECT_THAT(Pty.Received(100ms), IsEmpty());
}

TEST_F(VaCommTest, ByteWrittenJustBeforeCloseStillLeaves) {
    Port.Open(Pty.DevicePath());
    Port.WriteByte('$');
    Port.Close();
    EXPECT_THAT(Pty.Received(), ElementsAre('$'));
}

TEST_F(VaCommTest, MissingDeviceIsAnInvalidPortNumberAndTheDetailNamesThePortsThatExist) {
    const std::pair<const char*, const char*> cases[] = {
        {"/dev/vormel-no-such-device", "Invalid port number (/dev/vormel-no-such-device)"},
        {"COM200", "Invalid port number (COM200)"},
        {"com201", "Invalid port number (COM201)"},
        {"vormel-no-such-port", "Invalid port number (/dev/vormel-no-such-port)"},
        {"./no-such-port-here", "Invalid port number (./no-such-port-here)"},
    };
    for (const auto& [name, message] : cases) {
        const TOpenFailure failure = OpenFailureWithDetail(Port, name);
        EXPECT_EQ(failure.Message, message);
        EXPECT_EQ(failure.Detail.rfind("No such device", 0), 0u) << failure.Detail;
        EXPECT_EQ(failure.Why, EPortOpenFailure::NoSuchPort);
        EXPECT_FALSE(Port.IsOpen());
    }
}

TEST_F(VaCommTest, WhatIsNoSerialLineIsRefusedWithoutHangingAndLeavesNothingOpen) {
    TTempDir dir;
    std::ofstream(dir / "plain-file") << "not a line";
    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir / "fifo", dir / "link-to-fifo");
    const std::string null = DeviceWithoutLineSettings(dir.Path());
    const struct {
        std::string Device;
        std::string Message;
        std::string Detail;
    } cases[] = {
        {null, DcbMessage(ENOTTY),
         null + " is a device without line settings, not a serial device"},
        {(dir / "plain-file").string(), CantOpenMessage((dir / "plain-file").string()),
         "is a regular file, not a serial device"},
        {(dir / "folder").string(), CantOpenMessage((dir / "folder").string()),
         "is a directory, not a serial device"},
        // Opened, a FIFO without a writer could block a reader for ever.
        {(dir / "fifo").string(), CantOpenMessage((dir / "fifo").string()),
         "is a FIFO, not a serial device"},
        {(dir / "link-to-fifo").string(), CantOpenMessage((dir / "link-to-fifo").string()),
         "is a FIFO, not a serial device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Device);
        const TOpenFailure failure = OpenFailureWithDetail(Port, c.Device);
        EXPECT_EQ(failure.Message, c.Message);
        EXPECT_THAT(failure.Detail, ::testing::HasSubstr(c.Detail));
        EXPECT_EQ(failure.Why, EPortOpenFailure::NotSerial);
        EXPECT_FALSE(Port.IsOpen());
        EXPECT_THAT(SerialLockFiles(c.Device), IsEmpty());
    }
    Port.Open(Pty.DevicePath()); // the failures left nothing open
    EXPECT_TRUE(Port.IsOpen());
}

TEST_F(VaCommTest, PortHeldByAnotherProgramCannotBeOpened) {
    TTempDir dir;
    const std::filesystem::path link = dir / "tracker";
    std::filesystem::create_symlink(Pty.DevicePath(), link);
    {
        TPortHolderProcess holder(Pty.DevicePath());
        const TOpenFailure failure = OpenFailureWithDetail(Port, Pty.DevicePath());
        EXPECT_EQ(failure.Message, CantOpenMessage(Pty.DevicePath()));
        EXPECT_EQ(failure.Why, EPortOpenFailure::InUse);
        // The holder is named when this user may see its open files, as root may.
        if (::geteuid() == 0)
            EXPECT_THAT(failure.Detail, ::testing::MatchesRegex(".* is held by "
                                                                "vormel-port-holder \\(pid "
                                                                "[0-9]+\\): close that program.*"));
        else
            EXPECT_THAT(failure.Detail, ::testing::HasSubstr("close"));
        // The same device under another name is held all the same.
        EXPECT_EQ(OpenFailure(Port, link.string()), CantOpenMessage(link.string()));
        EXPECT_FALSE(Port.IsOpen());
    }
    Port.Open(link.string()); // free again once the other program has let go
    EXPECT_TRUE(Port.IsOpen());
}

// A device the user may not use is refused as access denied, with the group that may.
TEST_F(VaCommTest, DeviceTheUserMayNotUseIsAccessDenied) {
    ASSERT_EQ(::chmod(Pty.DevicePath().c_str(), 0600), 0);
    const int exit = ExitOfCheckAsNobody([&] {
        TVaComm port;
        const TOpenFailure failure = OpenFailureWithDetail(port, Pty.DevicePath());
        return failure.Message == CantOpenMessage(Pty.DevicePath()) &&
               failure.Why == EPortOpenFailure::AccessDenied &&
               failure.Detail.starts_with("Permission denied");
    });
    EXPECT_EQ(exit, 0) << (exit == 3 ? "the child could not drop to nobody" : "not access denied");
}

TEST_F(VaCommTest, OpenPortTurnsAwayUnprivilegedOpenersAndCloseLetsThemIn) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: the test lets a child running as nobody try the device";
    ASSERT_EQ(::chmod(Pty.DevicePath().c_str(), 0666), 0);
    // The errno of an open(2) by uid 65534 in a child process, 0 when it succeeded.
    const auto openAsNobody = [&] {
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(255);
            const int fd = ::open(Pty.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
            ::_exit(fd >= 0 ? 0 : errno);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    Port.Open(Pty.DevicePath());
    EXPECT_EQ(openAsNobody(), EBUSY);
    Port.Close();
    EXPECT_EQ(openAsNobody(), 0);

    // Another program keeping the line open (a tracker emulator does) must not keep it
    // exclusive after the port is closed.
    const int other = ::open(Pty.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(other, 0);
    Port.Open(Pty.DevicePath());
    EXPECT_EQ(openAsNobody(), EBUSY);
    Port.Close();
    EXPECT_EQ(openAsNobody(), 0);
    ::close(other);
}

TEST_F(VaCommTest, CloseLeavesNoLockFile) {
    Port.Open(Pty.DevicePath());
    Port.Close();
    EXPECT_THAT(SerialLockFiles(Pty.DevicePath()), IsEmpty());
    {
        TVaComm dropped;
        dropped.Open(Pty.DevicePath());
    } // closed by its destructor
    EXPECT_THAT(SerialLockFiles(Pty.DevicePath()), IsEmpty());
}

} // namespace
} // namespace vormel::test
