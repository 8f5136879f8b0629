// Where the emulated tracker's memory comes from: a file of exactly 128 bytes, or the
// sample configuration, in a new file or in RAM.

#include "tests/emulator/emulator_fixture.h"

#include "config/config_image.h"
#include "config/decode_image.h"

#include <gtest/gtest.h>

namespace vormel::test {
namespace {

TConfigImage ImageOf(const TBytes& bytes) {
    TConfigImage image;
    for (std::size_t a = 0; a < bytes.size() && a < TConfigImage::Size; ++a)
        image.Set(a, bytes[a]);
    return image;
}

// The settings a user sees after reading a fresh emulated tracker.
TConfigFields SampleSettings() {
    TConfigFields fields;
    fields.CallSign = "N0CALL-9";
    fields.Path = "WIDE1-1";
    fields.SymbolTable = "/";
    fields.SymbolCode = ">";
    fields.BeaconText = "Vormel tracker";
    fields.BeaconInterval = "10";
    fields.TxDelay = "200";
    fields.PathingRate = "3";
    fields.BeaconTextInterval = "5";
    fields.LowSpeed = "13";
    fields.HighSpeed = "89";
    fields.SlowBeaconRate = "30";
    fields.FastBeaconRate = "60";
    fields.GpsConfig = "";
    fields.CseSpd = true;
    fields.Altitude = true;
    return fields;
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
    ASSERT_EQ(created.size(), MemorySize);
    EXPECT_EQ(DecodeImage(ImageOf(created)), SampleSettings());
    EXPECT_EQ(ReadWholeMemory(line), created);
    // Only the memory file itself is left in the folder, no temporary.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(EmulatorMemory, WithoutAFileTheSampleLivesInRam) {
    TEmulatorProcess emulator({"--no-pacing"});
    TTrackerLine line(emulator.DevicePath());

    const TBytes memory = ReadWholeMemory(line);
    ASSERT_EQ(memory.size(), MemorySize);
    EXPECT_EQ(DecodeImage(ImageOf(memory)), SampleSettings());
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
