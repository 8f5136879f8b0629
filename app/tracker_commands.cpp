#include "app/tracker_commands.h"

#include "config/decode_image.h"
#include "link/transfer_stopped.h"
#include "store/dump_file.h"
#include "store/interrupted_write.h"
#include "store/keep_read.h"
#include "store/output_place.h"

#include <cstdio>
#include <filesystem>

namespace vormel {

namespace {

// The notice of an unfinished earlier write to the port, while its record is kept.
QString InterruptNotice(const std::string& portName) {
    const std::optional<TInterruptNotice> notice = InterruptedWriteNotice(portName);
    return notice ? QString::fromStdString(notice->Message + ".\n\n" + notice->Detail) : QString();
}

TCommandOutcome WithNotice(TCommandOutcome outcome, const std::string& portName) {
    outcome.Notice = InterruptNotice(portName);
    return outcome;
}

void Warn(const std::string& text) {
    std::fprintf(stderr, "vormel-config: %s\n", text.c_str());
}

// A command stopped by a signal ends the program, so its outcome is never shown: the message
// goes to standard error.
template <typename TCommand> TCommandOutcome SayingStop(TCommand command) {
    try {
        return command();
    } catch (const ETransferStopped& stopped) {
        Warn(stopped.what());
        if (!stopped.Detail().empty())
            Warn(stopped.Detail());
        throw;
    }
}

TCommandOutcome ReadToDump(TTrackerLink& link, const std::string& portName,
                           const TSessionHooks& hooks) {
    CheckOutputPlace(DumpFileName); // a dump that cannot be written fails before the port opens
    TConfigImage image;
    if (ReadTracker(link, portName, image, hooks) == ESessionResult::NoTracker)
        return WithNotice(EndedOutcome(ECommandEnd::NoTracker), portName);
    const TKeptRead kept = KeepRead(image, link.LastAddress(), DumpFileName);
    if (!kept.Backup.Kept)
        Warn("no backup of the Read kept: " + kept.Backup.Error);
    if (kept.DumpError)
        throw *kept.DumpError;
    TCommandOutcome outcome = EndedOutcome(ECommandEnd::Done);
    outcome.Fields = DecodeImage(image);
    outcome.Bytes = int(link.LastAddress()) + 1;
    outcome.DumpPath = QString::fromStdString(std::filesystem::absolute(DumpFileName).string());
    (kept.Backup.Kept ? outcome.BackupPath : outcome.BackupError) =
        QString::fromStdString(kept.Backup.Kept ? kept.Backup.Path : kept.Backup.Error);
    return WithNotice(std::move(outcome), portName);
}

} // namespace

TCommandOutcome ReadCommand(TTrackerLink& link, const std::string& portName,
                            const TSessionHooks& hooks) {
    link.BeginCommand(); // each command may meet another tracker
    return SayingStop([&] { return ReadToDump(link, portName, hooks); });
}

TCommandOutcome WriteCommand(TTrackerLink& link, const std::string& portName,
                             const TConfigImage& image, const TSessionHooks& hooks) {
    link.BeginCommand();
    return SayingStop([&]() -> TCommandOutcome {
        if (RecordedWriteTracker(link, portName, image, hooks, Warn) == ESessionResult::NoTracker)
            return WithNotice(EndedOutcome(ECommandEnd::NoTracker), portName);
        TCommandOutcome outcome = EndedOutcome(ECommandEnd::Done);
        outcome.Bytes = int(link.LastAddress()) + 1;
        return outcome;
    });
}

} // namespace vormel
