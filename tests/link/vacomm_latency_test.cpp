// The low-latency request of TVaComm through a double of its ioctl calls, on a bare
// pseudo-terminal: made at open and undone at close where the driver accepts it, and no error
// where it refuses.

#include "link/vacomm.h"

#include "raw_pty.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <linux/serial.h>
#include <sys/ioctl.h>

namespace vormel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int DriverFlags = ASYNC_SKIP_TEST | ASYNC_SPD_HI; // what the driver held before

struct TCall {
    unsigned long Request;
    int Flags; // the flags handed to TIOCSSERIAL, or those returned by TIOCGSERIAL

    friend bool operator==(const TCall&, const TCall&) = default;
};

void PrintTo(const TCall& call, std::ostream* out) {
    *out << (call.Request == TIOCGSERIAL ? "get " : "set ") << std::hex << call.Flags;
}

// A driver's serial settings: TIOCGSERIAL and TIOCSSERIAL answered from memory, each call
// recorded, either refused with an errno when told.
class TSerialDriver {
  public:
    int Flags = DriverFlags;
    int RefuseGet = 0;
    int RefuseSet = 0;
    std::vector<TCall> Calls;

    TVaComm::TSerialIoctl Ioctl() {
        return [this](int, unsigned long request, void* argument) {
            auto* serial = static_cast<serial_struct*>(argument);
            const int refusal = request == TIOCGSERIAL ? RefuseGet : RefuseSet;
            if (refusal != 0) {
                Calls.push_back({request, -1});
                errno = refusal;
                return -1;
            }
            if (request == TIOCGSERIAL)
                serial->flags = Flags;
            else
                Flags = serial->flags;
            Calls.push_back({request, serial->flags});
            return 0;
        };
    }
};

TEST(VaCommLatency, OpenAsksForLowLatencyAndCloseUndoesIt) {
    TRawPty pty;
    TSerialDriver driver;
    TVaComm port(driver.Ioctl());
    port.Open(pty.DevicePath());
    EXPECT_THAT(driver.Calls, ElementsAre(TCall{TIOCGSERIAL, DriverFlags},
                                          TCall{TIOCSSERIAL, DriverFlags | ASYNC_LOW_LATENCY}));
    EXPECT_EQ(driver.Flags, DriverFlags | ASYNC_LOW_LATENCY);

    driver.Calls.clear();
    port.Close();
    EXPECT_THAT(driver.Calls, ElementsAre(TCall{TIOCGSERIAL, DriverFlags | ASYNC_LOW_LATENCY},
                                          TCall{TIOCSSERIAL, DriverFlags}));
    EXPECT_EQ(driver.Flags, DriverFlags);
    // A second close has nothing to undo.
    driver.Calls.clear();
    port.Close();
    EXPECT_THAT(driver.Calls, IsEmpty());
}

TEST(VaCommLatency, APortAlreadyAtLowLatencyIsLeftAsItIs) {
    TRawPty pty;
    TSerialDriver driver;
    driver.Flags |= ASYNC_LOW_LATENCY; // set by the user, e.g. with setserial
    TVaComm port(driver.Ioctl());
    port.Open(pty.DevicePath());
    port.Close();
    EXPECT_THAT(driver.Calls, ElementsAre(TCall{TIOCGSERIAL, DriverFlags | ASYNC_LOW_LATENCY}));
    EXPECT_EQ(driver.Flags, DriverFlags | ASYNC_LOW_LATENCY);
}

struct TRefusal {
    const char* Name;
    bool AtGet; // else at the set
    int Errno;
};

class VaCommLatencyRefused : public ::testing::TestWithParam<TRefusal> {};

INSTANTIATE_TEST_SUITE_P(Drivers, VaCommLatencyRefused,
                         ::testing::Values(TRefusal{"NoSerialSettings", true, ENOTTY},
                                           TRefusal{"UnknownRequest", true, EINVAL},
                                           TRefusal{"SetNotSupported", false, EINVAL},
                                           TRefusal{"NoPermission", false, EPERM}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The port opens and works as it would without the request; close changes nothing.
TEST_P(VaCommLatencyRefused, ARefusalIsNoErrorAndCloseChangesNothing) {
    TRawPty pty;
    TSerialDriver driver;
    (GetParam().AtGet ? driver.RefuseGet : driver.RefuseSet) = GetParam().Errno;
    TVaComm port(driver.Ioctl());
    ASSERT_NO_THROW(port.Open(pty.DevicePath()));
    EXPECT_TRUE(port.IsOpen());
    EXPECT_TRUE(port.WriteByte('!'));
    EXPECT_EQ(pty.Received(), std::vector<std::uint8_t>{'!'});

    const std::size_t atOpen = driver.Calls.size();
    EXPECT_EQ(atOpen, GetParam().AtGet ? 1u : 2u);
    port.Close();
    EXPECT_EQ(driver.Calls.size(), atOpen) << "nothing to undo";
    EXPECT_EQ(driver.Flags, DriverFlags);
}

// Without a double: a pseudo-terminal refuses the request, and the port works all the same.
TEST(VaCommLatency, APseudoTerminalRefusesTheRequestAndStillWorks) {
    TRawPty pty;
    TVaComm port;
    port.Open(pty.DevicePath());
    EXPECT_TRUE(port.WriteByte('R'));
    EXPECT_EQ(pty.Received(), std::vector<std::uint8_t>{'R'});
    port.Close();
}

} // namespace
} // namespace vormel::test
