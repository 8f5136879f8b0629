/*
 * Checks how backups of a tracker's configuration are named, where they are kept and how they are
 * listed. Time, call sign and folder are passed in, so names can be predicted and the files stay
 * in temporary folders. The paths KeepBackup returns are read back and compared with what
 * ListBackups finds. A taken name leads to a numbered one until the numbers run out.
 */
#include "store/backup_store.h"
#include "store/dump_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace vormel {
namespace {

using namespace std::chrono;
using test::TTempDir;

const system_clock::time_point Noon = sys_days{2026y / 12 / 22} + 10h + 53min + 7s;

TEST(BackupFileName, IsTheUtcTimeAndThePlainCallSign) {
    EXPECT_EQ(BackupFileName(Noon, "N0CALL-7"), "20261222T105307Z-N0CALL-7.qcf");
    EXPECT_EQ(BackupFileName(Noon, ""), "20261222T105307Z-nocall.qcf");
    // Bytes that could form a path or are not plain ASCII become underscores one for one: "../"
    // gives three, "x" stays, "/" and 0xE9 give one each, so the name stays inside its folder.
    EXPECT_EQ(BackupFileName(Noon, "../x/\xE9"), "20261222T105307Z-___x__.qcf");
}

TEST(BackupFolder, FollowsXdgDataHomeThenHome) {
    // The environment belongs to the whole process, so both values are copied first and put back
    // at the end; an empty copy stands for a variable that was not set.
    const std::string savedData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(BackupFolder(), "/data/vormel-config/backups");
    ::setenv("XDG_DATA_HOME", "relative", 1); // not absolute: ignored, as the standard says
    ::setenv("HOME", "/home/op", 1);
    EXPECT_EQ(BackupFolder(), "/home/op/.local/share/vormel-config/backups");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    EXPECT_THROW(BackupFolder(), EFileError);
    savedData.empty() ? ::unsetenv("XDG_DATA_HOME")
                      : ::setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    savedHome.empty() ? ::unsetenv("HOME") : ::setenv("HOME", savedHome.c_str(), 1);
}

TEST(KeepBackup, WritesEachReadAsItsOwnFileAndListsThemNewestFirst) {
    TTempDir home;
    const std::string folder = home / "share/vormel-config/backups";
    const std::vector<std::uint8_t> first(128, 1), second(32, 2), third(128, 3);
    const std::string a = KeepBackup(folder, first, "N0CALL-7", Noon);
    const std::string b = KeepBackup(folder, second, "N0CALL-7", Noon); // same second
    const std::string c = KeepBackup(folder, third, "N0CALL-9", Noon + 1h);
    EXPECT_NE(a, b);
    EXPECT_EQ(test::ReadFile(a), std::string(128, '\1'));
    EXPECT_EQ(test::ReadFile(b), std::string(32, '\2'));

    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    const auto list = ListBackups(folder);
    ASSERT_EQ(list.size(), 3u);
    // Within one second the numbered file is the newer. Plain descending name order would not do:
    // "-2.qcf" sorts below ".qcf", as '-' is less than '.', and would put a ahead of b.
    EXPECT_EQ(list[0].Path, c);
    EXPECT_EQ(list[1].Path, b);
    EXPECT_EQ(list[2].Path, a);
    EXPECT_EQ(list[1].Size, 32u);
}

TEST(KeepBackup, AFullSetOfNamesForOneSecondSaysSo) {
    TTempDir home;
    const std::string folder = home / "share/vormel-config/backups";
    const std::string first = KeepBackup(folder, std::vector<std::uint8_t>(8, 1), "N0CALL", Noon);
    const std::string stem = first.substr(0, first.size() - 4);
    // Numbering starts at 2, so 2 to 10000 are 9999 names, and with the plain one written above
    // all 10000 are taken.
    for (int n = 2; n <= 10000; ++n)
        test::WriteFile(stem + "-" + std::to_string(n) + ".qcf", "x");
    try {
        KeepBackup(folder, std::vector<std::uint8_t>(8, 2), "N0CALL", Noon);
        FAIL() << "a backup was kept under a taken name";
    } catch (const EFileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "every backup name of this second is taken: 20261222T105307Z-N0CALL.qcf and "
                  "9999 numbered ones");
    }
}

TEST(KeepBackup, ReadsFinishingAtTheSameMomentKeepABackupEach) {
    TTempDir home;
    const std::string folder = home / "backups";
    constexpr int Reads = 20;
    // Sized before the threads start: each writes its own element, so no lock is needed and no
    // reallocation can move the elements.
    std::vector<std::string> paths(Reads);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < Reads; ++i)
        threads.emplace_back([&, i] {
            // The fill value is the thread's number, so a path or a file mixed up between two
            // reads shows in the contents.
            const std::vector<std::uint8_t> dump(128, static_cast<std::uint8_t>(i));
            ++ready;
            while (ready < Reads) // all start together, in the same second of the same call sign
                std::this_thread::yield();
            paths[i] = KeepBackup(folder, dump, "N0CALL-7", Noon);
        });
    for (std::thread& thread : threads)
        thread.join();
    std::set<std::string> distinct(paths.begin(), paths.end());
    EXPECT_EQ(distinct.size(), std::size_t(Reads));
    for (int i = 0; i < Reads; ++i)
        EXPECT_EQ(test::ReadFile(paths[i]), std::string(128, static_cast<char>(i))) << paths[i];
    EXPECT_EQ(ListBackups(folder).size(), std::size_t(Reads)) << "no file but the backups";
}

TEST(KeepBackup, FailsWithAFileErrorWhenTheFolderCannotBeMade) {
    TTempDir home;
    test::WriteFile(home / "file", "x"); // a file where a folder should be
    const std::vector<std::uint8_t> dump(4, 1);
    EXPECT_THROW(KeepBackup(home / "file/backups", dump, "N0CALL", Noon), EFileError);
    // Listing a folder that was never made gives an empty list, not an error.
    EXPECT_TRUE(ListBackups(home / "absent").empty());
}

} // namespace
} // namespace vormel
