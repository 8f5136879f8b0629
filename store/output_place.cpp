#include "output_place.h"

#include "file_error.h"
#include "config/file_kind.h"

#include "config/text_codec.h"
#include "config/user_text.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vormel {

namespace {

// How many links one name may pass through, as the system allows.
constexpr int MaxLinks = 40;

// `why`, after "it leads to X, " when the name was a link, so that the user sees what was
// refused.
std::string Through(const std::string& path, const std::string& target, const std::string& why) {
    return path == target ? why
                          : Fill(Tr("Store", "it leads to %1, %2"), {TerminalSafe(target), why});
}

} // namespace

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string OutputTarget(const std::string& path) {
    if (path.empty())
        // No name is a path the system cannot find, as a missing folder is: "Invalid filename".
        throw EFileError(FileErrorMessage(ENOTDIR), ENOENT, Tr("Store", "no file name was given"));
    std::string current = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno == ENOENT)
                return current; // a new file; its folder is checked by the caller
            if (errno == ENOTDIR)
                ThrowFileError(ENOTDIR, Fill(Tr("Store", "%1 is no folder"),
                                             {TerminalSafe(FolderOf(current))}));
            ThrowFileError(errno);
        }
        if (!S_ISLNK(info.st_mode))
            return current;
        if (links == MaxLinks)
            ThrowFileError(ELOOP, Tr("Store", "the symbolic links lead round in a loop"));
        std::vector<char> target(std::size_t(info.st_size > 0 ? info.st_size : PATH_MAX) + 1);
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0)
            ThrowFileError(errno);
        if (std::size_t(n) == target.size()) // the link grew while it was read
            ThrowFileError(ENAMETOOLONG);
        const std::string next(target.data(), std::size_t(n));
        current = next.starts_with('/') ? next : FolderOf(current) + "/" + next;
    }
}

std::string CheckOutputPlace(const std::string& path) {
    const std::string target = OutputTarget(path);
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            throw EFileError(FileErrorMessage(EACCES), S_ISDIR(info.st_mode) ? EISDIR : EACCES,
                             Through(path, target,
                                     Fill(Tr("Store", "%1, not a regular file; nothing is "
                                                      "written there"),
                                          {FileKind(info.st_mode)})));
        const bool noWriteBits = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
        if (noWriteBits)
            ThrowFileError(EACCES, Through(path, target, Tr("Store", "the file is read-only")));
        if (::access(target.c_str(), W_OK) != 0) {
            const int code = errno;
            ThrowFileError(code, Through(path, target,
                                         code == EROFS
                                             ? Tr("Store", "the file is on a read-only file system")
                                             : Tr("Store", "no permission to write the file")));
        }
    } else if (errno != ENOENT) {
        ThrowFileError(errno);
    }
    const std::string folder = FolderOf(target);
    struct stat folderInfo {};
    if (::stat(folder.c_str(), &folderInfo) != 0) {
        const int code = errno;
        // A missing folder is a path that is not found, not a missing file: "Invalid filename".
        if (code == ENOENT)
            throw EFileError(
                FileErrorMessage(ENOTDIR), code,
                Fill(Tr("Store", "the folder %1 does not exist"), {TerminalSafe(folder)}));
        ThrowFileError(code);
    }
    if (!S_ISDIR(folderInfo.st_mode))
        ThrowFileError(ENOTDIR, Fill(Tr("Store", "%1 is no folder"), {TerminalSafe(folder)}));
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        const int code = errno;
        ThrowFileError(code, code == EROFS ? Tr("Store", "the folder is on a read-only file system")
                                           : Fill(Tr("Store", "no permission to make files in %1"),
                                                  {TerminalSafe(folder)}));
    }
    return target;
}

} // namespace vormel
