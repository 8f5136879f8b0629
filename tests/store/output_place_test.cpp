// Outputs replace only regular files, follow symbolic links, and are checked before a command
// fetches anything.

#include "store/dump_file.h"
#include "store/output_place.h"
#include "tests/support/as_nobody.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vormel {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TTempDir;
using test::WriteFile;

const std::vector<std::uint8_t> Dump(128, 0x5A);

// The error of a call, as "message | detail"; empty when it succeeds.
template <class F> std::string ErrorOf(F call) {
    try {
        call();
    } catch (const EFileError& error) {
        return std::string(error.what()) + " | " + error.Detail();
    }
    return "";
}

// A folder holding one of each kind of thing that is not a regular file.
class TIrregularFiles {
  public:
    TIrregularFiles() {
        fs::create_directory(Dir / "folder.qcf");
        EXPECT_EQ(::mkfifo((Dir / "fifo.qcf").c_str(), 0600), 0);
        Socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string socketPath = Dir / "socket.qcf";
        socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(Socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // A device node of its own (a copy of /dev/null) where the system lets us make one, as
        // it does for root, which CI runs as; replacing it would harm nothing.
        if (::mknod((Dir / "device.qcf").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0)
            Names.push_back("device.qcf");
        fs::create_symlink("fifo.qcf", Dir / "link-to-fifo.qcf");
    }
    ~TIrregularFiles() { ::close(Socket_); }

    TTempDir Dir;
    std::vector<std::string> Names = {"folder.qcf", "fifo.qcf", "socket.qcf", "link-to-fifo.qcf"};

  private:
    int Socket_ = -1;
};

TEST(SaveDump, ReplacesNothingButARegularFile) {
    TIrregularFiles files;
    for (const std::string& name : files.Names) {
        const fs::path path = files.Dir / name;
        const fs::file_type before = fs::symlink_status(path).type();
        const std::string error = ErrorOf([&] { SaveDump(path, Dump); });
        EXPECT_EQ(error.rfind("File access denied | ", 0), 0u) << name << ": " << error;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
        EXPECT_EQ(fs::symlink_status(path).type(), before) << name << " was replaced";
        EXPECT_EQ(ErrorOf([&] { CheckOutputPlace(path); }), error) << name;
    }
    EXPECT_NE(ErrorOf([&] { SaveDump(files.Dir / "folder.qcf", Dump); }).find("a directory"),
              std::string::npos);
    EXPECT_NE(ErrorOf([&] {
                  SaveDump(files.Dir / "link-to-fifo.qcf", Dump);
              }).find("it leads to " + (files.Dir / "fifo.qcf").string() + ", a FIFO"),
              std::string::npos);
    // Nothing was left beside them.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(files.Dir.Path()))
        ++entries;
    EXPECT_EQ(entries, files.Names.size());
}

TEST(SaveDump, FollowsSymbolicLinksAndKeepsThem) {
    TTempDir dir;
    fs::create_directory(dir / "real");
    WriteFile(dir / "real/config.qcf", "earlier");
    ::chmod((dir / "real/config.qcf").c_str(), 0640);
    fs::create_symlink("real/config.qcf", dir / "relative.qcf"); // relative to its folder
    fs::create_symlink(dir / "relative.qcf", dir / "chain.qcf"); // a link to a link
    fs::create_symlink("real/new.qcf", dir / "dangling.qcf");    // leads to no file yet

    SaveDump(dir / "chain.qcf", Dump);
    EXPECT_TRUE(fs::is_symlink(dir / "chain.qcf"));
    EXPECT_TRUE(fs::is_symlink(dir / "relative.qcf"));
    EXPECT_EQ(ReadFile(dir / "real/config.qcf"), std::string(Dump.begin(), Dump.end()));
    struct stat info {};
    ASSERT_EQ(::stat((dir / "real/config.qcf").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "the replacement keeps the file's permissions";

    SaveDump(dir / "dangling.qcf", Dump);
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.qcf"));
    EXPECT_EQ(fs::file_size(dir / "real/new.qcf"), 128u);
    // The temporary file went to the target's folder and is gone.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir / "real"))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"config.qcf", "new.qcf"}));

    fs::create_symlink("loop-b.qcf", dir / "loop-a.qcf");
    fs::create_symlink("loop-a.qcf", dir / "loop-b.qcf");
    EXPECT_EQ(ErrorOf([&] { SaveDump(dir / "loop-a.qcf", Dump); }),
              "Invalid filename | the symbolic links lead round in a loop");
}

TEST(CheckOutputPlace, RefusesAtOnceWhatAWriteWouldRefuseAfterTheTransfer) {
    TTempDir dir;
    WriteFile(dir / "file", "x");
    WriteFile(dir / "read-only.qcf", "earlier");
    ::chmod((dir / "read-only.qcf").c_str(), 0444);
    const struct {
        std::string Path;
        std::string Error; // how the error begins
    } cases[] = {
        {"", "Invalid filename | no file name was given"},
        {dir / "missing/config.qcf",
         "Invalid filename | the folder " + (dir / "missing").string() + " does not exist"},
        {dir / "file/config.qcf", "Invalid filename"},
        {dir / "read-only.qcf", "File access denied | the file is read-only"},
        {dir / std::string(300, 'n'), "Invalid filename"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf([&] { CheckOutputPlace(c.Path); });
        EXPECT_EQ(error.rfind(c.Error, 0), 0u) << c.Path << ": " << error;
        // SaveDump refuses them alike, and the read-only file keeps its content.
        EXPECT_EQ(ErrorOf([&] { SaveDump(c.Path, Dump); }), error) << c.Path;
    }
    EXPECT_EQ(ReadFile(dir / "read-only.qcf"), "earlier");

    // A new file and a regular file are fine; the target of a link is returned.
    EXPECT_EQ(CheckOutputPlace(dir / "new.qcf"), (dir / "new.qcf").string());
    EXPECT_EQ(CheckOutputPlace(dir / "file"), (dir / "file").string());
    fs::create_symlink(dir / "file", dir / "link");
    EXPECT_EQ(CheckOutputPlace(dir / "link"), (dir / "file").string());
    EXPECT_FALSE(fs::exists(dir / "new.qcf")) << "a check writes nothing";
}

TEST(CheckOutputPlace, AFolderWithoutWritePermissionIsRefused) {
    // Root writes anywhere, so the refusal is shown by an unprivileged child.
    TTempDir folder;
    const std::string locked = folder / "locked";
    fs::create_directory(locked);
    ::chmod(folder.Path().c_str(), 0755);
    ::chmod(locked.c_str(), 0555);
    EXPECT_EQ(test::ExitOfCheckAsNobody([&] {
                  return ErrorOf([&] { CheckOutputPlace(locked + "/config.qcf"); }) ==
                         "File access denied | no permission to make files in " + locked;
              }),
              0)
        << "3: could not drop privileges";
}

TEST(LoadDump, RefusesWhatIsNoRegularFileWithoutOpeningIt) {
    TIrregularFiles files;
    files.Names.push_back("/dev/null");
    // A FIFO without a writer would block a plain open for ever: the child is stopped if so.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(30);
        for (const std::string& name : files.Names) {
            const std::string error = ErrorOf([&] { LoadDump(files.Dir / name); });
            if (error.rfind("File access denied | ", 0) != 0)
                ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "LoadDump blocked";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
} // namespace vormel
