#include "tracker_transfers.h"

#include "cli_messages.h"
#include "cli_output.h"
#include "interrupted_write_notice.h"
#include "terminal_progress.h"

#include "config/decode_image.h"
#include "config/image_diff.h"
#include "config/number_rules.h"
#include "config/request_refused.h"
#include "config/text_codec.h"
#include "config/user_text.h"
#include "link/tracker_session.h"
#include "link/vacomm_error.h"
#include "store/interrupted_write.h"
#include "store/keep_read.h"

#include <cstdio>
#include <stdexcept>

namespace vormel::cli {

namespace {

int NoTracker(const std::string& port) {
    PrintNoTracker(port);
    return NoTrackerExit;
}

// Runs one exchange with the tracker on `port` with its progress line; link errors and
// refusals are printed as 1.
// `noTracker`, when given, is said instead of "device not connected ?!?" and gives 1.
int Exchange(const std::string& port, const std::string& label,
             const std::function<ESessionResult(const TSessionHooks&)>& run,
             const std::function<void(std::uint8_t)>& beforeStore = {},
             const std::string& noTracker = {}) {
    try {
        TTerminalProgress progress(label);
        TSessionHooks hooks;
        hooks.Progress = progress.Callback();
        hooks.BeforeStore = beforeStore;
        // Told once the hello has shown which tracker this is (the port is held then: a write
        // still running elsewhere holds it, and the record it keeps is not an unfinished one).
        hooks.Identified = [&](const TTrackerIdentity& identity) {
            progress.End();
            SayInterruptedWrite(port, identity);
        };
        hooks.Said = [&](const std::string& text) {
            progress.End();
            PrintAbout(port, text);
        };
        if (run(hooks) == ESessionResult::NoTracker) {
            progress.End();
            if (noTracker.empty())
                return NoTracker(port);
            PrintAbout(port, noTracker);
            return 1;
        }
        return 0;
    } catch (const ETransferStopped&) {
        throw; // ends the program, as the signal that asked for it would
    } catch (const EVaCommError& error) {
        PrintPortError(port, error);
        return 1;
    } catch (const ERequestRefused& refusal) { // a write refused before any store
        PrintAbout(port, refusal.what());
        if (!refusal.Detail().empty())
            PrintIndented(refusal.Detail());
        return 1;
    }
}

} // namespace

int ReadImage(TTrackerConnection& tracker, const std::string& port, TConfigImage& image,
              bool paced) {
    return Exchange(port, Tr("Vormelctl", "Reading"), [&](const TSessionHooks& hooks) {
        return ReadTrackerConfirmed(tracker.Link(), port, image, hooks, !paced);
    });
}

int WriteImage(TTrackerConnection& tracker, const std::string& port, const TConfigImage& image,
               bool paced, const std::function<void(std::uint8_t)>& beforeStore, bool verified,
               bool keepRecord) {
    return Exchange(
        port, Tr("Vormelctl", "Writing"),
        [&](const TSessionHooks& hooks) {
            return RecordedWriteTracker(
                tracker.Link(), port, image, hooks, SayJournalWarning, nullptr, !paced,
                verified ? ERecordEnd::AfterVerify : ERecordEnd::AfterEndByte, nullptr, keepRecord);
        },
        beforeStore);
}

int StoreImage(TTrackerConnection& tracker, const std::string& port, const TConfigImage& image,
               const std::vector<std::uint8_t>& addresses, bool paced,
               const std::function<void(std::uint8_t)>& beforeStore, bool keepRecord) {
    return Exchange(
        port, Tr("Vormelctl", "Writing"),
        [&](const TSessionHooks& hooks) {
            return RecordedWriteTracker(tracker.Link(), port, image, hooks, SayJournalWarning,
                                        &addresses, !paced, ERecordEnd::AfterVerify, nullptr,
                                        keepRecord);
        },
        beforeStore);
}

namespace {
// Prints what could not be kept; returns 1 when the dump could not be written.
int Report(const TKeptRead& kept, std::string* backupPath) {
    if (backupPath != nullptr)
        *backupPath = kept.Backup.Kept ? kept.Backup.Path : std::string();
    if (kept.DumpError) {
        PrintFileError(*kept.DumpPath, *kept.DumpError);
        if (kept.Backup.Kept)
            PrintMessage(Fill(Tr("Vormelctl", "the Read is kept in %1"), {kept.Backup.Path}));
    }
    if (!kept.Backup.Kept)
        PrintMessage(Fill(Tr("Vormelctl", "no backup of the Read kept: %1"), {kept.Backup.Error}));
    return kept.DumpError ? 1 : 0;
}
} // namespace

void KeepBackupOf(const TConfigImage& image, std::uint8_t lastAddress, std::string* backupPath) {
    Report(KeepRead(image, lastAddress, std::nullopt), backupPath);
}

int KeepDump(const std::string& path, const TConfigImage& image, std::uint8_t lastAddress,
             std::string* backupPath) {
    return Report(KeepRead(image, lastAddress, path), backupPath);
}

int VerifyImage(TTrackerConnection& tracker, const std::string& port, const TConfigImage& sent,
                bool paced, const std::string& again, const std::string& stored,
                TConfigImage* readBack) {
    TConfigImage read;
    const int storedLast = tracker.Link().LastAddress();
    int code = 0;
    try {
        code = Exchange(
            port, Tr("Vormelctl", "Verifying"),
            [&](const TSessionHooks& hooks) {
                return ReadTrackerConfirmed(tracker.Link(), port, read, hooks, !paced, storedLast);
            },
            {},
            Fill(Tr("Vormelctl", "stored %1; the tracker did not answer the read-back"), {stored}));
    } catch (const ETransferStopped& stopped) {
        throw ETransferStopped(
            stopped,
            Fill(Tr("Vormelctl", "stored %1; the read-back was interrupted, so it is not verified"),
                 {stored}),
            Fill(Tr("Vormelctl", "To verify it: %1"), {again}));
    }
    if (code != 0)
        return code;
    if (readBack)
        *readBack = read;
    const std::size_t last = tracker.Link().LastAddress();
    const auto differences = DifferingBytes(sent, read, last);
    if (differences.empty())
        return 0;
    PrintAbout(
        port,
        Fill(
            differences.size() == 1
                ? Tr("Vormelctl", "the tracker does not hold what was stored: %1 address differ")
                : Tr("Vormelctl", "the tracker does not hold what was stored: %1 addresses differ"),
            {std::to_string(differences.size())}));
    // The settings as the stored range shows them; what lies above it was never sent.
    TConfigImage sentRange, readRange;
    for (std::size_t address = 0; address <= last; ++address) {
        sentRange.Set(address, sent.At(address));
        readRange.Set(address, read.At(address));
    }
    for (const TMemberChange& change : DiffImages(sentRange, readRange).Members)
        PrintMessage(Fill(Tr("Vormelctl", "%1: stored %2, tracker holds %3"),
                          {change.Member, ShownValue(change.Old), ShownValue(change.New)}));
    for (const TByteChange& change : differences)
        PrintMessage(
            Fill(Tr("Vormelctl", "address %1: sent %2, read %3"),
                 {std::to_string(change.Address), HexByte(change.Old), HexByte(change.New)}));
    PrintMessage(Fill(Tr("Vormelctl", "to store it again: %1"), {again}));
    return 1;
}

} // namespace vormel::cli
