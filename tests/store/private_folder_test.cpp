// The program's folders are private: made 0700; one that is a link, another user's, or open to
// others' writes is refused, naming it; files are written without following a planted link.

#include "store/backup_store.h"
#include "store/file_error.h"
#include "store/private_folder.h"
#include "store/write_journal.h"
#include "tests/support/as_nobody.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vormel {
namespace {

namespace fs = std::filesystem;
using test::TTempDir;

// lstat looks at the entry itself, so a link reports its own mode and not its target's. The mask
// 07777 keeps the setuid, setgid and sticky bits too, so a result equal to 0700 means that none of
// them is set.
mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST(PrivateFolder, NewFoldersArePrivateWhateverTheUmask) {
    TTempDir dir;
    // A umask of 0 strips nothing from the mode a folder is made with, so the 0700 checked below
    // has to come from MakePrivateFolder itself. The umask belongs to the whole process and is put
    // back straight after the call.
    const mode_t old = ::umask(0);
    const fs::path folder = dir / "state/vormel-config/backups";
    MakePrivateFolder(folder.string());
    ::umask(old);
    // Each level was missing before the call, so the parents made on the way are checked as well
    // as the last folder.
    for (const fs::path& made : {dir / "state", dir / "state/vormel-config", folder})
        EXPECT_EQ(ModeOf(made), 0700u) << made;
}

TEST(PrivateFolder, AFolderThatIsNotPrivateIsRefusedNamingIt) {
    const struct {
        const char* Name;
        void (*Plant)(const fs::path& own); // makes "vormel-config" unsafe
        const char* Why;
    } cases[] = {
        {"OpenToOthers",
         [](const fs::path& own) { fs::create_directory(own), ::chmod(own.c_str(), 0777); },
         "may be written to by others"},
        {"OpenToTheGroup",
         [](const fs::path& own) { fs::create_directory(own), ::chmod(own.c_str(), 0770); },
         "may be written to by others"},
        {"ALink",
         [](const fs::path& own) {
             // The link's target is itself 0700, which leaves the link as the only ground for the
             // refusal.
             fs::create_directory(own.parent_path() / "elsewhere");
             ::chmod((own.parent_path() / "elsewhere").c_str(), 0700);
             fs::create_directory_symlink(own.parent_path() / "elsewhere", own);
         },
         "is a symbolic link, not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTempDir dir;
        const fs::path own = dir / "vormel-config";
        c.Plant(own);
        try {
            // The folder asked for lies one level below the unsafe one. The check must therefore
            // cover the parent, and the message must name "vormel-config", not "backups".
            MakePrivateFolder((own / "backups").string());
            FAIL() << "an unsafe folder was taken";
        } catch (const EFileError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "File access denied: " + own.string() + " " + c.Why);
            EXPECT_FALSE(error.Detail().empty());
        }
        // Only the ALink case makes "elsewhere", so this line can fail there alone; in the other
        // two cases the path cannot exist.
        EXPECT_FALSE(fs::exists(dir / "elsewhere/backups")) << "the link was followed";
    }
}

TEST(PrivateFolder, AnotherUsersFolderIsRefused) {
    // Only root can leave a folder of its own behind and then go on as another user, so the test
    // is skipped for everyone else.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a folder that is not the user's own";
    TTempDir dir;
    ::chmod(dir.Path().c_str(), 0755); // so that nobody may look into it
    const fs::path own = dir / "vormel-config";
    fs::create_directory(own);
    ::chmod(own.c_str(), 0755); // root's own, and private enough for root
    // The check answers with a bool that becomes the child's exit code, 0 for true, because a
    // failed EXPECT inside a child process would not be counted in this one.
    const int exit = test::ExitOfCheckAsNobody([&] {
        try {
            MakePrivateFolder(own.string());
            // No exception means that the foreign folder was taken, which counts as a failed
            // check.
            return false;
        } catch (const EFileError& error) {
            return std::string(error.what()) ==
                   "File access denied: " + own.string() + " is not the user's own folder";
        }
    });
    EXPECT_EQ(exit, 0);
}

TEST(PrivateFolder, ARecordWrittenOverAPlantedLinkLeavesTheLinksTargetAlone) {
    TTempDir dir;
    const fs::path folder = dir / "vormel-config";
    MakePrivateFolder(folder.string());
    const TWriteJournal journal(folder.string());
    const fs::path victim = dir / "victim.txt";
    test::WriteFile(victim, {'k', 'e', 'e', 'p'});
    // Both names the journal will use for this port are occupied by links before Begin runs. A
    // write that opened either of them through the link would overwrite the four bytes of the
    // victim.
    fs::create_symlink(victim, journal.ImagePath("/dev/ttyUSB0"));
    fs::create_symlink(victim, journal.RecordPath("/dev/ttyUSB0"));

    journal.Begin("/dev/ttyUSB0", std::vector<std::uint8_t>(128, 0x41));

    EXPECT_EQ(test::FileBytes(victim), (std::vector<std::uint8_t>{'k', 'e', 'e', 'p'}));
    // symlink_status does not follow links, so a regular file here shows that the link itself was
    // replaced. Plain status would look through a surviving link and report the victim, which is
    // regular too.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(journal.ImagePath("/dev/ttyUSB0"))));
    EXPECT_EQ(ModeOf(journal.ImagePath("/dev/ttyUSB0")), 0600u);
    EXPECT_EQ(test::FileBytes(journal.ImagePath("/dev/ttyUSB0")),
              std::vector<std::uint8_t>(128, 0x41));
}

TEST(PrivateFolder, BackupsListRegularFilesOnlyAndAFileInPlaceOfTheFolderIsNamed) {
    TTempDir dir;
    const fs::path folder = dir / "backups";
    fs::create_directory(folder);
    test::WriteFile(folder / "20261222T105307Z-N0CALL-7.qcf", std::vector<std::uint8_t>(128, 1));
    // This link and the folder below it carry well-formed backup names, and the link leads to a
    // regular file. The name alone therefore cannot exclude them; the type of the entry itself has
    // to.
    fs::create_symlink("/etc/passwd", folder / "20261222T105308Z-N0CALL-7.qcf");
    fs::create_directory(folder / "20261222T105309Z-N0CALL-7.qcf");
    const std::vector<TBackupEntry> entries = ListBackups(folder.string());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name, "20261222T105307Z-N0CALL-7.qcf");

    test::WriteFile(dir / "file", {1});
    try {
        ListBackups((dir / "file").string());
        FAIL() << "a file was listed as a folder";
    } catch (const EFileError& error) {
        // The message carries the path, so the user learns which entry stands where the folder
        // should be.
        EXPECT_EQ(std::string(error.what()), "Invalid filename: " + (dir / "file").string());
    }
}

} // namespace
} // namespace vormel
