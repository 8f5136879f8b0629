#pragma once
// Copies of every dump read from a tracker, kept in
// $XDG_DATA_HOME/vormel-config/backups/ (default ~/.local/share/vormel-config/backups/), named by
// the time of the Read (UTC), the call sign and the port, so that no Read can lose a
// configuration. A Read that gives the same bytes as the newest backup of its call sign keeps
// none: that backup holds it already.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vormel {

// The backup folder from the environment; throws EFileError when neither XDG_DATA_HOME nor
// HOME names an absolute folder. A relative XDG_DATA_HOME is ignored, as the XDG rules say.
std::string BackupFolder();

// The file name for a backup: "20261222T105307Z-N0CALL-7.qcf", or with the port it was read on
// "20261222T105307Z-N0CALL-7@ttyUSB0.qcf". Characters of the call sign other than letters,
// digits and "-" become "_"; an empty call sign gives "nocall". The port is named as
// BackupPortWord names it.
std::string BackupFileName(std::chrono::system_clock::time_point when, const std::string& callSign,
                           const std::string& port = {});

// The call sign as a backup's name holds it: "N0CALL-7", "nocall".
std::string BackupCallWord(const std::string& callSign);

// The port as a backup's name holds it: "/dev/ttyUSB0" gives "ttyUSB0", "/dev/pts/9" "pts_9", a
// /dev/serial/by-id/ or by-path/ name its last part; characters other than letters, digits,
// ".", "_" and "-" become "_", and at most 64 of them are kept.
std::string BackupPortWord(const std::string& port);

// What a backup's name says besides its time: the call sign as BackupCallWord gives it (with
// "-2" after it for the second backup of one call sign in one second) and the port, empty in
// the names of backups kept before ports were named. None for a name that is no backup's.
struct TBackupName {
    std::string Call;
    std::string Port;
};
std::optional<TBackupName> ParseBackupName(const std::string& fileName);

// Writes the dump into `folder` (created when missing, private to the user) under a name of its
// own and returns its path. A name already taken gets "-2", "-3", ... after the call sign; each
// name is taken in one step with the complete file, so Reads that finish at the same moment
// keep one backup each. Throws EFileError.
std::string
KeepBackup(const std::string& folder, std::span<const std::uint8_t> dump,
           const std::string& callSign,
           std::chrono::system_clock::time_point when = std::chrono::system_clock::now(),
           const std::string& port = {});

struct TBackupResult {
    bool Kept = false;      // a backup holds the Read: a new one, or the unchanged newest
    bool Unchanged = false; // Path is the newest backup of the call sign, which holds the same
    std::string Path;       // when kept
    std::string Error;      // when not: why, e.g. "/home/op/.local/share/...: File access denied"
};

// Keeps the dump of a successful Read on `port` in BackupFolder(), unless the newest backup of
// the call sign holds the same bytes (NewestBackupOf): then that one is the Read's. Never
// throws: a backup that cannot be kept must not fail the Read, so the caller only reports the
// result.
TBackupResult KeepReadBackup(std::span<const std::uint8_t> dump, const std::string& callSign,
                             const std::string& port = {}) noexcept;

struct TBackupEntry {
    std::string Path;
    std::string Name;
    std::uint64_t Size = 0;
    std::int64_t ModifiedNs = 0; // modification time, ns since the epoch
};

// The backups in `folder`, newest first; an absent folder has none.
std::vector<TBackupEntry> ListBackups(const std::string& folder);

} // namespace vormel
