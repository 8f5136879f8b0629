#include "app/tracker_commands.h"

#include "config/decode_image.h"
#include "store/backup_store.h"
#include "store/dump_file.h"

#include <cstdio>
#include <filesystem>

namespace vormel {

TCommandOutcome ReadCommand(TTrackerLink& link, const std::string& portName,
                            const TSessionHooks& hooks) {
    TConfigImage image;
    if (ReadTracker(link, portName, image, hooks) == ESessionResult::NoTracker)
        return EndedOutcome(ECommandEnd::NoTracker);
    const std::size_t length = std::size_t(link.LastAddress()) + 1;
    const std::span<const std::uint8_t> dump = image.Bytes().first(length);
    SaveDump(DumpFileName, dump);
    TConfigFields fields = DecodeImage(image);
    const TBackupResult backup = KeepReadBackup(dump, fields.CallSign);
    if (!backup.Kept)
        std::fprintf(stderr, "vormel-config: no backup of the Read kept: %s\n",
                     backup.Error.c_str());
    TCommandOutcome outcome = EndedOutcome(ECommandEnd::Done);
    outcome.Fields = std::move(fields);
    outcome.Bytes = int(length);
    outcome.DumpPath = QString::fromStdString(std::filesystem::absolute(DumpFileName).string());
    (backup.Kept ? outcome.BackupPath : outcome.BackupError) =
        QString::fromStdString(backup.Kept ? backup.Path : backup.Error);
    return outcome;
}

TCommandOutcome WriteCommand(TTrackerLink& link, const std::string& portName,
                             const TConfigImage& image, const TSessionHooks& hooks) {
    if (WriteTracker(link, portName, image, hooks) == ESessionResult::NoTracker)
        return EndedOutcome(ECommandEnd::NoTracker);
    TCommandOutcome outcome = EndedOutcome(ECommandEnd::Done);
    outcome.Bytes = int(link.LastAddress()) + 1;
    return outcome;
}

} // namespace vormel
