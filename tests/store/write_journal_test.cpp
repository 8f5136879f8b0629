/*
 * Checks which folder the journal picks from the environment, and how a port's entry goes from
 * Begin through Find to End. Begin puts a dump and a record on disk, Find gives them back by port
 * name, and End takes them away. The journal tests work on real files in a temporary folder, with
 * a fixed time and computed bytes, so what comes back can be compared exactly.
 */
#include "store/dump_file.h"
#include "store/write_journal.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace vormel {
namespace {

using namespace std::chrono;
using test::TTempDir;

// A fixed instant, 10:53:07 UTC, so that the time text in a record can be checked to the second.
const system_clock::time_point Noon = sys_days{2026y / 12 / 22} + 10h + 53min + 7s;

// Bytes climb by 7 and wrap at 256: Dump(72, 3) starts 3, 10, 17. Since 7 is odd, no value repeats
// within 256 bytes, and two different seeds differ at every address.
std::vector<std::uint8_t> Dump(std::size_t size, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t a = 0; a < size; ++a)
        bytes[a] = static_cast<std::uint8_t>(a * 7 + seed);
    return bytes;
}

// Sets an environment variable for one test and puts the old value back afterwards.
class TEnv {
  public:
    TEnv(const char* name, const char* value) : Name_(name) {
        // The old value is copied into a string because setenv may overwrite or move the text that
        // getenv points to.
        if (const char* old = std::getenv(name))
            Old_ = old;
        // A null value unsets the variable, which is a different case from setting it to an empty
        // string.
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~TEnv() { Old_ ? ::setenv(Name_, Old_->c_str(), 1) : ::unsetenv(Name_); }

  private:
    // Held as a pointer and used again in the destructor, so the name must outlive the object;
    // string literals do.
    const char* Name_;
    std::optional<std::string> Old_;
};

TEST(WriteJournalFolder, FollowsXdgStateHomeThenHome) {
    struct TCase {
        const char* StateHome;
        const char* Home;
        const char* Folder; // nullptr: no folder
    };
    const TCase cases[] = {
        {"/state", "/home/op", "/state/vormel-config"},
        {"relative", "/home/op", "/home/op/.local/state/vormel-config"}, // ignored: not absolute
        {"", "/home/op", "/home/op/.local/state/vormel-config"},
        {nullptr, "/home/op", "/home/op/.local/state/vormel-config"},
        {nullptr, nullptr, nullptr},
        {"relative", "also-relative", nullptr},
    };
    for (const TCase& c : cases) {
        // Both variables are put back at the end of each pass, so no case sees the values of the
        // one before.
        const TEnv state("XDG_STATE_HOME", c.StateHome);
        const TEnv home("HOME", c.Home);
        if (c.Folder)
            EXPECT_EQ(WriteJournalFolder(), c.Folder) << (c.StateHome ? c.StateHome : "(unset)");
        else
            EXPECT_THROW(WriteJournalFolder(), EFileError);
    }
}

TEST(WriteJournal, KeepsTheImageAndTheRecordUntilTheWriteEnds) {
    TTempDir dir;
    const TWriteJournal journal((dir / "state/vormel-config").string());
    EXPECT_FALSE(journal.Find("/dev/ttyUSB0"));

    const auto dump = Dump(72, 3);
    const TWriteRecord begun = journal.Begin("/dev/ttyUSB0", dump, Noon);
    // Addresses count from 0, so 72 bytes end at address 71.
    EXPECT_EQ(begun.LastAddress, 71);
    // The image is a dump that a write takes as it stands.
    EXPECT_EQ(LoadDump(begun.ImagePath), dump);

    const std::optional<TWriteRecord> found = journal.Find("/dev/ttyUSB0");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Port, "/dev/ttyUSB0");
    EXPECT_EQ(found->Time, "2026-12-22 10:53:07 UTC");
    EXPECT_EQ(found->LastAddress, 71);
    EXPECT_EQ(found->ImagePath, begun.ImagePath);

    // Every folder made for it is private to the user.
    for (const char* folder : {"state", "state/vormel-config"}) {
        struct stat info {};
        ASSERT_EQ(::stat((dir / folder).c_str(), &info), 0);
        // The mask drops the file type bits from the mode and leaves the permissions, which must
        // be the owner's alone.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }

    journal.End("/dev/ttyUSB0");
    EXPECT_FALSE(journal.Find("/dev/ttyUSB0"));
    // An empty folder shows that the image went along with the record.
    EXPECT_TRUE(std::filesystem::is_empty(journal.Folder()));
    journal.End("/dev/ttyUSB0"); // nothing there: nothing happens
}

TEST(WriteJournal, EachPortHasARecordOfItsOwn) {
    TTempDir dir;
    const TWriteJournal journal((dir / "journal").string());
    // Names that a plain replacement of "/" would make one.
    const std::string ports[] = {"/dev/ttyUSB0", "/dev/tty_USB0", "/dev/tty%2FUSB0", "..", "."};
    // The index serves as the seed, so each port gets a different image; two ports sharing a file
    // would show up below as wrong bytes.
    for (std::size_t i = 0; i < std::size(ports); ++i)
        journal.Begin(ports[i], Dump(128, std::uint8_t(i)), Noon);
    for (std::size_t i = 0; i < std::size(ports); ++i) {
        const auto record = journal.Find(ports[i]);
        ASSERT_TRUE(record) << ports[i];
        EXPECT_EQ(LoadDump(record->ImagePath), Dump(128, std::uint8_t(i))) << ports[i];
        // Every file stays inside the folder.
        EXPECT_EQ(std::filesystem::path(record->ImagePath).parent_path(), dir / "journal");
    }
    // Ending one port must leave the entry of a port with a similar name in place.
    journal.End("/dev/tty_USB0");
    EXPECT_FALSE(journal.Find("/dev/tty_USB0"));
    EXPECT_TRUE(journal.Find("/dev/ttyUSB0"));
}

TEST(WriteJournal, ADamagedRecordStillCounts) {
    TTempDir dir;
    const TWriteJournal journal(dir.Path().string());
    journal.Begin("COM2", Dump(128, 0), Noon);
    // Overwrites a good record with one whose address lies past the 128-byte image (last address
    // 127) and which has no time. The entry must still be found, with address 0 and an empty time
    // in place of the bad values.
    test::WriteFile(journal.RecordPath("COM2"), "last-address=999\ngarbage\n");
    const auto record = journal.Find("COM2");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->LastAddress, 0);
    EXPECT_EQ(record->Time, "");
}

TEST(WriteJournal, AFolderThatCannotBeMadeFailsTheBegin) {
    TTempDir dir;
    // A regular file stands where a parent folder is needed. This fails for root as well, which a
    // folder closed by permissions would not.
    test::WriteFile((dir / "file").string(), "x");
    const TWriteJournal journal((dir / "file/vormel-config").string());
    EXPECT_THROW(journal.Begin("/dev/ttyUSB0", Dump(128, 0), Noon), EFileError);
    EXPECT_FALSE(journal.Find("/dev/ttyUSB0"));
}

} // namespace
} // namespace vormel
