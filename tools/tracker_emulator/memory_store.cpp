/*
 * Keeps a working copy of the configuration bytes in RAM, backed by a locked file when a path is
 * given. Construction opens or creates the file, checks its type and size, takes the lock and only
 * then loads the bytes. Reads are answered from RAM alone. A store goes to the disk first and to
 * RAM second, so the two agree after each store that returns.
 */
#include "tools/tracker_emulator/memory_store.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace vormel {

namespace {

// Call it before anything else that can change errno.
std::string SystemMessage() {
    return std::strerror(errno);
}

// write may take fewer bytes than asked, so the loop goes on from where the last call stopped. A
// signal that interrupts it only causes another try.
bool WriteAll(int fd, const std::uint8_t* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

// Writes the new file under a temporary name and renames it into place, so an
// interrupted creation never leaves a short memory file behind.
void CreateMemoryFile(const std::string& path, const TConfigImage& initial) {
    // mkostemp fills in the X's in place. The name lies beside the final one, since rename cannot
    // cross file systems.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        throw EMemoryFileError("cannot create memory file " + path + ": " + SystemMessage());
    // mkostemp makes the file private to its owner, hence the fchmod. The fsync comes before the
    // rename so that the final name never points at bytes still unwritten.
    const bool written = WriteAll(fd, initial.Bytes().data(), TConfigImage::Size) &&
                         ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    // Taken now because close may change errno.
    const std::string message = SystemMessage();
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = written ? SystemMessage() : message;
        ::unlink(temporary.c_str());
        throw EMemoryFileError("cannot create memory file " + path + ": " + reason);
    }
    // Make the new name itself durable.
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace

TMemoryStore::TMemoryStore(const TConfigImage& initial) {
    std::ranges::copy(initial.Bytes(), Bytes_.begin());
}

TMemoryStore::TMemoryStore(const std::string& path, const TConfigImage& initial) : Path_(path) {
    File_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    // Only an absent file is created; any other failure, such as a denied permission, is reported
    // below.
    if (File_ < 0 && errno == ENOENT) {
        CreateMemoryFile(path, initial);
        File_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    }
    if (File_ < 0)
        throw EMemoryFileError("cannot open memory file " + path + ": " + SystemMessage());

    // The destructor does not run when a constructor throws, so the descriptor is closed here. The
    // text is built before the call, while errno still holds the cause.
    const auto refuse = [&](const std::string& text) {
        ::close(File_);
        File_ = -1;
        throw EMemoryFileError(text);
    };
    struct stat status {};
    if (::fstat(File_, &status) != 0)
        refuse("cannot examine memory file " + path + ": " + SystemMessage());
    if (!S_ISREG(status.st_mode))
        refuse("memory file " + path + " is not a regular file");
    if (status.st_size != static_cast<off_t>(TConfigImage::Size))
        refuse("memory file " + path + " holds " + std::to_string(status.st_size) + " bytes, not " +
               std::to_string(TConfigImage::Size));
    // The lock comes before the read, so another emulator holding it cannot be changing the bytes
    // being loaded. It lasts until File_ is closed.
    if (::flock(File_, LOCK_EX | LOCK_NB) != 0)
        refuse(errno == EWOULDBLOCK ? "memory file " + path + " is in use by another emulator"
                                    : "cannot lock memory file " + path + ": " + SystemMessage());
    if (::pread(File_, Bytes_.data(), Bytes_.size(), 0) != static_cast<ssize_t>(Bytes_.size()))
        refuse("cannot read memory file " + path + ": " + SystemMessage());
}

TMemoryStore::~TMemoryStore() {
    if (File_ >= 0)
        ::close(File_);
}

std::uint8_t TMemoryStore::Read(unsigned address) const {
    return address < Bytes_.size() ? Bytes_[address] : 0;
}

void TMemoryStore::Store(unsigned address, std::uint8_t value) {
    if (address >= Bytes_.size())
        return;
    // If the disk write throws, Bytes_ is untouched and Read still gives the old byte.
    if (File_ >= 0) {
        if (::pwrite(File_, &value, 1, static_cast<off_t>(address)) != 1 || ::fdatasync(File_) != 0)
            throw std::system_error(errno, std::generic_category(),
                                    "cannot store into memory file " + Path_);
    }
    Bytes_[address] = value;
}

} // namespace vormel
