/*
 * Replaces a dump file in one step and reads one back under a size limit. Saving resolves the
 * target first, fills a temporary file beside it, then renames it into place. Loading checks the
 * file type by name, opens it, checks again on the descriptor and reads to the end. System call
 * failures leave as EFileError with the errno, except where the old file's owner and mode are
 * copied.
 */
#include "dump_file.h"

#include "config/file_kind.h"
#include "output_place.h"
#include "temp_file.h"

#include "config/request_refused.h"
#include "config/user_text.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vormel {

namespace {

constexpr std::size_t MaxDumpSize = 128;

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The message is the same for each irregular kind; only a directory carries the code EISDIR
// instead of EACCES.
void RefuseIrregular(const struct stat& info) {
    if (!S_ISREG(info.st_mode))
        throw EFileError(FileErrorMessage(EACCES), S_ISDIR(info.st_mode) ? EISDIR : EACCES,
                         Fill(Tr("Store", "%1, not a dump file"), {FileKind(info.st_mode)}));
}

// The file descriptor closed on every path out.
class TFd {
  public:
    explicit TFd(int fd) : Fd_(fd) {}
    ~TFd() {
        if (Fd_ >= 0)
            ::close(Fd_);
    }
    // A copy would close the same descriptor twice.
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return Fd_; }

  private:
    int Fd_;
};

} // namespace

void SaveDump(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string target = CheckOutputPlace(path);
    TTempFile temp(FolderOf(target), NameOf(target));
    struct stat old {};
    // When stat fails, as on a first save, there is nothing to copy and the temporary file's own
    // mode stays.
    if (::stat(target.c_str(), &old) == 0) {
        // Best effort: the replacement keeps the owner (root may give it back) and the mode.
        if (::fchown(temp.Fd(), old.st_uid, old.st_gid) != 0) {
            // not the owner's to give: the new file is the caller's
        }
        ::fchmod(temp.Fd(), old.st_mode & 0777);
    }
    temp.WriteAndClose(bytes);
    if (::rename(temp.Path().c_str(), target.c_str()) != 0)
        ThrowFileError(errno);
    temp.Release();
}

std::vector<std::uint8_t> LoadDump(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        ThrowFileError(errno);
    RefuseIrregular(info);
    // Non-blocking, in case the name was swapped for a FIFO since.
    const TFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0)
        ThrowFileError(errno);
    // Asks the open descriptor, not the path, so the check holds for the very file that is read.
    if (::fstat(fd.Get(), &info) != 0)
        ThrowFileError(errno);
    RefuseIrregular(info);
    std::vector<std::uint8_t> bytes;
    // One byte over the limit: a 129-byte file is refused, while 128 bytes pass.
    std::uint8_t buffer[MaxDumpSize + 1];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowFileError(errno);
        }
        // End of file; an empty file gives an empty vector, not an error.
        if (n == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
        if (bytes.size() > MaxDumpSize)
            throw ERequestRefused(
                Tr("Store", "larger than 128 bytes, so no dump of the tracker's memory"));
    }
    return bytes;
}

} // namespace vormel
