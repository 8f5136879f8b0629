#pragma once
// The newest few backups of a folder that may hold thousands, for a list a person looks at.

#include "store/backup_store.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vormel {

// The first `count` entries of ListBackups(folder), in its order, from the folder's names and
// a file lookup for the newest of them only: 10,000 backups cost their names, not 10,000
// lookups. Throws EFileError as ListBackups does; an absent folder has none.
std::vector<TBackupEntry> ListNewestBackups(const std::string& folder, std::size_t count);

} // namespace vormel
