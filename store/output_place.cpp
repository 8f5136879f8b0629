#include "output_place.h"

#include "file_kind.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace vormel {

namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Where a symbolic link points, taken from the folder the link is in.
std::string LinkTarget(const std::string& link) {
    char target[PATH_MAX];
    const ssize_t size = ::readlink(link.c_str(), target, sizeof target);
    if (size <= 0)
        return link;
    const std::string text(target, std::size_t(size));
    return text.front() == '/' ? text : FolderOf(link) + "/" + text;
}

[[noreturn]] void Refuse(const char* message, int code, const std::string& reason) {
    throw EFilePlaceError(message, code, reason);
}

void CheckFolder(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        const int code = errno;
        if (code == ENOENT || code == ENOTDIR)
            Refuse("Invalid filename", code, "there is no folder " + folder);
        Refuse(FileErrorMessage(code).c_str(), code, std::strerror(code));
    }
    if (!S_ISDIR(info.st_mode))
        Refuse("Invalid filename", ENOTDIR, folder + " is no folder");
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        const int code = errno;
        Refuse("File access denied", code,
               code == EROFS ? "the folder " + folder + " is on a read-only file system"
                             : "no permission to write in the folder " + folder);
    }
}

} // namespace

void CheckOutputPlace(const std::string& path) {
    if (path.empty())
        Refuse("Invalid filename", ENOENT, "no file name was given");
    std::string place = path;
    // A chain of links ends at a file or at a name that is still to be made.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat link {};
        if (::lstat(place.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
            break;
        place = LinkTarget(place);
    }
    struct stat info {};
    if (::stat(place.c_str(), &info) != 0) {
        const int code = errno;
        if (code != ENOENT && code != ENOTDIR)
            Refuse(FileErrorMessage(code).c_str(), code, std::strerror(code));
        CheckFolder(FolderOf(place)); // says what is missing on the way
        return;
    }
    if (!S_ISREG(info.st_mode))
        Refuse("File access denied", S_ISDIR(info.st_mode) ? EISDIR : EACCES,
               "it is " + FileKind(info.st_mode) + ", not a regular file");
    // A read-only dump is left alone, whoever runs the tool, as the dump writer does.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(place.c_str(), W_OK) != 0)
        Refuse("File access denied", EACCES, "the file is read-only");
    CheckFolder(FolderOf(place));
}

} // namespace vormel
