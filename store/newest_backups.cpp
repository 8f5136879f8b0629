#include "store/newest_backups.h"

#include "store/dump_input.h"
#include "store/file_error.h"

#include "config/decode_image.h"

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

// Whether a backup's name may be one of `call`: "N0CALL-7" itself or numbered, "N0CALL-7-2".
bool NamesCall(const std::string& name, const std::string& call) {
    const std::optional<TBackupName> parts = ParseBackupName(name);
    if (!parts || !parts->Call.starts_with(call))
        return false;
    const std::string_view number = std::string_view(parts->Call).substr(call.size());
    return number.empty() || (number.size() > 1 && number[0] == '-' &&
                              number.find_first_not_of("0123456789", 1) == std::string_view::npos);
}

// The call sign that the backup at `path` holds; none when it is no dump.
std::optional<std::string> HeldCallSign(const std::string& path) {
    try {
        return DecodeImage(LoadDumpImage(path)).CallSign;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<TBackupEntry> NewestBackupOf(const std::string& folder, const std::string& callSign) {
    const std::string call = BackupCallWord(callSign);
    std::vector<TBackupEntry> candidates;
    for (const std::string& name : BackupNames(folder))
        if (NamesCall(name, call))
            if (std::optional<TBackupEntry> entry = Entry(folder, name))
                candidates.push_back(std::move(*entry));
    // ListBackups' order: newest second first, then the file written last, then the name.
    std::sort(
        candidates.begin(), candidates.end(), [](const TBackupEntry& a, const TBackupEntry& b) {
            if (Second(a.Name) != Second(b.Name))
                return Second(a.Name) > Second(b.Name);
            return a.ModifiedNs != b.ModifiedNs ? a.ModifiedNs > b.ModifiedNs : a.Name > b.Name;
        });
    for (TBackupEntry& entry : candidates)
        if (HeldCallSign(entry.Path) == callSign)
            return std::move(entry);
    return std::nullopt;
}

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
