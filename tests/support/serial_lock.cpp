/*
 * Looks up the lock files that belong to a serial device, waits for those of running processes to
 * go, and supplies a device that refuses line settings. The wait is a poll: each round lists the
 * lock files afresh and asks of each whether its writer still runs. The device is a private node
 * when one can be made and opened, and /dev/null otherwise.
 */
#include "tests/support/serial_lock.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace vormel::test {

namespace {

// Whether the process that wrote the lock file (its first line is the process id) still runs.
bool HolderRuns(const std::filesystem::path& lock) {
    std::ifstream file(lock);
    long pid = 0;
    if (!(file >> pid) || pid <= 0)
        return true; // being written: its holder is at work
    // Signal 0 delivers nothing and only tests that the process exists. EPERM means it exists but
    // belongs to another user, so it counts as running.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

std::vector<std::filesystem::path> SerialLockFiles(const std::string& device) {
    // Only a leading /dev/ is dropped; slashes left over become underscores, so /dev/pts/4 gives
    // pts_4.
    std::string name = device.starts_with("/dev/") ? device.substr(5) : device;
    for (char& c : name)
        if (c == '/')
            c = '_';
    std::vector<std::filesystem::path> found;
    for (const char* folder : {"/var/lock", "/run/lock", "/tmp", "/var/tmp", "/var/spool/locks",
                               "/var/spool/uucp", "/etc/locks", "/var/lock/lockdev"}) {
        const std::filesystem::path lock = std::filesystem::path(folder) / ("LCK.." + name);
        // With an error code, a folder that cannot be searched counts as holding no lock instead
        // of throwing.
        std::error_code ignored;
        if (std::filesystem::exists(lock, ignored))
            found.push_back(lock);
    }
    return found;
}

void AwaitEarlierUsersLock(const std::string& device, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        bool held = false;
        for (const std::filesystem::path& lock : SerialLockFiles(device))
            held = held || HolderRuns(lock);
        // Tested before the sleep, so a limit of zero still looks once. Running out of time
        // returns just as success does.
        if (!held || std::chrono::steady_clock::now() >= end)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::string DeviceWithoutLineSettings(const std::filesystem::path& folder) {
    if (::geteuid() != 0)
        return "/dev/null";
    const std::filesystem::path node = folder / ("null-" + std::to_string(::getpid()));
    if (::mknod(node.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
        return "/dev/null";
    // A folder on a file system mounted without devices refuses to open the node.
    const int fd = ::open(node.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return "/dev/null";
    ::close(fd);
    return node.string();
}

} // namespace vormel::test
