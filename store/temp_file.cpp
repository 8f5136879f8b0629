/*
 * Creates a uniquely named temporary file, writes it to the disk and deletes it again unless told
 * otherwise. The caller writes with WriteAndClose, renames the file itself and then calls Release;
 * if anything throws before that, the destructor closes and unlinks.
 */
#include "temp_file.h"

#include "file_error.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vormel {

TTempFile::TTempFile(const std::string& folder, const std::string& name) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The counter moves on with each attempt, so a name already taken is not tried twice;
        // errors other than EEXIST end the loop at once.
        Path_ = folder + "/." + name + "." + std::to_string(::getpid()) + "." +
                std::to_string(counter++) + ".tmp";
        Fd_ = ::open(Path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (Fd_ >= 0 || errno != EEXIST)
            break;
    }
    if (Fd_ < 0) {
        Released_ = true; // nothing was created
        ThrowFileError(errno);
    }
}

TTempFile::~TTempFile() {
    if (Fd_ >= 0)
        ::close(Fd_);
    if (!Released_)
        ::unlink(Path_.c_str());
}

void TTempFile::WriteAndClose(std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(Fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowFileError(errno);
        }
        if (n == 0) // stored fewer bytes than given
            throw EFileError(FileErrorMessage(ENOSPC), 0);
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(Fd_) != 0)
        ThrowFileError(errno);
    const int fd = Fd_;
    // Cleared before close, so that the destructor does not close the number a second time when
    // close fails.
    Fd_ = -1;
    if (::close(fd) != 0)
        ThrowFileError(errno);
}

} // namespace vormel
