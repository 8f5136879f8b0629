// vormelctl backups [--json]: the dumps kept from earlier Reads, newest first. With none, says
// so on standard error and succeeds; standard output stays one path a line. The JSON also names
// each backup's call sign and port, as its file name holds them.

#include "cli_messages.h"
#include "json_text.h"
#include "verbs.h"

#include "config/text_codec.h"
#include "config/user_text.h"
#include "store/backup_store.h"

#include <cstdio>
#include <ctime>
#include <optional>

namespace vormel::cli {

namespace {

// "2026-12-24T05:00:00Z".
std::string UtcTime(std::int64_t ns) {
    const std::time_t seconds = std::time_t(ns / 1'000'000'000);
    std::tm utc{};
    char text[32] = "";
    if (::gmtime_r(&seconds, &utc) != nullptr)
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

} // namespace

int RunBackups(const TVerbArgs& args) {
    const std::string folder = BackupFolder();
    const std::vector<TBackupEntry> backups = ListBackups(folder);
    if (args.Flag("json")) {
        std::vector<std::string> items;
        for (const TBackupEntry& entry : backups) {
            // The call sign and the port as the name holds them; null where it holds none (a
            // file of another name, or a backup kept before ports were named).
            const std::optional<TBackupName> name = ParseBackupName(entry.Name);
            const auto word = [](const std::optional<std::string>& text) {
                return text && !text->empty() ? JsonString(*text) : std::string("null");
            };
            items.push_back(
                JsonObject({{"path", JsonString(entry.Path)},
                            {"size", std::to_string(entry.Size)},
                            {"modified", JsonString(UtcTime(entry.ModifiedNs))},
                            {"call_sign", word(name ? std::optional(name->Call) : std::nullopt)},
                            {"port", word(name ? std::optional(name->Port) : std::nullopt)}}));
        }
        std::printf("{\n  \"folder\": %s,\n  \"backups\": %s\n}\n", JsonString(folder).c_str(),
                    JsonArray(items).c_str());
        return 0;
    }
    if (backups.empty())
        PrintMessage(Fill(Tr("Vormelctl", "no backups kept yet in %1"), {folder}));
    for (const TBackupEntry& entry : backups)
        std::printf("%s\n", TerminalSafe(entry.Path).c_str());
    return 0;
}

} // namespace vormel::cli
