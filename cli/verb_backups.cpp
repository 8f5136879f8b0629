// vormelctl backups: the dumps kept from earlier Reads, newest first.

#include "config/text_codec.h"
#include "verbs.h"

#include "store/backup_store.h"

#include <cstdio>

namespace vormel::cli {

int RunBackups(const TVerbArgs&) {
    const std::string folder = BackupFolder();
    for (const TBackupEntry& entry : ListBackups(folder))
        std::printf("%s\n", TerminalSafe(entry.Path).c_str());
    return 0;
}

} // namespace vormel::cli
