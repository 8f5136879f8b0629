/*
 * Works out the program's folder for state or data, makes it level by level and replaces files in
 * it whole. A caller takes the path from ProgramFolder, hands it to MakePrivateFolder and only
 * then calls WritePrivateFile, which neither makes nor checks the folder itself. Nothing is kept
 * between calls. A failed system call ends in EFileError, with errno read at once or kept in a
 * local, since the cleaning up that follows may change it.
 */
#include "private_folder.h"

#include "file_error.h"

#include "config/user_text.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vormel {

namespace {

constexpr const char* ProgramName = "/vormel-config";

// `why` names the folder as %1.
[[noreturn]] void Refuse(const std::string& folder, const std::string& why) {
    throw EFileError(FileErrorMessage(EACCES) + ": " + Fill(why, {folder}), EACCES,
                     Tr("Store", "The program keeps its records and backups only in a folder "
                                 "that is the user's own and that no one else may write to."));
}

void CheckPrivate(const std::string& folder) {
    // lstat looks at the name itself; stat would describe a link's target, and the link test below
    // could not succeed.
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0)
        ThrowFileError(errno, folder);
    if (S_ISLNK(info.st_mode))
        Refuse(folder, Tr("Store", "%1 is a symbolic link, not a folder"));
    if (!S_ISDIR(info.st_mode))
        throw EFileError(FileErrorMessage(ENOTDIR) + ": " +
                             Fill(Tr("Store", "%1 is not a folder"), {folder}),
                         ENOTDIR);
    if (info.st_uid != ::geteuid())
        Refuse(folder, Tr("Store", "%1 is not the user's own folder"));
    // Only the write bits count: 0755 passes, while 0775 leaves 020 and is refused.
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        Refuse(folder, Tr("Store", "%1 may be written to by others"));
}

} // namespace

std::string ProgramFolder(EXdgBase base, const std::string& sub, const std::string& what) {
    const char* variable = base == EXdgBase::State ? "XDG_STATE_HOME" : "XDG_DATA_HOME";
    const char* fallback = base == EXdgBase::State ? "/.local/state" : "/.local/share";
    const char* xdg = std::getenv(variable);
    // An empty or relative value falls through to HOME: with HOME=/home/u, Data and "/backups"
    // give /home/u/.local/share/vormel-config/backups.
    if (xdg != nullptr && xdg[0] == '/')
        return std::string(xdg) + ProgramName + sub;
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/')
        throw EFileError(
            Fill(Tr("Store", "No folder for %1: neither %2 nor HOME is set"), {what, variable}),
            ENOENT);
    return std::string(home) + fallback + ProgramName + sub;
}

void MakePrivateFolder(const std::string& folder) {
    // The program's own folders are checked, not those of the user's tree above them; each
    // before anything is made inside it, so that a planted link is never followed.
    const std::size_t own = folder.rfind(ProgramName);
    // For "/home/u/vormel-config/backups" `own` is 7 and checkFrom 8, so "/home/u" (7 characters)
    // goes unchecked and "/home/u/vormel-config" (21) is checked. Without the name in the path,
    // only the last folder is.
    const std::size_t checkFrom = own == std::string::npos ? folder.size() : own + 1;
    for (std::size_t pos = folder.find('/', 1);; pos = folder.find('/', pos + 1)) {
        const std::string prefix = folder.substr(0, pos);
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            ThrowFileError(errno, prefix);
        if (prefix.size() > checkFrom || pos == std::string::npos)
            CheckPrivate(prefix);
        if (pos == std::string::npos)
            break;
    }
}

void WritePrivateFile(const std::string& folder, const std::string& name,
                      const std::string& bytes) {
    const std::string path = folder + "/" + name;
    const std::string temp = folder + "/." + name + "." + std::to_string(::getpid()) + ".tmp";
    ::unlink(temp.c_str()); // one left by a killed run of this process id
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        ThrowFileError(errno, temp);
    std::size_t done = 0;
    int error = 0;
    // An interrupted write matches no branch and is repeated; a short one moves `done` on. Errors
    // are collected, not thrown, so that the descriptor is closed and the temporary file removed
    // first.
    while (done < bytes.size() && error == 0) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR)
            error = errno;
        else if (n == 0)
            error = ENOSPC;
        else if (n > 0)
            done += std::size_t(n);
    }
    // The sync comes before the rename, so the final name is not given to content that has yet to
    // reach the disk.
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        ThrowFileError(error, path);
    }
}

} // namespace vormel
