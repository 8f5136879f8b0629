// The step every successful Read ends with: the dump, then its backup, each reported.

#include "store/keep_read.h"
#include "tests/support/file_bytes.h"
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

} // namespace
} // namespace vormel
