// The port discovery: labels, stable names, and which processes hold a port open.

#include "link/port_discovery.h"

#include "port_holder_process.h"
#include "raw_pty.h"
#include "tests/support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace vormel {
namespace {

namespace fs = std::filesystem;
using test::TTempDir;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

// One expected label. `Name` becomes the test's suffix through the name generator of the suite
// below, so it must be unique there and hold only letters, digits and underscores.
struct TLabelCase {
    const char* Name;
    // Filled as an aggregate in the order of the entry's members; `{}` in the last two places
    // leaves an id unset, and the label then has no bracketed part.
    TPortEntry Entry;
    const char* Label;
};

class PortLabelTest : public ::testing::TestWithParam<TLabelCase> {};

TEST_P(PortLabelTest, ShowsWhatTheSystemKnows) {
    EXPECT_EQ(PortLabel(GetParam().Entry), GetParam().Label);
}

// The label drops a leading `/dev/` and keeps the rest, so `/dev/pts/4` gives `pts/4` and not `4`,
// while a path outside `/dev` stays whole. The dash comes only with a description. The ids are
// lower-case hexadecimal padded to four digits: 0x000a is shown as `000a`.
INSTANTIATE_TEST_SUITE_P(
    Entries, PortLabelTest,
    ::testing::Values(TLabelCase{"Usb",
                                 {"/dev/ttyUSB0", "", "FT232R USB UART", 0x0403, 0x6001},
                                 "ttyUSB0 \u2014 FT232R USB UART (0403:6001)"},
                      TLabelCase{"SmallIdsKeepFourDigits",
                                 {"/dev/ttyACM1", "", "Pico", 0x2e8a, 0x000a},
                                 "ttyACM1 \u2014 Pico (2e8a:000a)"},
                      TLabelCase{"NoDescription",
                                 {"/dev/ttyUSB3", "", "", 0x1a86, 0x7523},
                                 "ttyUSB3 (1a86:7523)"},
                      TLabelCase{"NoIds",
                                 {"/dev/ttyS0", "", "Built-in port", {}, {}},
                                 "ttyS0 \u2014 Built-in port"},
                      TLabelCase{"NothingKnown", {"/dev/pts/4", "", "", {}, {}}, "pts/4"},
                      TLabelCase{"OutsideDev", {"/tmp/tracker", "", "", {}, {}}, "/tmp/tracker"},
                      TLabelCase{"BareName", {"ttyUSB0", "", "", {}, {}}, "ttyUSB0"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A folder laid out like /dev/serial/by-id, with links to stand-in devices.
class StablePortNameTest : public ::testing::Test {
  protected:
    // The folders come first because an output stream creates no missing parent. ttyUSB0 gets one
    // link, ttyUSB1 two and ttyUSB2 none, one device for each outcome tested below.
    StablePortNameTest() {
        fs::create_directories(Dir / "dev");
        fs::create_directories(Dir / "by-id");
        for (const char* device : {"ttyUSB0", "ttyUSB1", "ttyUSB2"})
            std::ofstream(Dir / "dev" / device).put('\0');
        // A relative target is resolved from the folder that holds the link: from `by-id`,
        // `../dev/ttyUSB0` leads to `Dir/dev/ttyUSB0`. The next two links are absolute, so both
        // forms have to resolve to the device.
        fs::create_symlink("../dev/ttyUSB0", Dir / "by-id" / "usb-FTDI_FT232R_A1-if00-port0");
        // B2 is made before A2, the reverse of their order by name, so creation order cannot stand
        // in for sorting.
        fs::create_symlink(Dir / "dev" / "ttyUSB1", Dir / "by-id" / "usb-Prolific_B2-if00-port0");
        fs::create_symlink(Dir / "dev" / "ttyUSB1", Dir / "by-id" / "usb-Prolific_A2-if00-port0");
    }
    std::string ById() const { return (Dir / "by-id").string(); }
    std::string Device(const char* name) const { return (Dir / "dev" / name).string(); }

    TTempDir Dir;
};

TEST_F(StablePortNameTest, FindsTheLinkToTheDevice) {
    EXPECT_EQ(StablePortName(Device("ttyUSB0"), ById()),
              (Dir / "by-id" / "usb-FTDI_FT232R_A1-if00-port0").string());
}

TEST_F(StablePortNameTest, OfSeveralLinksTakesTheFirstByName) {
    EXPECT_EQ(StablePortName(Device("ttyUSB1"), ById()),
              (Dir / "by-id" / "usb-Prolific_A2-if00-port0").string());
}

TEST_F(StablePortNameTest, IsEmptyWithoutALinkOrWithoutTheFolder) {
    // The device file exists here and only the link is lacking; in the next check the whole folder
    // is absent, which must give the same empty name and no exception.
    EXPECT_EQ(StablePortName(Device("ttyUSB2"), ById()), "");
    EXPECT_EQ(StablePortName(Device("ttyUSB0"), (Dir / "missing").string()), "");
}

TEST_F(StablePortNameTest, AStableNameGivenIsItsOwnStableName) {
    const std::string link = (Dir / "by-id" / "usb-FTDI_FT232R_A1-if00-port0").string();
    EXPECT_EQ(StablePortName(link, ById()), link);
}

// A folder laid out like /proc: each process with its descriptors as links to what they have
// open, its name, and for a pseudo-terminal master its fdinfo.
class FakeProcTest : public ::testing::Test {
  protected:
    // Each pair in `fds` is a link target and the extra text for its fdinfo; its place in the list
    // becomes the descriptor number. The targets need not exist, since a symbolic link can be made
    // to a missing path, so no real device is required.
    void Process(int pid, const std::string& command,
                 const std::vector<std::pair<std::string, std::string>>& fds) {
        const fs::path process = Dir / std::to_string(pid);
        fs::create_directories(process / "fd");
        fs::create_directories(process / "fdinfo");
        // The name ends in a newline, as in the real /proc, yet the tests expect `minicom` without
        // it: the reader has to strip it.
        std::ofstream(process / "comm") << command << "\n";
        int number = 0;
        for (const auto& [target, info] : fds) {
            const std::string fd = std::to_string(number++);
            fs::create_symlink(target, process / "fd" / fd);
            // `info` follows the two usual lines, so a `tty-index` entry has to be found below the
            // first line. It brings its own newline.
            std::ofstream(process / "fdinfo" / fd) << "pos:\t0\nflags:\t02\n" << info;
        }
    }
    std::vector<TPortHolder> Holders(const std::string& device) {
        return PortHolders(device, Dir.Path().string());
    }

    TTempDir Dir;
};

TEST_F(FakeProcTest, NamesEveryProcessWithTheDeviceOpenByPid) {
    Process(812, "gpsd", {{"/dev/ttyUSB0", ""}});
    // The match is the second descriptor, so looking at a process's first one alone would miss it.
    Process(77, "minicom", {{"/dev/null", ""}, {"/dev/ttyUSB0", ""}});
    Process(90, "bash", {{"/dev/ttyUSB1", ""}});
    EXPECT_THAT(Holders("/dev/ttyUSB0"),
                ElementsAre(Field(&TPortHolder::Pid, 77), Field(&TPortHolder::Pid, 812)));
    EXPECT_EQ(Holders("/dev/ttyUSB0").front().Command, "minicom");
    EXPECT_THAT(Holders("/dev/ttyUSB2"), IsEmpty());
}

TEST_F(FakeProcTest, TheOtherEndOfAPseudoTerminalDoesNotHoldIt) {
    // Master index 7 belongs to `/dev/pts/7`, so process 300 is left out although it also has that
    // slave open. Process 301 has a master too, but of index 8, and therefore counts as a holder:
    // the index decides, not the mere presence of `/dev/ptmx`.
    Process(300, "emulator", {{"/dev/ptmx", "tty-index:\t7\n"}, {"/dev/pts/7", ""}});
    Process(301, "other-emulator", {{"/dev/ptmx", "tty-index:\t8\n"}, {"/dev/pts/7", ""}});
    Process(302, "picocom", {{"/dev/pts/7", ""}});
    EXPECT_THAT(Holders("/dev/pts/7"),
                ElementsAre(Field(&TPortHolder::Pid, 301), Field(&TPortHolder::Pid, 302)));
}

TEST_F(FakeProcTest, SkipsWhatIsNoProcess) {
    fs::create_directories(Dir / "self");
    fs::create_symlink("/dev/ttyUSB0", Dir / "self" / "x");
    // Twenty digits exceed even a 64-bit integer, so this folder passes a digits-only check but
    // must still be rejected when converted. `-5` below does convert, but is no process id.
    fs::create_directories(Dir / "99999999999999999999" / "fd");
    fs::create_symlink("/dev/ttyUSB0", Dir / "99999999999999999999" / "fd" / "0");
    fs::create_directories(Dir / "-5" / "fd");
    fs::create_symlink("/dev/ttyUSB0", Dir / "-5" / "fd" / "0");
    Process(41, "", {{"/dev/ttyUSB0", ""}});
    // A process whose name cannot be read is still reported, with an empty command. As the matcher
    // takes exactly one element, it also proves that the three folders above were skipped.
    fs::remove(Dir / "41" / "comm");
    EXPECT_THAT(Holders("/dev/ttyUSB0"), ElementsAre(Field(&TPortHolder::Command, "")));
    EXPECT_THAT(PortHolders("/dev/ttyUSB0", (Dir / "missing").string()), IsEmpty());
}

// Many devices from one pass: each gets exactly the holders it gets when asked alone, also a
// pseudo-terminal whose other end holds a second one, and a device named twice.
TEST_F(FakeProcTest, SeveralDevicesInOnePassEachGetTheirOwnHolders) {
    // Process 300 owns the master of pts/7 and is left out for that device only; for pts/8 it is
    // an ordinary holder. The exclusion must therefore be made per device, not once per process.
    Process(300, "emulator",
            {{"/dev/ptmx", "tty-index:\t7\n"}, {"/dev/pts/7", ""}, {"/dev/pts/8", ""}});
    Process(301, "picocom", {{"/dev/pts/7", ""}});
    Process(812, "gpsd", {{"/dev/ttyUSB0", ""}});
    Process(77, "minicom", {{"/dev/ttyUSB1", ""}, {"/dev/ttyUSB0", ""}});
    struct TCase {
        std::string Device;
        std::vector<int> Pids;
    };
    // The order is that of the request. A device nobody holds keeps its place with an empty list,
    // and ttyUSB0, asked for first and last, gets its full list both times.
    const std::vector<TCase> cases = {
        {"/dev/ttyUSB0", {77, 812}}, {"/dev/pts/7", {301}}, {"/dev/ttyUSB1", {77}},
        {"/dev/ttyUSB2", {}},        {"/dev/pts/8", {300}}, {"/dev/ttyUSB0", {77, 812}},
    };
    std::vector<std::string> devices;
    for (const TCase& c : cases)
        devices.push_back(c.Device);
    const std::vector<std::vector<TPortHolder>> each =
        PortHoldersOfEach(devices, Dir.Path().string());
    // Stops the test on a wrong count, because the loop indexes `each` by the positions in
    // `cases`.
    ASSERT_EQ(each.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::vector<int> pids;
        for (const TPortHolder& holder : each[i])
            pids.push_back(holder.Pid);
        EXPECT_EQ(pids, cases[i].Pids) << cases[i].Device;
        EXPECT_EQ(each[i].size(), Holders(cases[i].Device).size()) << cases[i].Device;
        for (std::size_t h = 0; h < each[i].size(); ++h)
            EXPECT_EQ(each[i][h].Command, Holders(cases[i].Device)[h].Command);
    }
    // Index 2 is `/dev/ttyUSB1`, held by process 77 alone.
    EXPECT_EQ(each[2].front().Command, "minicom");
    EXPECT_THAT(PortHoldersOfEach({}, Dir.Path().string()), IsEmpty());
}

// The real /proc: another program that opened the port is seen; the test itself, holding the
// pseudo-terminal's master, is its other end and is not.
TEST(PortHoldersTest, SeesAnotherProgramHoldingAPseudoTerminal) {
    test::TRawPty pty;
    EXPECT_THAT(PortHolders(pty.DevicePath()), IsEmpty());
    {
        // The lookup follows at once, so the holder must have the device open when its constructor
        // returns. The end of this block destroys it, and the last check relies on the device
        // being free by then.
        test::TPortHolderProcess holder(pty.DevicePath());
        const std::vector<TPortHolder> holders = PortHolders(pty.DevicePath());
        // Fatal on purpose: `front()` on an empty vector is undefined.
        ASSERT_EQ(holders.size(), 1u);
        EXPECT_NE(holders.front().Pid, ::getpid());
        EXPECT_EQ(holders.front().Command, "vormel-port-hol"); // the system keeps 15 characters
    }
    EXPECT_THAT(PortHolders(pty.DevicePath()), IsEmpty());
}

TEST(DescribePortTest, ADeviceTheSystemDoesNotListKeepsItsPathAndNothingMore) {
    test::TRawPty pty;
    const TPortEntry entry = DescribePort(pty.DevicePath());
    EXPECT_EQ(entry.Device, pty.DevicePath());
    EXPECT_EQ(entry.Description, "");
    EXPECT_FALSE(entry.VendorId);
    EXPECT_FALSE(entry.ProductId);
}

// Several devices at once keep their order and their paths as given, a device named twice
// included.
TEST(DescribePortTest, SeveralDevicesKeepTheirOrderAndPaths) {
    test::TRawPty first;
    test::TRawPty second;
    // The second terminal is named before the first, so an answer in order of creation would fail.
    // The missing device stands in the middle, where dropping it would shift the entry after it.
    const std::vector<std::string> devices = {second.DevicePath(), first.DevicePath(),
                                              "/dev/no-such-port", second.DevicePath()};
    const std::vector<TPortEntry> entries = DescribePorts(devices);
    ASSERT_EQ(entries.size(), devices.size());
    for (std::size_t i = 0; i < devices.size(); ++i) {
        EXPECT_EQ(entries[i].Device, devices[i]);
        // Asking for many must describe a device just as asking for it alone does, the missing one
        // included.
        EXPECT_EQ(entries[i].Description, DescribePort(devices[i]).Description);
        EXPECT_EQ(entries[i].StableName, "");
    }
    EXPECT_THAT(DescribePorts({}), IsEmpty());
}

} // namespace
} // namespace vormel
