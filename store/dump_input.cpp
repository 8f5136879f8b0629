#include "dump_input.h"

#include "dump_file.h"

#include "file_kind.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vormel {

namespace {

constexpr std::size_t MaxDumpSize = 128;

[[noreturn]] void Fail(int code) {
    throw EFileError(FileErrorMessage(code), code);
}

void RequireRegular(const struct stat& info) {
    if (!S_ISREG(info.st_mode))
        throw EFileError("is " + FileKind(info.st_mode) + ", not a dump file",
                         S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
}

class TDescriptor {
  public:
    explicit TDescriptor(int fd) : Fd_(fd) {}
    ~TDescriptor() {
        if (Fd_ >= 0)
            ::close(Fd_);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return Fd_; }

  private:
    int Fd_;
};

} // namespace

std::vector<std::uint8_t> LoadDumpInput(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        Fail(errno);
    RequireRegular(info); // a device or FIFO is not even opened
    // Should the name be swapped for a FIFO or device meanwhile, the open does not wait and
    // the descriptor tells.
    const TDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0)
        Fail(errno);
    if (::fstat(file.Get(), &info) != 0)
        Fail(errno);
    RequireRegular(info);

    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[MaxDumpSize + 1];
    while (bytes.size() <= MaxDumpSize) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fail(errno);
        }
        if (n == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    if (bytes.empty())
        throw EFileError("is empty, not a dump file", EINVAL);
    if (bytes.size() > MaxDumpSize)
        throw EFileError("holds more than 128 bytes, so no dump of the tracker's memory", EFBIG);
    return bytes;
}

} // namespace vormel
