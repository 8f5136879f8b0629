// Where the emulated tracker's memory comes from: a file of exactly 128 bytes, or the
// sample configuration, in a new file or in RAM.

#include "tests/emulator/emulator_fixture.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vormel::test {
namespace {

// The sample configuration a fresh emulated tracker holds, byte by byte: what a Read of it
// shows is N0CALL-9 via WIDE1-1, symbol "/>", beacon text "Vormel tracker", beacon interval
// 10, Tx delay 200 ms, pathing rate 3, beacon text interval 5, speeds 13 and 89 km/h, rates
// 30 and 60, course/speed and altitude on, no GPS init string.
TBytes SampleMemoryBytes() {
    TBytes bytes{
        0x82, 0xA0, 0xAC, 0xA2, 0x94, 0x9A, 0x40, // destination APVQJM, shifted
        0x9C, 0x60, 0x86, 0x82, 0x98, 0x98, 0x72, // N0CALL shifted, SSID 9 as 2 * 9 + 96
        0xAE, 0x92, 0x88, 0x8A, 0x62, 0x40, 0x62, // WIDE1 shifted, a blank, SSID 1
        3,                                        // pathing rate
        5,                                        // beacon text interval
        60,                                       // fast beacon rate
        30,                                       // slow beacon rate
        7,                                        // low speed: 13 km/h in knots
        48,                                       // high speed: 89 km/h in knots
        0x05,                                     // flags: course/speed 1, altitude 4
        10,                                       // beacon interval
        250,                                      // Tx delay in steps of 0.8 ms
        '/',  '>',                                // symbol table and code
    };
    for (const char c : std::string_view("Vormel tracker"))
        bytes.push_back(std::uint8_t(c));
    bytes.resize(MemorySize, 0); // the rest of the beacon text; the GPS init string
    return bytes;
}

TBytes ReadWholeMemory(TTrackerLine& line) {
    TBytes bytes;
    for (unsigned a = 0; a < MemorySize; ++a) {
        const TBytes reply = line.Exchange({'R', std::uint8_t(a)}, 1);
        if (reply.size() != 1)
            return bytes;
        bytes.push_back(reply[0]);
    }
    return bytes;
}

TEST(EmulatorMemory, AnAbsentFileIsCreatedWithTheSampleConfiguration) {
    TTempDir dir;
    const auto file = dir / "new-tracker.bin";
    TEmulatorProcess emulator({"--no-pacing", "--memory", file.string()});
    TTrackerLine line(emulator.DevicePath());

    const TBytes created = FileBytes(file);
    EXPECT_EQ(created, SampleMemoryBytes());
    EXPECT_EQ(ReadWholeMemory(line), created);
    // Only the memory file itself is left in the folder, no temporary.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(EmulatorMemory, WithoutAFileTheSampleLivesInRam) {
    TEmulatorProcess emulator({"--no-pacing"});
    TTrackerLine line(emulator.DevicePath());

    EXPECT_EQ(ReadWholeMemory(line), SampleMemoryBytes());
    EXPECT_EQ(line.Exchange({'W', 40, 'X'}, 1), TBytes{'X'});
    EXPECT_EQ(line.Exchange({'R', 40}, 1), TBytes{'X'});
}

class EmulatorWrongSizeMemory : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EmulatorWrongSizeMemory, IsRefusedAndLeftAsItIs) {
    TTempDir dir;
    const auto file = dir / "memory.bin";
    const TBytes original(GetParam(), 0x5A);
    WriteFile(file, original);

    try {
        TEmulatorProcess emulator({"--memory", file.string()});
        FAIL() << "started on a memory file of " << GetParam() << " bytes";
    } catch (const EEmulatorStartError& error) {
        EXPECT_EQ(error.ExitCode(), 2);
        EXPECT_NE(error.ErrorOutput().find(file.string()), std::string::npos)
            << error.ErrorOutput();
        EXPECT_NE(error.ErrorOutput().find("128"), std::string::npos) << error.ErrorOutput();
    }
    EXPECT_EQ(FileBytes(file), original);
}

INSTANTIATE_TEST_SUITE_P(Sizes, EmulatorWrongSizeMemory, ::testing::Values(0, 1, 127, 129, 4096));

TEST(EmulatorMemory, AFolderIsNoMemoryFile) {
    TTempDir dir;
    try {
        TEmulatorProcess emulator({"--memory", dir.Path().string()});
        FAIL() << "started on a folder";
    } catch (const EEmulatorStartError& error) {
        EXPECT_EQ(error.ExitCode(), 2) << error.what();
    }
}

TEST(EmulatorMemory, TwoEmulatorsCannotShareOneFile) {
    TPatternMemory memory;
    TEmulatorProcess first({"--memory", memory.File.string()});
    try {
        TEmulatorProcess second({"--memory", memory.File.string()});
        FAIL() << "a second emulator started on the same memory file";
    } catch (const EEmulatorStartError& error) {
        EXPECT_EQ(error.ExitCode(), 2);
        EXPECT_NE(error.ErrorOutput().find("in use"), std::string::npos) << error.ErrorOutput();
    }
    EXPECT_TRUE(first.IsRunning());
}

} // namespace
} // namespace vormel::test
