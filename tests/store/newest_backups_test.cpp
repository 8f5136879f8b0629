// The newest backups of a crowded folder are the head of the whole list, cut anywhere, also
// inside one second where the modification times decide and past entries that are no backup.

#include "store/newest_backups.h"

#include "store/backup_store.h"
#include "store/file_error.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vormel {
namespace {

namespace fs = std::filesystem;
using test::TTempDir;

struct TNewestBackupsTest : ::testing::Test {
    // A file `name` modified `seconds` after an hour of the same day.
    void File(const std::string& name, int seconds) {
        const fs::path path = Dir / name;
        std::ofstream(path) << name;
        fs::last_write_time(path, Hour + std::chrono::seconds(seconds));
    }

    TTempDir Dir;
    const fs::file_time_type Hour = fs::file_time_type::clock::now() - std::chrono::hours(1);
};

TEST_F(TNewestBackupsTest, AreTheHeadOfTheWholeListCutAnywhere) {
    File("20261222T105307Z-N0CALL-7.qcf", 10);
    File("20261222T105306Z-N0CALL-7.qcf", 20); // written later, but of an earlier second
    // Three Reads in one second: the order is that of their writing, not of their names.
    File("20261222T105308Z-B.qcf", 3);
    File("20261222T105308Z-A.qcf", 5);
    File("20261222T105308Z-C.qcf", 1);
    File("20261222T105308Z-D.qcf", 5); // the same time as A: the name decides
    File("20261221T000000Z-OLD.qcf", 0);
    File("kept-by-hand.qcf", 0);
    // What is no backup is passed over wherever it would sort.
    fs::create_directory(Dir / "20991231T235959Z-FOLDER.qcf");
    fs::create_symlink(Dir / "gone", Dir / "20991231T235958Z-DANGLING.qcf");
    fs::create_symlink(Dir / "20261221T000000Z-OLD.qcf", Dir / "20261222T105308Z-LINK.qcf");
    File(".20991231T235959Z-HIDDEN.qcf", 0);
    File("20991231T235959Z-NOTES.txt", 0);

    const std::string folder = Dir.Path().string();
    const std::vector<TBackupEntry> all = ListBackups(folder);
    // The link is passed over too: backups are regular files, and no link is followed.
    ASSERT_EQ(all.size(), 8u);
    for (std::size_t count = 0; count <= all.size() + 2; ++count) {
        const std::vector<TBackupEntry> newest = ListNewestBackups(folder, count);
        ASSERT_EQ(newest.size(), std::min(count, all.size())) << count;
        for (std::size_t i = 0; i < newest.size(); ++i) {
            EXPECT_EQ(newest[i].Name, all[i].Name) << "count " << count << ", entry " << i;
            EXPECT_EQ(newest[i].Path, all[i].Path);
            EXPECT_EQ(newest[i].ModifiedNs, all[i].ModifiedNs);
            EXPECT_EQ(newest[i].Size, all[i].Size);
        }
    }
}

TEST_F(TNewestBackupsTest, AnAbsentFolderHasNoneAndAFileIsNoFolder) {
    EXPECT_TRUE(ListNewestBackups((Dir / "missing").string(), 30).empty());
    File("plain", 0);
    EXPECT_THROW(ListNewestBackups((Dir / "plain").string(), 30), EFileError);
}

} // namespace
} // namespace vormel
