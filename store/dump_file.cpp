#include "dump_file.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vormel {

namespace {

constexpr std::size_t MaxDumpSize = 128;

[[noreturn]] void Fail(int code) {
    throw EFileError(FileErrorMessage(code), code);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A new file beside the dump, created with the user's usual permissions (the umask applies),
// closed and removed unless released.
class TTempFile {
  public:
    explicit TTempFile(const std::string& folder) {
        static std::atomic<unsigned> counter{0};
        for (int attempt = 0; attempt < 100; ++attempt) {
            Path_ = folder + "/.config.qcf." + std::to_string(::getpid()) + "." +
                    std::to_string(counter++) + ".tmp";
            Fd_ = ::open(Path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (Fd_ >= 0 || errno != EEXIST)
                break;
        }
        if (Fd_ < 0)
            Fail(errno);
    }
    ~TTempFile() {
        if (Fd_ >= 0)
            ::close(Fd_);
        if (!Released_)
            ::unlink(Path_.c_str());
    }
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;

    int Fd() const { return Fd_; }
    const std::string& Path() const { return Path_; }
    void CloseChecked() {
        const int fd = Fd_;
        Fd_ = -1;
        if (::close(fd) != 0)
            Fail(errno);
    }
    void Release() { Released_ = true; }

  private:
    std::string Path_;
    int Fd_ = -1;
    bool Released_ = false;
};

void WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fail(errno);
        }
        if (n == 0) // stored fewer bytes than given
            throw EFileError("Disk full", 0);
        done += static_cast<std::size_t>(n);
    }
}

// An existing dump that is read-only is left alone, whoever runs the tool: renaming over it
// would replace a file the user protected.
void CheckReplaceable(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return;
        Fail(errno);
    }
    if (S_ISDIR(info.st_mode))
        Fail(EISDIR);
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0)
        Fail(EACCES);
}

} // namespace

std::string FileErrorMessage(int code) {
    switch (code) {
    case ENOENT:
        return "File not found";
    case ENOTDIR:
    case ENAMETOOLONG:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS:
        return "File access denied";
    case ENOSPC:
    case EDQUOT:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(code);
    }
}

void SaveDump(const std::string& path, std::span<const std::uint8_t> bytes) {
    CheckReplaceable(path);
    TTempFile temp(FolderOf(path));
    WriteAll(temp.Fd(), bytes);
    if (::fsync(temp.Fd()) != 0)
        Fail(errno);
    temp.CloseChecked();
    if (::rename(temp.Path().c_str(), path.c_str()) != 0)
        Fail(errno);
    temp.Release();
}

std::vector<std::uint8_t> LoadDump(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        Fail(errno);
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[MaxDumpSize + 1];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int code = errno;
            ::close(fd);
            Fail(code);
        }
        if (n == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
        if (bytes.size() > MaxDumpSize) {
            ::close(fd);
            throw std::length_error("larger than 128 bytes, so no dump of the tracker's memory");
        }
    }
    ::close(fd);
    return bytes;
}

} // namespace vormel
