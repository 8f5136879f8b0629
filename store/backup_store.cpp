#include "backup_store.h"

#include "dump_input.h"
#include "file_error.h"
#include "newest_backups.h"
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

// Whether the backup at `path` holds exactly `dump`; one that cannot be read holds nothing.
bool SameBytes(const std::string& path, std::span<const std::uint8_t> dump) {
    try {
        const std::vector<std::uint8_t> bytes = LoadDumpInput(path);
        return std::equal(bytes.begin(), bytes.end(), dump.begin(), dump.end());
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::string BackupFolder() {
    return ProgramFolder(EXdgBase::Data, "/backups", Tr("Store", "backups"));
}

std::string BackupCallWord(const std::string& callSign) {
    std::string call;
    for (char c : callSign) {
        const bool plain =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        call += plain ? c : '_';
    }
    return call.empty() ? "nocall" : call;
}

std::string BackupPortWord(const std::string& port) {
    std::string_view name = port;
    if (name.starts_with("/dev/serial/by-id/") || name.starts_with("/dev/serial/by-path/"))
        name = name.substr(name.rfind('/') + 1);
    else if (name.starts_with("/dev/"))
        name = name.substr(5);
    std::string word;
    for (char c : name.substr(0, 64)) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
        word += plain ? c : '_';
    }
    return word;
}

std::optional<TBackupName> ParseBackupName(const std::string& fileName) {
    // "yyyymmddThhmmssZ-" is 17 characters; ".qcf" ends the name.
    if (fileName.size() <= 21 || fileName[8] != 'T' || fileName[15] != 'Z' || fileName[16] != '-' ||
        !fileName.ends_with(".qcf"))
        return std::nullopt;
    const std::string rest = fileName.substr(17, fileName.size() - 21);
    // Neither the call sign's nor the port's word holds an "@".
    const std::size_t at = rest.find('@');
    if (at == 0)
        return std::nullopt;
    return TBackupName{rest.substr(0, at),
                       at == std::string::npos ? std::string() : rest.substr(at + 1)};
}

std::string BackupFileName(std::chrono::system_clock::time_point when, const std::string& callSign,
                           const std::string& port) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string portWord = BackupPortWord(port);
    return std::string(stamp) + "-" + BackupCallWord(callSign) +
           (portWord.empty() ? "" : "@" + portWord) + ".qcf";
}

std::string KeepBackup(const std::string& folder, std::span<const std::uint8_t> dump,
                       const std::string& callSign, std::chrono::system_clock::time_point when,
                       const std::string& port) {
    MakePrivateFolder(folder);
    const std::string name = BackupFileName(when, callSign, port);
    // The number goes after the call sign, before the port: "...-N0CALL-7-2@ttyUSB0.qcf".
    const std::string noPort = BackupFileName(when, callSign);
    const std::string stem = noPort.substr(0, noPort.size() - 4);
    const std::string tail = name.substr(stem.size());
    TTempFile temp(folder, name);
    temp.WriteAndClose(dump);
    for (int n = 1; n <= MaxNumberedNames; ++n) {
        const std::string path =
            folder + "/" + (n == 1 ? name : stem + "-" + std::to_string(n) + tail);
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

TBackupResult KeepReadBackup(std::span<const std::uint8_t> dump, const std::string& callSign,
                             const std::string& port) noexcept {
    std::string folder;
    try {
        folder = BackupFolder();
        if (const std::optional<TBackupEntry> newest = NewestBackupOf(folder, callSign);
            newest && SameBytes(newest->Path, dump))
            return {true, true, newest->Path, {}};
        return {true,
                false,
                KeepBackup(folder, dump, callSign, std::chrono::system_clock::now(), port),
                {}};
    } catch (const std::exception& error) {
        return {false, false, {}, folder.empty() ? error.what() : folder + ": " + error.what()};
    } catch (...) {
        return {false, false, {}, Tr("Store", "backup failed")};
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
