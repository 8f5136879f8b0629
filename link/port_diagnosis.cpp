/*
 * Works out why a serial device would not open, and lists the ports there are. The diagnosis tests
 * the caller's rights first, then looks for a program that has the device, and only then falls
 * back on the error code of the failed open. Holders come from two sources, the open files under
 * /proc and the lock files, both compared by the device's resolved path. Nothing is kept between
 * calls, so each answer holds only for the moment it was gathered.
 */
#include "port_diagnosis.h"

#include "vacomm_messages.h"

#include "config/file_kind.h"
#include "config/user_text.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fstream>
#include <grp.h>
#include <limits.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace vormel {

namespace {

// The group whose members may read and write `device`, when there is one besides root's.
std::string UsersGroup(const std::string& device) {
    struct stat info {};
    // Both group bits must be set: joining a group that may only read would not let the user open
    // the port for writing.
    if (::stat(device.c_str(), &info) == 0 && info.st_gid != 0 &&
        (info.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP)) {
        if (const group* entry = ::getgrgid(info.st_gid); entry != nullptr)
            return entry->gr_name;
    }
    // Also the answer when the stat fails or the group id has no entry, so the caller has a name
    // to show in every case.
    return "dialout";
}

// Follows symbolic links, since the links in /proc name the real device; a path that can't be
// resolved comes back unchanged.
std::string ResolvedPath(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

std::string LinkTarget(const std::string& link) {
    char target[PATH_MAX];
    // readlink adds no terminating null, so the string is built from the returned length; -1 on
    // failure gives an empty text.
    const ssize_t size = ::readlink(link.c_str(), target, sizeof target);
    return size > 0 ? std::string(target, std::size_t(size)) : std::string();
}

// The program's name: the file name of its first argument, else the kernel's short name.
std::string ProgramName(const std::string& processFolder) {
    std::ifstream commandLine(processFolder + "/cmdline", std::ios::binary);
    std::string first;
    // The arguments in cmdline are separated by null bytes, so this reads just the first:
    // "/usr/bin/minicom" ends up as "minicom".
    std::getline(commandLine, first, '\0');
    if (first.empty())
        std::getline(std::ifstream(processFolder + "/comm"), first);
    const std::size_t slash = first.rfind('/');
    return slash == std::string::npos ? first : first.substr(slash + 1);
}

bool HasOpen(const std::string& processFolder, const std::string& device) {
    const std::string fdFolder = processFolder + "/fd";
    const std::unique_ptr<DIR, int (*)(DIR*)> fds(::opendir(fdFolder.c_str()), ::closedir);
    // The folder of another user's process usually can't be opened, so false can also mean that
    // nothing could be seen.
    if (!fds)
        return false;
    while (const dirent* entry = ::readdir(fds.get()))
        if (entry->d_name[0] != '.' && LinkTarget(fdFolder + "/" + entry->d_name) == device)
            return true;
    return false;
}

std::string Holder(const std::string& pid) {
    return ProgramName("/proc/" + pid) + " (pid " + pid + ")";
}

// The process named in the device's lock file (UUCP style, as the serial library and minicom
// keep them: the pid first), when it still runs. Anyone may read these, unlike /proc/PID/fd.
std::string LockFileHolder(const std::string& device) {
    std::string name = device.starts_with("/dev/") ? device.substr(5) : device;
    // "/dev/ttyUSB0" is looked up as "LCK..ttyUSB0", and "/dev/pts/3" as "LCK..pts_3".
    std::replace(name.begin(), name.end(), '/', '_');
    for (const char* folder : {"/run/lock", "/var/lock", "/var/spool/locks", "/var/spool/uucp",
                               "/etc/locks", "/var/lock/lockdev", "/tmp", "/var/tmp"}) {
        std::ifstream lock(std::string(folder) + "/LCK.." + name);
        long pid = 0;
        // A lock whose process has ended, or that this process holds itself, doesn't count, and
        // the search goes on in the next folder.
        if (lock >> pid && pid > 0 && pid != long(::getpid()) &&
            ::access(("/proc/" + std::to_string(pid)).c_str(), F_OK) == 0)
            return Holder(std::to_string(pid));
    }
    return {};
}

} // namespace

std::vector<std::string> ExistingPorts() {
    std::vector<std::string> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        std::string port = info.systemLocation().toStdString();
        if (!info.description().isEmpty())
            port += " (" + info.description().toStdString() + ")";
        ports.push_back(port);
    }
    std::sort(ports.begin(), ports.end());
    return ports;
}

// Empty for a character device, and also when the path can't be examined, so a missing file is not
// reported here.
std::string NonDeviceKind(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || S_ISCHR(info.st_mode))
        return {};
    // Completes "%1 is %2, not a serial device" (NotSerialDetail), in the words the file
    // messages use for what a file is.
    return FileKind(info.st_mode);
}

std::vector<std::string> ProgramsHolding(const std::string& device) {
    const std::string wanted = ResolvedPath(device);
    const std::string self = std::to_string(::getpid());
    std::vector<std::string> holders;
    const std::unique_ptr<DIR, int (*)(DIR*)> proc(::opendir("/proc"), ::closedir);
    if (!proc)
        return holders;
    while (const dirent* entry = ::readdir(proc.get())) {
        const std::string pid = entry->d_name;
        if (pid == self ||
            !std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        if (HasOpen("/proc/" + pid, wanted))
            holders.push_back(Holder(pid));
    }
    // The lock file can name a holder whose open files are hidden from this user. Both sources
    // word an entry through Holder, so comparing the texts is enough to avoid a duplicate.
    if (const std::string locker = LockFileHolder(wanted);
        !locker.empty() && std::find(holders.begin(), holders.end(), locker) == holders.end())
        holders.push_back(locker);
    return holders;
}

TOpenDiagnosis DiagnoseOpenFailure(const std::string& device, int errnoCode, bool busy) {
    using enum EPortOpenFailure;
    // errno here is the one access has just set; the open's own code is safe in errnoCode. A
    // missing device gives ENOENT and falls through.
    if (::access(device.c_str(), R_OK | W_OK) != 0 && errno == EACCES)
        return {AccessDenied, PermissionDetail(device, UsersGroup(device))};
    // The user may use the device: a refusal now comes from whoever has it.
    if (const auto holders = ProgramsHolding(device);
        !holders.empty() || busy || errnoCode == EBUSY)
        return {InUse, HeldDetail(device, holders)};
    if (errnoCode == EACCES || errnoCode == EPERM)
        return {AccessDenied, PermissionDetail(device, UsersGroup(device))};
    if (errnoCode != 0)
        return {Other, SystemMessage(errnoCode) + "."};
    return {Other, {}};
}

} // namespace vormel
