#pragma once
// `vormelctl read --json` and `vormelctl set --json`: what the exchange with the tracker did, as
// one JSON object on standard output, in the shape of show's and diff's JSON.

#include "config/config_fields.h"
#include "config/config_image.h"
#include "config/image_diff.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vormel::cli {

// {"settings": {as show --json}, "dump": PATH, "backup": PATH or null (none kept)}
std::string ReadJson(const TConfigFields& fields, const std::string& dumpPath,
                     const std::string& backupPath);

// What a set did. `Verification` is "verified" (the tracker holds what was stored), "differs"
// (it holds something else: `Differences` says what) or "nothing stored" (it held the values
// already).
struct TSetReport {
    std::vector<TMemberChange> Changes = {}; // the settings as read before against as held now
    std::vector<std::uint8_t> Stored = {};   // the addresses stored
    std::string Verification = {};
    // What was stored against what the tracker holds: the settings, every address.
    std::vector<TMemberChange> DifferingMembers = {};
    std::vector<TByteChange> DifferingBytes = {};
    std::string DumpPath = {}, BackupPath = {}; // the Read before the change; no backup: empty
};

// {"changes": [{"name", "old", "new", "addresses": [the setting's addresses stored]}],
// "stored_addresses": [...], "verification": ..., "differences": {"members": [{"name",
// "stored", "held"}], "bytes": [{"address", "stored", "held"}]} (on one line), "dump": PATH,
// "backup": PATH or null}
std::string SetJson(const TSetReport& report);

} // namespace vormel::cli
