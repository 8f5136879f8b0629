#include "backup_store.h"

#include "file_error.h"
#include "private_folder.h"
#include "temp_file.h"

#include "config/user_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vormel {

namespace {

[[noreturn]] void Fail(int code) {
    ThrowFileError(code);
}

// Gives the complete file `from` the name `to` unless that name is taken (EEXIST). The name is
// taken in one step, so that two Reads finishing at once never take the same one.
int LinkExclusively(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the exclusive rename: a hard link is made exclusively too.
    if (::link(from.c_str(), to.c_str()) != 0)
        return errno;
    ::unlink(from.c_str());
    return 0;
}

// Numbered names after the first, e.g. "...-N0CALL-7-2.qcf"; more than this many Reads in
// one second of one call sign is taken for a fault.
constexpr int MaxNumberedNames = 10000;

} // namespace

std::string BackupFolder() {
    return ProgramFolder(EXdgBase::Data, "/backups", Tr("Store", "backups"));
}

std::string BackupFileName(std::chrono::system_clock::time_point when,
                           const std::string& callSign) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);

    std::string call;
    for (char c : callSign) {
        const bool plain =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        call += plain ? c : '_';
    }
    if (call.empty())
        call = "nocall";
    return std::string(stamp) + "-" + call + ".qcf";
}

std::string KeepBackup(const std::string& folder, std::span<const std::uint8_t> dump,
                       const std::string& callSign, std::chrono::system_clock::time_point when) {
    MakePrivateFolder(folder);
    const std::string name = BackupFileName(when, callSign);
    const std::string stem = name.substr(0, name.size() - 4);
    TTempFile temp(folder, name);
    temp.WriteAndClose(dump);
    for (int n = 1; n <= MaxNumberedNames; ++n) {
        const std::string path =
            folder + "/" + (n == 1 ? name : stem + "-" + std::to_string(n) + ".qcf");
        const int code = LinkExclusively(temp.Path(), path);
        if (code == 0) {
            temp.Release();
            return path;
        }
        if (code != EEXIST)
            Fail(code);
    }
    throw EFileError(Fill(Tr("Store", "every backup name of this second is taken: %1 and %2 "
                                      "numbered ones"),
                          {name, std::to_string(MaxNumberedNames - 1)}),
                     EEXIST,
                     Fill(Tr("Store", "Wait a second and read again, or clear out %1."), {folder}));
}

TBackupResult KeepReadBackup(std::span<const std::uint8_t> dump,
                             const std::string& callSign) noexcept {
    std::string folder;
    try {
        folder = BackupFolder();
        return {true, KeepBackup(folder, dump, callSign), {}};
    } catch (const std::exception& error) {
        return {false, {}, folder.empty() ? error.what() : folder + ": " + error.what()};
    } catch (...) {
        return {false, {}, Tr("Store", "backup failed")};
    }
}

std::vector<TBackupEntry> ListBackups(const std::string& folder) {
    std::vector<TBackupEntry> entries;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        if (errno == ENOENT)
            return entries;
        const int code = errno;
        throw EFileError(FileErrorMessage(code) + ": " + folder, code);
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.starts_with(".") || !name.ends_with(".qcf"))
            continue;
        const std::string path = folder + "/" + name;
        struct stat info {};
        // A link is no backup, wherever it points.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        const auto modified =
            std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
        entries.push_back({path, name, static_cast<std::uint64_t>(info.st_size), modified});
    }
    ::closedir(dir);
    // The names begin with the fixed-width UTC time of the Read; within one second the file
    // written last is the newer.
    std::sort(entries.begin(), entries.end(), [](const TBackupEntry& a, const TBackupEntry& b) {
        const std::string_view stampA = std::string_view(a.Name).substr(0, 16);
        const std::string_view stampB = std::string_view(b.Name).substr(0, 16);
        if (stampA != stampB)
            return stampA > stampB;
        return a.ModifiedNs != b.ModifiedNs ? a.ModifiedNs > b.ModifiedNs : a.Name > b.Name;
    });
    return entries;
}

} // namespace vormel
