// The step every successful Read ends with: the dump, then its backup, each reported.

#include "store/keep_read.h"

#include "config/encode_image.h"
#include "store/backup_store.h"
#include "store/newest_backups.h"
#include "tests/support/file_bytes.h"
#include "tests/support/sample_settings.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace vormel {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TTempDir;
using test::WriteFile;

// The backups of each test go to a folder of its own.
class KeepReadTest : public testing::Test {
  protected:
    // KeepRead takes no folder for its backups, so the fixture steers it through XDG_DATA_HOME
    // before each test body runs. Dir is a member and therefore already built here.
    KeepReadTest() {
        const char* saved = std::getenv("XDG_DATA_HOME");
        // Copied into a string before setenv, because changing the variable may invalidate the
        // pointer getenv returned. nullopt keeps "not set" apart from "set but empty".
        Saved_ = saved ? std::optional<std::string>(saved) : std::nullopt;
        ::setenv("XDG_DATA_HOME", (Dir / "data").c_str(), 1);
        // Byte a holds a + 1: offset 0 holds 1 and offset 31 holds 32, so a shifted or shortened
        // dump does not match Expected.
        for (std::size_t a = 0; a < TConfigImage::Size; ++a)
            Image.Set(a, static_cast<std::uint8_t>(a + 1));
    }
    ~KeepReadTest() override {
        Saved_ ? ::setenv("XDG_DATA_HOME", Saved_->c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    }
    // The first `size` bytes of the image as a string, to compare with ReadFile. `size` must not
    // exceed the image's size.
    std::string Expected(std::size_t size) const {
        return {Image.Bytes().begin(), Image.Bytes().begin() + std::ptrdiff_t(size)};
    }

    TTempDir Dir;
    TConfigImage Image;

  private:
    std::optional<std::string> Saved_;
};

TEST_F(KeepReadTest, WritesTheDumpThenItsBackup) {
    // The second argument is the last address read, not a count: 31 gives 32 bytes here, as 127
    // gives 128 below.
    const TKeptRead kept = KeepRead(Image, 31, Dir / "config.qcf");
    EXPECT_TRUE(kept.DumpWritten());
    EXPECT_EQ(ReadFile(Dir / "config.qcf"), Expected(32));
    ASSERT_TRUE(kept.Backup.Kept) << kept.Backup.Error;
    EXPECT_EQ(fs::path(kept.Backup.Path).parent_path(), Dir / "data/vormel-config/backups");
    EXPECT_EQ(ReadFile(kept.Backup.Path), Expected(32));
}

TEST_F(KeepReadTest, KeepsTheBackupWhenTheDumpCannotBeWritten) {
    WriteFile(Dir / "config.qcf", "earlier");
    ::chmod((Dir / "config.qcf").c_str(), 0444);
    const TKeptRead kept = KeepRead(Image, 127, Dir / "config.qcf");
    EXPECT_FALSE(kept.DumpWritten());
    // An ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(kept.DumpError.has_value());
    EXPECT_STREQ(kept.DumpError->what(), "File access denied");
    EXPECT_EQ(ReadFile(Dir / "config.qcf"), "earlier");
    ASSERT_TRUE(kept.Backup.Kept) << "the Read is not lost";
    EXPECT_EQ(ReadFile(kept.Backup.Path), Expected(128));
}

TEST_F(KeepReadTest, ReportsABackupThatCannotBeKeptAndFailsNothingElse) {
    // With a regular file in the place of the data folder, no folder can be made beneath it, not
    // even by root, whom permission bits would not stop.
    WriteFile(Dir / "data", "a file where the folder should be");
    const TKeptRead kept = KeepRead(Image, 127, Dir / "config.qcf");
    EXPECT_TRUE(kept.DumpWritten());
    EXPECT_FALSE(kept.Backup.Kept);
    EXPECT_NE(kept.Backup.Error.find("vormel-config/backups"), std::string::npos)
        << kept.Backup.Error;
}

TEST_F(KeepReadTest, WithoutADumpKeepsOnlyTheBackup) {
    const TKeptRead kept = KeepRead(Image, 127, std::nullopt);
    // Without a path there is neither a dump nor an error: a dump that was not asked for is no
    // failure.
    EXPECT_FALSE(kept.DumpPath.has_value());
    EXPECT_FALSE(kept.DumpError.has_value());
    EXPECT_TRUE(kept.Backup.Kept);
    EXPECT_FALSE(fs::exists(Dir / "config.qcf"));
}

// A tracker's image with its own call sign, or one setting changed.
TConfigImage TrackerImage(const std::string& callSign, const std::string& beaconText = "x") {
    TConfigFields fields = test::SampleSettings();
    fields.CallSign = callSign;
    fields.BeaconText = beaconText;
    return EncodeImage(fields);
}

std::vector<std::string> BackupNamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const TBackupEntry& entry : ListBackups(folder))
        names.push_back(entry.Name);
    return names;
}

// A Read that gives the bytes of the newest backup of its tracker keeps no new one and says
// which holds them; any other keeps one, named with its port.
TEST_F(KeepReadTest, ASecondReadOfTheSameBytesKeepsNoNewBackup) {
    const std::string folder = BackupFolder();
    const TKeptRead first = KeepRead(TrackerImage("DL1ABC-9"), 127, std::nullopt, "/dev/ttyUSB0");
    ASSERT_TRUE(first.Backup.Kept) << first.Backup.Error;
    EXPECT_FALSE(first.Backup.Unchanged);
    EXPECT_TRUE(first.Backup.Path.ends_with("-DL1ABC-9@ttyUSB0.qcf")) << first.Backup.Path;

    // The same bytes, even on another port: the first backup holds them.
    const TKeptRead again =
        KeepRead(TrackerImage("DL1ABC-9"), 127, Dir / "config.qcf", "/dev/ttyUSB1");
    ASSERT_TRUE(again.Backup.Kept) << again.Backup.Error;
    EXPECT_TRUE(again.Backup.Unchanged);
    EXPECT_EQ(again.Backup.Path, first.Backup.Path);
    EXPECT_TRUE(again.DumpWritten()) << "the dump is written all the same";
    EXPECT_EQ(ListBackups(folder).size(), 1u);

    // A shorter range is other bytes: a backup of its own.
    const TKeptRead shorter = KeepRead(TrackerImage("DL1ABC-9"), 31, std::nullopt, "/dev/ttyUSB0");
    EXPECT_FALSE(shorter.Backup.Unchanged);
    EXPECT_EQ(ListBackups(folder).size(), 2u);
}

TEST_F(KeepReadTest, OnlyTheNewestBackupOfTheTrackerCounts) {
    const std::string folder = BackupFolder();
    const auto now = std::chrono::system_clock::now();
    // An old state, then a changed one: reading the old state again is a change back, kept.
    KeepBackup(folder, TrackerImage("DL1ABC", "old").Bytes(), "DL1ABC",
               now - std::chrono::hours(2));
    const std::string changed = KeepBackup(folder, TrackerImage("DL1ABC", "new").Bytes(), "DL1ABC",
                                           now - std::chrono::hours(1));
    // Another tracker read since, whose name could be DL1ABC's numbered 2: not DL1ABC's newest.
    KeepBackup(folder, TrackerImage("DL1ABC-2").Bytes(), "DL1ABC-2", now - std::chrono::minutes(1));
    const std::optional<TBackupEntry> newest = NewestBackupOf(folder, "DL1ABC");
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->Path, changed);

    const TKeptRead back = KeepRead(TrackerImage("DL1ABC", "old"), 127, std::nullopt, "COM1");
    EXPECT_FALSE(back.Backup.Unchanged);
    EXPECT_EQ(ListBackups(folder).size(), 4u);
    // And again: now the newest holds it.
    const TKeptRead same = KeepRead(TrackerImage("DL1ABC", "old"), 127, std::nullopt, "COM1");
    EXPECT_TRUE(same.Backup.Unchanged);
    EXPECT_EQ(same.Backup.Path, back.Backup.Path);
    EXPECT_EQ(ListBackups(folder).size(), 4u);
}

// Backups kept before ports were named count as any other; a damaged newest one, a link or a
// folder in its place holds nothing, and the Read is kept anew.
TEST_F(KeepReadTest, EarlierBackupsAreReadAsTheyAre) {
    const std::string folder = BackupFolder();
    const TConfigImage image = TrackerImage("N0CALL-7");
    const auto now = std::chrono::system_clock::now();
    const std::string old =
        KeepBackup(folder, image.Bytes(), "N0CALL-7", now - std::chrono::hours(1));
    EXPECT_TRUE(KeepRead(image, 127, std::nullopt, "/dev/ttyUSB0").Backup.Unchanged);

    WriteFile(old, "damaged");
    const TKeptRead damaged = KeepRead(image, 127, std::nullopt, "/dev/ttyUSB0");
    EXPECT_FALSE(damaged.Backup.Unchanged);
    fs::remove(damaged.Backup.Path);
    fs::remove(old);
    fs::create_directory(old); // a folder of a backup's name
    EXPECT_FALSE(KeepRead(image, 127, std::nullopt, "/dev/ttyUSB0").Backup.Unchanged);
    EXPECT_EQ(BackupNamesIn(folder).size(), 1u) << "the folder is no backup";
}

TEST(BackupNames, NameThePortAndAreTakenApartAgain) {
    struct TCase {
        const char* Port;
        const char* Word;
    } const cases[] = {
        {"/dev/ttyUSB0", "ttyUSB0"},
        {"/dev/pts/9", "pts_9"},
        {"/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A5-if00-port0",
         "usb-FTDI_FT232R_USB_UART_A5-if00-port0"},
        {"COM1", "COM1"},
        {"../x@y z", ".._x_y_z"},
        {"", ""},
    };
    const auto noon =
        std::chrono::sys_days{std::chrono::year(2026) / 12 / 22} + std::chrono::hours(10);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Port);
        EXPECT_EQ(BackupPortWord(c.Port), c.Word);
        const std::string name = BackupFileName(noon, "N0CALL-7", c.Port);
        const std::optional<TBackupName> parts = ParseBackupName(name);
        ASSERT_TRUE(parts) << name;
        EXPECT_EQ(parts->Call, "N0CALL-7");
        EXPECT_EQ(parts->Port, c.Word);
    }
    EXPECT_EQ(BackupPortWord(std::string(300, 'a')).size(), 64u);
    EXPECT_EQ(ParseBackupName("20261222T100000Z-N0CALL-7.qcf")->Port, "");
    EXPECT_FALSE(ParseBackupName("kept-by-hand.qcf"));
    EXPECT_FALSE(ParseBackupName("20261222T100000Z-@ttyUSB0.qcf"));
}

TEST(KeepBackup, NumbersANameTakenBeforeThePort) {
    TTempDir dir;
    const auto noon =
        std::chrono::sys_days{std::chrono::year(2026) / 12 / 22} + std::chrono::hours(10);
    const std::string folder = dir / "backups";
    KeepBackup(folder, std::vector<std::uint8_t>(8, 1), "N0CALL-7", noon, "/dev/ttyUSB0");
    const std::string second =
        KeepBackup(folder, std::vector<std::uint8_t>(8, 2), "N0CALL-7", noon, "/dev/ttyUSB0");
    EXPECT_EQ(fs::path(second).filename(), "20261222T100000Z-N0CALL-7-2@ttyUSB0.qcf");
    EXPECT_EQ(ParseBackupName(fs::path(second).filename())->Port, "ttyUSB0");
}

} // namespace
} // namespace vormel
