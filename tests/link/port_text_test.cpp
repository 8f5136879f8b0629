// Port names and the serial component's message texts.

#include "link/port_name.h"
#include "link/vacomm_messages.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace vormel {
namespace {

struct TNameCase {
    const char* Typed;
    const char* Device;
    const char* Shown;
};

class PortNameTest : public ::testing::TestWithParam<TNameCase> {};

TEST_P(PortNameTest, ResolvesComNamesAndKeepsPathsAsTyped) {
    const TPortName port = ResolvePortName(GetParam().Typed);
    EXPECT_EQ(port.DevicePath, GetParam().Device);
    EXPECT_EQ(port.Shown, GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PortNameTest,
    ::testing::Values(TNameCase{"COM1", "/dev/ttyS0", "COM1"},
                      TNameCase{"COM9", "/dev/ttyS8", "COM9"},
                      TNameCase{"COM10", "/dev/ttyS9", "COM10"},
                      TNameCase{"com3", "/dev/ttyS2", "COM3"}, // as the port box completes
                      TNameCase{"cOM2", "/dev/ttyS1", "COM2"},
                      TNameCase{"COM007", "/dev/ttyS6", "COM7"},
                      // Not a numbered COM port: the name is the device path.
                      TNameCase{"COM0", "COM0", "COM0"}, TNameCase{"COM", "COM", "COM"},
                      TNameCase{"COM1 ", "COM1 ", "COM1 "}, TNameCase{"COM-1", "COM-1", "COM-1"},
                      TNameCase{"COM99999999999", "COM99999999999", "COM99999999999"},
                      TNameCase{"/dev/ttyUSB0", "/dev/ttyUSB0", "/dev/ttyUSB0"},
                      TNameCase{"tracker", "tracker", "tracker"}));

TEST(VaCommMessagesTest, NameThePortAsShown) {
    EXPECT_EQ(InvalidPortMessage("COM3"), "Invalid port number (COM3)");
    EXPECT_EQ(CantOpenMessage("/dev/ttyUSB0"), "Can't open device /dev/ttyUSB0");
}

TEST(VaCommMessagesTest, CarryTheSystemCodeAndText) {
    EXPECT_EQ(DcbMessage(ENOTTY), "Error writing dcb (25), Inappropriate ioctl for device");
    EXPECT_EQ(WriteErrorMessage(EIO), "Write error (5), Input/output error");
    EXPECT_EQ(ReadErrorMessage(EBADF), "Read error (9), Bad file descriptor");
}

TEST(VaCommMessagesTest, SystemTextLosesTrailingBlanksLineBreaksAndFullStops) {
    const std::pair<const char*, const char*> cases[] = {
        {"Access is denied.\r\n", "Access is denied"},
        {"The device is not ready. \n", "The device is not ready"},
        {"No such device...", "No such device"},
        {"Input/output error", "Input/output error"},
        {"Version 1.2 of the driver", "Version 1.2 of the driver"}, // inner stops stay
        {" .\n", ""},
    };
    for (const auto& [raw, clean] : cases)
        EXPECT_EQ(CleanSystemText(raw), clean) << '"' << raw << '"';
}

} // namespace
} // namespace vormel
