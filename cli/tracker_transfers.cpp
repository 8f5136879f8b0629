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
#include "link/cut_off_request.h"
#include "link/tracker_session.h"
#include "link/vacomm_error.h"
#include "store/interrupted_write.h"
#include "store/keep_read.h"
#include "store/store_pace.h"

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace vormel::cli {

std::string TrackerRestartAdvice() {
    return Tr("Vormelctl", "Switch the tracker off and on, then run the command again with "
                           "--tracker-restarted.");
}

namespace {

int NoTracker(const std::string& port) {
    PrintNoTracker(port);
    return NoTrackerExit;
}

// Runs one exchange with the tracker on `port` with its progress line; link errors and
// refusals are printed as 1.
// `noTracker`, when given, is said instead of "device not connected ?!?" and gives 1.
// `storePace`, when given, paces the stores as PaceStores does, its notes said as the link's.
int Exchange(const std::string& port, const std::string& label,
             const std::function<ESessionResult(const TSessionHooks&)>& run,
             const std::function<void(std::uint8_t)>& beforeStore = {},
             const std::string& noTracker = {},
             std::optional<EStorePaceAsked> storePace = std::nullopt) {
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
        if (storePace)
            PaceStores(hooks, *storePace, hooks.Said);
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
    } catch (const ETrackerMidRequest& error) {
        PrintPortError(port, EVaCommError(error.what(), TrackerRestartAdvice()));
        return 1;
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
              EPace pace) {
    return Exchange(port, Tr("Vormelctl", "Reading"), [&](const TSessionHooks& hooks) {
        return ReadTrackerConfirmed(tracker.Link(), port, image, hooks, {.Pace = pace});
    });
}

int WriteImage(TTrackerConnection& tracker, const std::string& port, const TConfigImage& image,
               const TStoreOptions& options) {
    return Exchange(
        port, Tr("Vormelctl", "Writing"),
        [&](const TSessionHooks& hooks) {
            // Nothing is read back: the record goes with the end byte, every store sent.
            return RecordedWriteTracker(tracker.Link(), port, image, hooks,
                                        {.Pace = options.Pace,
                                         .End = ERecordEnd::AfterEndByte,
                                         .KeepRecord = options.KeepRecord,
                                         .Warn = SayJournalWarning});
        },
        options.BeforeStore, {}, options.Stores);
}

namespace {

// A link error during the read-back, as the user is told it.
EVaCommError ReadBackFailed(const std::string& stored, const EVaCommError& error) {
    return EVaCommError(
        Fill(Tr("Vormelctl", "stored %1; the read-back failed: %2"), {stored, error.what()}),
        error.Detail());
}

// Runs `run` in an exchange on `port` that stores `stored` and then reads it back (the hooks'
// Verifying marks the change): a stop or a link error during the read-back says that the
// stores went out and were not verified.
int StoredThenVerified(const std::string& port, const std::string& label,
                       const std::function<std::string()>& stored, const std::string& again,
                       const TStoreOptions& options,
                       const std::function<ESessionResult(const TSessionHooks&)>& run) {
    bool verifying = false;
    try {
        return Exchange(
            port, label,
            [&](const TSessionHooks& hooks) {
                TSessionHooks checked = hooks;
                checked.Verifying = [&] { verifying = true; };
                try {
                    return run(checked);
                } catch (const ETransferStopped&) {
                    throw;
                } catch (const EVaCommError& error) {
                    if (!verifying)
                        throw;
                    throw ReadBackFailed(stored(), error);
                }
            },
            options.BeforeStore, {}, options.Stores);
    } catch (const ETransferStopped& stopped) {
        if (!verifying)
            throw;
        throw ETransferStopped(
            stopped,
            Fill(Tr("Vormelctl", "stored %1; the read-back was interrupted, so it is not verified"),
                 {stored()}),
            Fill(Tr("Vormelctl", "To verify it: %1"), {again}));
    }
}

} // namespace

int WriteImageVerified(TTrackerConnection& tracker, const std::string& port,
                       const TConfigImage& image, const std::string& again,
                       const TStoreOptions& options) {
    TConfigImage read;
    const auto stored = [&] {
        return Fill(Tr("Vormelctl", "0 to %1"), {std::to_string(tracker.Link().LastAddress())});
    };
    const int code = StoredThenVerified(
        port, Tr("Vormelctl", "Writing"), stored, again, options, [&](const TSessionHooks& hooks) {
            return RecordedWriteTracker(tracker.Link(), port, image, hooks,
                                        {.Pace = options.Pace,
                                         .ReadBack = &read,
                                         .ReadBackPace = options.Pace,
                                         .End = ERecordEnd::AfterVerify,
                                         .KeepRecord = options.KeepRecord,
                                         .Warn = SayJournalWarning});
        });
    if (code != 0)
        return code;
    return ReportDifferences(port, image, read, tracker.Link().LastAddress(), again);
}

int ChangeImage(TTrackerConnection& tracker, const std::string& port, TConfigImage& before,
                TConfigImage& held,
                const std::function<TTrackerChange(const TConfigImage&)>& change,
                const std::string& again, const TStoreOptions& options) {
    std::string stored;
    const auto noted = [&](const TConfigImage& read) {
        TTrackerChange wanted = change(read);
        const std::vector<std::size_t> addresses(wanted.Addresses.begin(), wanted.Addresses.end());
        stored = AddressList(addresses);
        return wanted;
    };
    return StoredThenVerified(
        port, Tr("Vormelctl", "Reading"), [&] { return stored; }, again, options,
        [&](const TSessionHooks& hooks) {
            return RecordedChangeTracker(tracker.Link(), port, before, held, noted, hooks,
                                         {.Pace = options.Pace,
                                          .KeepRecord = options.KeepRecord,
                                          .Warn = SayJournalWarning});
        });
}

namespace {
// Prints what could not be kept; returns 1 when the dump could not be written.
int Report(const TKeptRead& kept, TBackupResult* backup) {
    if (backup != nullptr)
        *backup = kept.Backup;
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

void KeepBackupOf(const TConfigImage& image, std::uint8_t lastAddress, const std::string& port,
                  TBackupResult* backup) {
    Report(KeepRead(image, lastAddress, std::nullopt, port), backup);
}

int KeepDump(const std::string& path, const TConfigImage& image, std::uint8_t lastAddress,
             const std::string& port, TBackupResult* backup) {
    return Report(KeepRead(image, lastAddress, path, port), backup);
}

int ReportDifferences(const std::string& port, const TConfigImage& sent, const TConfigImage& read,
                      std::size_t last, const std::string& again) {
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
