#pragma once
// Copies of every dump read from a tracker, kept in
// $XDG_DATA_HOME/vormel-config/backups/ (default ~/.local/share/vormel-config/backups/), named by
// the time of the Read (UTC) and the call sign, so that no Read can lose a configuration.

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vormel {

// The backup folder from the environment; throws EFileError when neither XDG_DATA_HOME nor
// HOME names an absolute folder. A relative XDG_DATA_HOME is ignored, as the XDG rules say.
std::string BackupFolder();

// The file name for a backup: "20261222T105307Z-N0CALL-7.qcf". Characters of the call sign
// other than letters, digits and "-" become "_"; an empty call sign gives "nocall".
std::string BackupFileName(std::chrono::system_clock::time_point when, const std::string& callSign);

// Writes the dump into `folder` (created when missing, private to the user) under a name of its
// own and returns its path. A name already taken gets "-2", "-3", ... before ".qcf"; each name
// is taken in one step with the complete file, so Reads that finish at the same moment keep
// one backup each. Throws EFileError.
std::string
KeepBackup(const std::string& folder, std::span<const std::uint8_t> dump,
           const std::string& callSign,
           std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

struct TBackupResult {
    bool Kept = false;
    std::string Path;  // when kept
    std::string Error; // when not: why, e.g. "/home/op/.local/share/...: File access denied"
};

// Keeps the dump of a successful Read in BackupFolder(). Never throws: a backup that cannot be
// kept must not fail the Read, so the caller only reports the result.
TBackupResult KeepReadBackup(std::span<const std::uint8_t> dump,
                             const std::string& callSign) noexcept;

struct TBackupEntry {
    std::string Path;
    std::string Name;
    std::uint64_t Size = 0;
    std::int64_t ModifiedNs = 0; // modification time, ns since the epoch
};

// The backups in `folder`, newest first; an absent folder has none.
std::vector<TBackupEntry> ListBackups(const std::string& folder);

} // namespace vormel
