// Port names and the serial component's message texts.

#include "link/port_name.h"
#include "link/vacomm_messages.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace vormel {
namespace {

// One name as typed, with the two strings ResolvePortName must return for it: the path to open and
// the name to show, which differ for a numbered COM port.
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

// COM numbers count from 1 and ttyS devices from 0, so COM10 gives /dev/ttyS9. The digits are read
// as a number, which is why COM007 is shown as COM7, and letter case makes no difference. The near
// misses matter as much: a trailing blank, a minus sign or a number as large as 99999999999 leaves
// the text a plain name under /dev. A slash anywhere keeps /dev from being put in front, and so do
// ".", ".." and the empty string.
INSTANTIATE_TEST_SUITE_P(
    Names, PortNameTest,
    ::testing::Values(
        TNameCase{"COM1", "/dev/ttyS0", "COM1"}, TNameCase{"COM9", "/dev/ttyS8", "COM9"},
        TNameCase{"COM10", "/dev/ttyS9", "COM10"},
        TNameCase{"com3", "/dev/ttyS2", "COM3"}, // as the port box completes
        TNameCase{"cOM2", "/dev/ttyS1", "COM2"}, TNameCase{"COM007", "/dev/ttyS6", "COM7"},
        // A bare device name is the device of that name in /dev.
        TNameCase{"ttyUSB0", "/dev/ttyUSB0", "/dev/ttyUSB0"},
        TNameCase{"ttyACM1", "/dev/ttyACM1", "/dev/ttyACM1"},
        TNameCase{"tracker", "/dev/tracker", "/dev/tracker"},
        // Not a numbered COM port, so a bare name too.
        TNameCase{"COM0", "/dev/COM0", "COM0"}, TNameCase{"COM", "/dev/COM", "/dev/COM"},
        TNameCase{"COM1 ", "/dev/COM1 ", "/dev/COM1 "},
        TNameCase{"COM-1", "/dev/COM-1", "/dev/COM-1"},
        TNameCase{"COM99999999999", "/dev/COM99999999999", "/dev/COM99999999999"},
        // A name with a folder is a path, used and shown as typed.
        TNameCase{"/dev/ttyUSB0", "/dev/ttyUSB0", "/dev/ttyUSB0"},
        TNameCase{"/dev/serial/by-id/usb-FTDI-if00", "/dev/serial/by-id/usb-FTDI-if00",
                  "/dev/serial/by-id/usb-FTDI-if00"},
        TNameCase{"./tracker", "./tracker", "./tracker"}, TNameCase{"pts/3", "pts/3", "pts/3"},
        TNameCase{".", ".", "."}, TNameCase{"..", "..", ".."}, TNameCase{"", "", ""}));

// The given text goes into the message as it is, so the caller decides whether a COM name or a
// device path appears.
TEST(VaCommMessagesTest, NameThePortAsShown) {
    EXPECT_EQ(InvalidPortMessage("COM3"), "Invalid port number (COM3)");
    EXPECT_EQ(CantOpenMessage("/dev/ttyUSB0"), "Can't open device /dev/ttyUSB0");
}

// The numbers and texts are those of Linux with untranslated system messages: ENOTTY is 25, EIO 5
// and EBADF 9. Under another platform or language these expectations would not hold.
TEST(VaCommMessagesTest, CarryTheSystemCodeAndText) {
    EXPECT_EQ(DcbMessage(ENOTTY), "Error writing dcb (25), Inappropriate ioctl for device");
    EXPECT_EQ(WriteErrorMessage(EIO), "Write error (5), Input/output error");
    EXPECT_EQ(ReadErrorMessage(EBADF), "Read error (9), Bad file descriptor");
}

// Blanks, line breaks and full stops are stripped from the end as one mixed run: "The device is
// not ready. \n" loses the line break, the blank and then the stop. Text made of nothing else
// becomes empty.
TEST(VaCommMessagesTest, SystemTextLosesTrailingBlanksLineBreaksAndFullStops) {
    const std::pair<const char*, const char*> cases[] = {
        {"Access is denied.\r\n", "Access is denied"},
        {"The device is not ready. \n", "The device is not ready"},
        {"No such device...", "No such device"},
        {"Input/output error", "Input/output error"},
        {"Version 1.2 of the driver", "Version 1.2 of the driver"}, // inner stops stay
        {" .\n", ""},
    };
    // The quotes in the failure output show where the raw text begins and ends, blanks included.
    for (const auto& [raw, clean] : cases)
        EXPECT_EQ(CleanSystemText(raw), clean) << '"' << raw << '"';
}

// Empty lists have cases of their own because they change the sentence: without ports the advice
// is to plug one in, and without known holders the message speaks of another program.
TEST(VaCommMessagesTest, DetailsSayWhyAndWhatToDo) {
    const std::pair<std::string, std::string> cases[] = {
        {NoSuchDeviceDetail({"/dev/ttyS0", "/dev/ttyUSB0 (FT232R USB UART)"}),
         "No such device. The serial ports of this computer: /dev/ttyS0, /dev/ttyUSB0 (FT232R "
         "USB UART)."},
        {NoSuchDeviceDetail({}), "No such device, and this computer shows no serial port: plug "
                                 "in the tracker's cable or adapter, then choose its port."},
        {NotSerialDetail("/tmp/x.qcf", "a regular file"),
         "/tmp/x.qcf is a regular file, not a serial device: choose the tracker's port."},
        {PermissionDetail("/dev/ttyUSB0", "dialout"),
         "Permission denied: your user may not use /dev/ttyUSB0. Add it to the dialout group "
         "(sudo usermod -aG dialout $USER), then log out and in again."},
        {HeldDetail("/dev/ttyUSB0", {"minicom (pid 12)", "screen (pid 40)"}),
         "/dev/ttyUSB0 is held by minicom (pid 12), screen (pid 40): close that program, then "
         "try again."},
        {HeldDetail("/dev/ttyUSB0", {}),
         "Another program holds /dev/ttyUSB0: close it, then try again."},
    };
    for (const auto& [detail, expected] : cases)
        EXPECT_EQ(detail, expected);
}

} // namespace
} // namespace vormel
