#pragma once
// What every successful Read leaves on disk, in one step for the window and vormelctl: the dump
// of addresses 0..LastAddress, then a backup of it. The backup is kept even when the dump
// cannot be written, so that no Read is lost.

#include "backup_store.h"
#include "file_error.h"

#include "config/config_image.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vormel {

struct TKeptRead {
    std::optional<std::string> DumpPath; // where the dump was to go; none when not asked for
    std::optional<EFileError> DumpError; // why the dump could not be written
    TBackupResult Backup;                // the backup's path, or why it could not be kept

    bool DumpWritten() const { return DumpPath && !DumpError; }
};

// Writes the dump to `dumpPath` (SaveDump; none for a Read that keeps no dump, such as
// `check --port`), then keeps the backup of the Read on `port` (KeepReadBackup). Never throws:
// each result is reported for the caller to show.
TKeptRead KeepRead(const TConfigImage& image, std::uint8_t lastAddress,
                   std::optional<std::string> dumpPath, const std::string& port = {}) noexcept;

} // namespace vormel
