#pragma once
// The newest few backups of a folder that may hold thousands, for a list a person looks at.

#include "store/backup_store.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vormel {

// The first `count` entries of ListBackups(folder), in its order, from the folder's names and
// a file lookup for the newest of them only: 10,000 backups cost their names, not 10,000
// lookups. Throws EFileError as ListBackups does; an absent folder has none.
std::vector<TBackupEntry> ListNewestBackups(const std::string& folder, std::size_t count);

// The newest backup in `folder` of the tracker whose call sign is `callSign`: of the backups
// whose name holds that call sign (numbered ones too), the newest whose bytes hold it as well,
// for a name can mistake "N0CALL" numbered 2 for "N0CALL-2". None when there is none. Throws
// EFileError as ListBackups does; an absent folder has none.
std::optional<TBackupEntry> NewestBackupOf(const std::string& folder, const std::string& callSign);

} // namespace vormel
