// vormelctl backups: the dumps kept from earlier Reads, newest first.

#include "verbs.h"

#include "store/backup_store.h"

#include <cstdio>

namespace vormel::cli {

int RunBackups(const TArgs& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "vormelctl: usage: vormelctl backups\n");
        return 2;
    }
    const std::string folder = BackupFolder();
    for (const TBackupEntry& entry : ListBackups(folder))
        std::printf("%s\n", entry.Path.c_str());
    return 0;
}

} // namespace vormel::cli
