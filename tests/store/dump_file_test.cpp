/*
 * Exercises the saving, loading and error wording of dumps against real files, with a fresh
 * temporary folder for each test that touches the disk. Saves that should fail go through one
 * helper that turns the thrown file error into its text, so a test compares the message and then
 * looks at what is left on disk. Contents are compared as strings, with counting bytes as the data
 * where a mix of two dumps would have to show.
 */
#include "config/request_refused.h"
#include "store/dump_file.h"
#include "tests/support/as_nobody.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vormel {
namespace {

using test::ReadFile;
using test::TTempDir;
using test::WriteFile;

// Values count up from first and wrap at 256. Bytes(32, 7) holds 7 to 38, so it differs from the
// start of Bytes(128), 0 to 31, at every position.
std::vector<std::uint8_t> Bytes(std::size_t n, std::uint8_t first = 0) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<std::uint8_t>(first + i);
    return bytes;
}

std::string AsString(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Gives an empty text when the save succeeds. An exception of another type is not caught here and
// fails the calling test.
std::string SaveError(const std::string& path, std::span<const std::uint8_t> bytes) {
    try {
        SaveDump(path, bytes);
    } catch (const EFileError& error) {
        return error.what();
    }
    return "";
}

TEST(FileErrorMessage, MapsSystemErrorsByMeaning) {
    // The EIO row expects the number in the text, so it holds only where EIO is 5, as on Linux.
    const struct {
        int Code;
        const char* Message;
    } cases[] = {
        {ENOENT, "File not found"},
        {ENOTDIR, "Invalid filename"},
        {ENAMETOOLONG, "Invalid filename"},
        {ELOOP, "Invalid filename"},
        {EMFILE, "Too many open files"},
        {ENFILE, "Too many open files"},
        {EACCES, "File access denied"},
        {EPERM, "File access denied"},
        {EROFS, "File access denied"},
        {ENOSPC, "Disk full"},
        {EDQUOT, "Disk full"},
        {EFBIG, "File size limit reached"},
        {EIO, "I/O error 5"},
        {EISDIR, "File access denied"}, // as making a file where a folder is, on Windows
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileErrorMessage(c.Code), c.Message) << c.Code;
}

TEST(SaveDump, ReplacesAnEarlierDumpWholeAndLeavesNoTemporaryFile) {
    TTempDir folder;
    const std::string path = folder / "config.qcf";
    SaveDump(path, Bytes(128));
    EXPECT_EQ(ReadFile(path), AsString(Bytes(128)));
    SaveDump(path, Bytes(32, 7)); // a short dump leaves nothing of the longer one
    EXPECT_EQ(ReadFile(path), AsString(Bytes(32, 7)));
    // Walking the folder finds a leftover under whatever name it has, which a check for one known
    // temporary name would miss.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path().filename(), "config.qcf");
        ++files;
    }
    EXPECT_EQ(files, 1u);
}

TEST(SaveDump, AReadOnlyDumpIsNotReplacedEvenByRoot) {
    TTempDir folder;
    const std::string path = folder / "config.qcf";
    WriteFile(path, "earlier");
    ::chmod(path.c_str(), 0444);
    // Permission bits do not stop root from writing, so under root the refusal has to come from
    // SaveDump itself.
    EXPECT_EQ(SaveError(path, Bytes(128)), "File access denied");
    EXPECT_EQ(ReadFile(path), "earlier");
}

TEST(SaveDump, FailuresLeaveTheEarlierDumpWhole) {
    TTempDir folder;
    const std::string earlier = folder / "config.qcf";
    WriteFile(earlier, "earlier");
    // A missing folder is a path that is not found: "Invalid filename", as a name through a
    // file is.
    EXPECT_EQ(SaveError(folder / "missing/config.qcf", Bytes(4)), "Invalid filename");
    EXPECT_EQ(SaveError(earlier + "/config.qcf", Bytes(4)), "Invalid filename");
    // 300 characters exceed the 255-byte limit for one name on common Linux file systems.
    EXPECT_EQ(SaveError(folder / std::string(300, 'n'), Bytes(4)), "Invalid filename");
    std::filesystem::create_directory(folder / "dir.qcf");
    EXPECT_EQ(SaveError(folder / "dir.qcf", Bytes(4)), "File access denied");
    EXPECT_EQ(ReadFile(earlier), "earlier");
}

TEST(SaveDump, AFolderWithoutWritePermissionIsRefused) {
    // Root writes anywhere, so the refusal is shown by an unprivileged child.
    TTempDir folder;
    // The outer folder is opened to 0755 so that the child can reach this one; otherwise the
    // refusal could come from the outer folder and prove nothing about 0555.
    const std::string locked = folder / "locked";
    std::filesystem::create_directory(locked);
    ::chmod(folder.Path().c_str(), 0755);
    ::chmod(locked.c_str(), 0555);
    EXPECT_EQ(test::ExitOfCheckAsNobody([&] {
                  const std::vector<std::uint8_t> bytes(4, 1);
                  return SaveError(locked + "/config.qcf", bytes) == "File access denied";
              }),
              0)
        << "3: could not drop privileges";
    EXPECT_FALSE(std::filesystem::exists(locked + "/config.qcf"));
}

TEST(LoadDump, ReadsUpTo128BytesAndRefusesMore) {
    TTempDir folder;
    WriteFile(folder / "a.qcf", std::string(128, 'a'));
    EXPECT_EQ(LoadDump(folder / "a.qcf").size(), 128u);
    WriteFile(folder / "empty.qcf", "");
    EXPECT_TRUE(LoadDump(folder / "empty.qcf").empty());
    // One byte over the limit is refused as a request, not reported as a file error.
    WriteFile(folder / "big.qcf", std::string(129, 'b'));
    EXPECT_THROW(LoadDump(folder / "big.qcf"), ERequestRefused);
    // EXPECT_THROW would check only the type; catching the error here lets its text be compared,
    // and ADD_FAILURE covers a load that throws nothing.
    try {
        LoadDump(folder / "none.qcf");
        ADD_FAILURE();
    } catch (const EFileError& error) {
        EXPECT_STREQ(error.what(), "File not found");
    }
}

} // namespace
} // namespace vormel
