#include "store/newest_backups.h"

#include "store/file_error.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>

namespace vormel {

namespace {

// The names that ListBackups considers: ".qcf", not hidden.
std::vector<std::string> BackupNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        if (errno == ENOENT)
            return names;
        ThrowFileError(errno);
    }
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (!name.starts_with(".") && name.ends_with(".qcf"))
            names.push_back(std::move(name));
    }
    ::closedir(dir);
    return names;
}

// The backup of that name; none when it is no regular file (any more). A link is none either:
// it is not followed, as ListBackups does not follow it.
std::optional<TBackupEntry> Entry(const std::string& folder, const std::string& name) {
    std::string path = folder + "/" + name;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const auto modified = std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    return TBackupEntry{std::move(path), name, static_cast<std::uint64_t>(info.st_size), modified};
}

// A name begins with the fixed-width UTC time of its Read.
std::string_view Second(const std::string& name) {
    return std::string_view(name).substr(0, 16);
}

} // namespace

std::vector<TBackupEntry> ListNewestBackups(const std::string& folder, std::size_t count) {
    std::vector<std::string> names = BackupNames(folder);
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return Second(a) > Second(b); });
    // Whole seconds at a time: within one second the modification times decide the order.
    std::vector<TBackupEntry> entries;
    for (std::size_t i = 0; i < names.size() && entries.size() < count;) {
        const std::string_view second = Second(names[i]);
        for (; i < names.size() && Second(names[i]) == second; ++i) {
            if (std::optional<TBackupEntry> entry = Entry(folder, names[i]))
                entries.push_back(std::move(*entry));
        }
    }
    // ListBackups' order: newest second first, then the file written last, then the name.
    std::sort(entries.begin(), entries.end(), [](const TBackupEntry& a, const TBackupEntry& b) {
        if (Second(a.Name) != Second(b.Name))
            return Second(a.Name) > Second(b.Name);
        return a.ModifiedNs != b.ModifiedNs ? a.ModifiedNs > b.ModifiedNs : a.Name > b.Name;
    });
    if (entries.size() > count)
        entries.resize(count);
    return entries;
}

} // namespace vormel
