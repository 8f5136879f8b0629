#include "interrupted_write.h"

#include "dump_file.h"
#include "write_journal.h"

#include "config/request_refused.h"
#include "config/user_text.h"

#include "link/port_name.h"
#include "link/transfer_stopped.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <memory>

namespace vormel {

TRecordedIdentity RecordedIdentity(const TTrackerIdentity& identity) {
    return {identity.Bytes[0], identity.Bytes[1], identity.Bytes[2]};
}

namespace {

// Empty when the folder cannot be determined or the journal cannot be set up; callers then carry
// on as if no record existed.
std::optional<TWriteJournal> Journal() {
    try {
        return TWriteJournal(WriteJournalFolder());
    } catch (const EFileError&) {
        return std::nullopt;
    }
}

// Whether the record's image is `image` over 0..lastAddress.
bool RecordHolds(const TWriteRecord& record, const TConfigImage& image, int lastAddress) {
    // The range is part of the match: a record of 0..63 is not this write's if it stores 0..127,
    // even where the shared bytes agree.
    if (record.LastAddress != lastAddress)
        return false;
    try {
        const std::vector<std::uint8_t> recorded = LoadDump(record.ImagePath);
        // The last address is inclusive, so 127 takes 128 bytes. The comparison below also checks
        // the lengths, so a recorded file cut short does not match.
        const auto stored = image.Bytes().first(std::size_t(lastAddress) + 1);
        return std::equal(recorded.begin(), recorded.end(), stored.begin(), stored.end());
    } catch (const std::exception&) {
        return false; // an image that cannot be read is never taken for this one
    }
}

std::string KeptText(const std::string& port, const TWriteRecord& record, const std::string& why) {
    const std::string command = FinishCommand(port, record.ImagePath);
    // Without a time the "begun" part is left out and the placeholders move up: the command is %3
    // here and %4 below.
    if (record.Time.empty())
        return Fill(Tr("Store", "the record of the unfinished write to %1 is kept: %2; to finish "
                                "that write: %3"),
                    {port, why, command});
    return Fill(Tr("Store", "the record of the unfinished write to %1 begun %2 is kept: %3; to "
                            "finish that write: %4"),
                {port, record.Time, why, command});
}

// Whether the record is of another tracker than `identity`; a record that does not say is not.
bool OfAnotherTracker(const TWriteRecord& record, const TTrackerIdentity& identity) {
    return record.Identity && *record.Identity != RecordedIdentity(identity);
}

// Whether the record is known to be of the tracker of `identity`.
bool OfThisTracker(const TWriteRecord& record, const TTrackerIdentity& identity) {
    return record.Identity && *record.Identity == RecordedIdentity(identity);
}

// What to do when no record can be kept.
std::string NoRecordDetail() {
    return Tr("Store", "The record is what tells the next command that a write was cut off and "
                       "how to finish it. Make room or mend the folder, then write again. To "
                       "store without a record, accepting that risk: vormelctl write --no-record "
                       "(or set --no-record).");
}

// "the record of the write was not removed: FOLDER: WHY"
std::string NotRemovedText(const std::string& folder, const EFileError& error) {
    return Fill(Tr("Store", "the record of the write was not removed: %1: %2"),
                {folder, error.what()});
}

} // namespace

std::string ShellWord(const std::string& word) {
    // An empty word is not plain: it becomes '' and so stays an argument of its own in the
    // command.
    const bool plain =
        !word.empty() && word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                "abcdefghijklmnopqrstuvwxyz"
                                                "0123456789/._-%+:=@,") == std::string::npos;
    if (plain)
        return word;
    std::string quoted = "'";
    // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote
    // and opens them again: it's becomes 'it'\''s'.
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string JournalPort(const std::string& portName) {
    const std::string device = ResolvePortName(portName).DevicePath;
    // realpath allocates its result with malloc, hence the free as deleter. It gives null when the
    // path cannot be resolved, for instance because the device is unplugged; the unresolved path
    // is then used.
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(device.c_str(), nullptr),
                                                           &std::free);
    return real ? std::string(real.get()) : device;
}

std::string FinishCommand(const std::string& port, const std::string& imagePath) {
    return "vormelctl write " + ShellWord(port) + " " + ShellWord(imagePath);
}

std::optional<TInterruptNotice>
InterruptedWriteNotice(const std::string& portName,
                       const std::optional<TTrackerIdentity>& identity) {
    const std::optional<TWriteJournal> journal = Journal();
    if (!journal)
        return std::nullopt;
    const std::string port = JournalPort(portName);
    const std::optional<TWriteRecord> record = journal->Find(port);
    if (!record)
        return std::nullopt;
    TInterruptNotice notice;
    if (identity && OfAnotherTracker(*record, *identity)) {
        //: %1 is the identity, three numbers such as "1 2 127"; %2 the port.
        notice.Message = Fill(Tr("Store", "a write to another tracker (identity %1) on %2 did "
                                          "not end; its record is kept for that tracker"),
                              {IdentityText(*record->Identity), port});
        notice.Detail =
            Fill(Tr("Store", "It is never finished into this tracker (identity %1). To finish "
                             "it, connect that tracker again; to drop the record: %2"),
                 {IdentityText(RecordedIdentity(*identity)),
                  "vormelctl write --discard-record " + ShellWord(port)});
        return notice;
    }
    notice.Message =
        record->Time.empty()
            ? Fill(Tr("Store", "An earlier write to %1 did not end; the tracker may hold a mix of "
                               "old and new settings"),
                   {port})
            : Fill(Tr("Store",
                      "An earlier write to %1 did not end (begun %2); the tracker may hold "
                      "a mix of old and new settings"),
                   {port, record->Time});
    if (!record->Identity) {
        notice.Message += Tr("Store", "; the record does not say which tracker it was");
        notice.Detail = Fill(Tr("Store", "If it was this tracker, to finish it: %1 (or write the "
                                         "settings again)"),
                             {FinishCommand(port, record->ImagePath)});
        return notice;
    }
    notice.Detail = Fill(Tr("Store", "To finish it: %1 (or write the settings again)"),
                         {FinishCommand(port, record->ImagePath)});
    return notice;
}

namespace {

// The exchange `run` kept in the write journal, with the record of `image` begun in its
// BeforeStore; `someAddresses` when it stores only some of them, `verifiesWhole` when it reads
// back the whole range it stored. `held` says after a Done exchange whether the tracker holds
// the image (for ERecordEnd::AfterEndByte). See RecordedWriteTracker.
ESessionResult RecordedExchange(TTrackerLink& link, const std::string& portName,
                                const TConfigImage& image, const TSessionHooks& hooks,
                                const std::function<void(const std::string&)>& warn,
                                bool someAddresses, bool verifiesWhole, ERecordEnd end,
                                bool keepRecord,
                                const std::function<ESessionResult(const TSessionHooks&)>& run,
                                const std::function<bool()>& held) {
    const std::optional<TWriteJournal> journal = Journal();
    const std::string port = JournalPort(portName);
    std::optional<TWriteRecord> record;  // the one that finishes this write, if kept
    std::optional<TWriteRecord> earlier; // of the same tracker, found before the stores
    bool own = false;                    // made (or matched) by this write
    bool made = false;                   // made by this write
    const auto say = [&](const std::string& text) {
        if (warn)
            warn(text);
    };

    TSessionHooks recorded = hooks;
    recorded.BeforeStore = [&](std::uint8_t lastAddress) {
        if (hooks.BeforeStore)
            hooks.BeforeStore(lastAddress);
        if (!keepRecord)
            return; // asked for: no record made, an earlier one left as it is
        if (!journal)
            throw ERequestRefused(Tr("Store", "no record of the write can be kept: neither "
                                              "XDG_STATE_HOME nor HOME is set; nothing was stored"),
                                  NoRecordDetail());
        const TTrackerIdentity identity = link.CommandIdentity().value_or(TTrackerIdentity{});
        if (const std::optional<TWriteRecord> found = journal->Find(port)) {
            if (OfAnotherTracker(*found, identity))
                throw ERequestRefused(
                    //: %1 is the identity, three numbers such as "1 2 127"; %2 the port.
                    Fill(Tr("Store", "a write to another tracker (identity %1) on %2 did not end; "
                                     "its record is kept, and nothing was stored"),
                         {IdentityText(*found->Identity), port}),
                    Fill(Tr("Store", "Its image is never written into this tracker. Finish that "
                                     "write with its own tracker, or drop its record (%1), or "
                                     "write without a record (--no-record)."),
                         {"vormelctl write --discard-record " + ShellWord(port)}));
            earlier = found;
            if (RecordHolds(*found, image, lastAddress)) {
                record = found;
                own = true;
                return;
            }
            if (someAddresses) {
                // Finishing the earlier write stores every address; this one stores some.
                record = found;
                say(KeptText(port, *found,
                             Tr("Store", "this command stores only the settings it names")));
                return;
            }
            // A write of the whole range replaces it: finishing this one finishes both.
        }
        try {
            record = journal->Begin(port, image.Bytes().first(std::size_t(lastAddress) + 1),
                                    std::chrono::system_clock::now(), RecordedIdentity(identity));
            own = made = true;
        } catch (const EFileError& error) {
            throw ERequestRefused(Fill(Tr("Store", "no record of the write can be kept: %1: %2; "
                                                   "nothing was stored"),
                                       {journal->Folder(), error.what()}),
                                  NoRecordDetail());
        }
    };
    // What finishes the write, once the record is known: `ownPattern`, with this write's command
    // as %1, when the record is its own.
    const auto finish = [&](const std::string& ownPattern) {
        if (record && own)
            return Fill(ownPattern, {FinishCommand(port, record->ImagePath)});
        if (record) // an earlier write's, of another image
            return Fill(Tr("Store", "Write the settings again to finish it; to finish the earlier "
                                    "write: %1"),
                        {FinishCommand(port, record->ImagePath)});
        return Tr("Store", "Write the settings again to finish it");
    };

    try {
        const ESessionResult result = run(recorded);
        // A read-back that differs leaves the write unfinished.
        const bool holds = result == ESessionResult::Done && held();
        // Verified, a write of the whole range ends a record of this tracker, whatever its image.
        const bool verifiedWhole = verifiesWhole && earlier && link.CommandIdentity() &&
                                   OfThisTracker(*earlier, *link.CommandIdentity());
        if (holds && journal && (own || verifiedWhole) && end == ERecordEnd::AfterEndByte) {
            try {
                journal->End(port);
            } catch (const EFileError& error) {
                say(NotRemovedText(journal->Folder(), error));
            }
        }
        return result;
    } catch (const ETransferStopped& stopped) {
        if (!stopped.Reach().Begun() && made && !earlier) {
            // The tracker holds its settings as before: nothing to finish. (After an earlier
            // cut-off it holds a mix still, and this write's record, which replaced that one's,
            // stays to finish it.)
            try {
                journal->End(port);
            } catch (const EFileError&) {
            }
            throw;
        }
        throw ETransferStopped(
            stopped, finish(Tr("Store", "To finish the write: %1 (or write the settings again)")));
    } catch (const EStoreCutOff& cutOff) {
        throw EStoreCutOff(cutOff, cutOff.Detail() + "\n" +
                                       finish(Tr("Store", "To finish the write once the line is "
                                                          "back: %1 (or write the settings "
                                                          "again)")));
    }
}

} // namespace

ESessionResult RecordedWriteTracker(TTrackerLink& link, const std::string& portName,
                                    const TConfigImage& image, const TSessionHooks& hooks,
                                    const TRecordedWriteOptions& options) {
    const std::vector<std::uint8_t>* addresses = options.Addresses;
    TConfigImage* readBack = options.ReadBack;
    const bool fast = options.Pace == EPace::Fast;
    return RecordedExchange(
        link, portName, image, hooks, options.Warn, addresses != nullptr, readBack && !addresses,
        options.End, options.KeepRecord,
        [&](const TSessionHooks& recorded) {
            return addresses  ? StoreTracker(link, portName, image, *addresses, recorded, fast)
                   : readBack ? WriteTrackerVerified(link, portName, image, *readBack, recorded,
                                                     fast, options.ReadBackPace == EPace::Fast)
                              : WriteTracker(link, portName, image, recorded, fast);
        },
        [&] {
            // A read-back that differs leaves the write unfinished.
            return !readBack || addresses ||
                   std::equal(image.Bytes().begin(), image.Bytes().begin() + link.LastAddress() + 1,
                              readBack->Bytes().begin());
        });
}

ESessionResult
RecordedChangeTracker(TTrackerLink& link, const std::string& portName, TConfigImage& before,
                      TConfigImage& held,
                      const std::function<TTrackerChange(const TConfigImage&)>& change,
                      const TSessionHooks& hooks, const TRecordedChangeOptions& options) {
    // The record's image is the change's, known once the read is in and before any store.
    TConfigImage changed;
    return RecordedExchange(
        link, portName, changed, hooks, options.Warn, true, false, ERecordEnd::AfterVerify,
        options.KeepRecord,
        [&](const TSessionHooks& recorded) {
            return ChangeTracker(
                link, portName, before, held,
                [&](const TConfigImage& read) {
                    TTrackerChange wanted = change(read);
                    changed = wanted.Image;
                    return wanted;
                },
                recorded, options.Pace == EPace::Fast);
        },
        [] { return false; });
}

bool EndRecordOfStoredImage(const std::string& portName, const TConfigImage& stored,
                            std::uint8_t lastAddress,
                            const std::function<void(const std::string&)>& warn,
                            const std::optional<TTrackerIdentity>& identity) {
    const std::optional<TWriteJournal> journal = Journal();
    if (!journal)
        return false;
    const std::string port = JournalPort(portName);
    const std::optional<TWriteRecord> record = journal->Find(port);
    if (!record)
        return false;
    // A verified write of the whole range leaves nothing of an earlier write of this tracker.
    if (!RecordHolds(*record, stored, lastAddress) &&
        !(identity && OfThisTracker(*record, *identity)))
        return false; // another image's, or another tracker's: the write said so before
    try {
        journal->End(port);
        return true;
    } catch (const EFileError& error) {
        if (warn)
            warn(NotRemovedText(journal->Folder(), error));
        return false;
    }
}

bool DiscardRecord(const std::string& portName) {
    // Built directly and not through Journal(), so that a folder error reaches the user who asked
    // for the removal.
    const TWriteJournal journal(WriteJournalFolder());
    const std::string port = JournalPort(portName);
    // The notes of a request cut off stay: they keep the next command in step with the tracker.
    if (!journal.Find(port))
        return false;
    journal.End(port);
    return true;
}

} // namespace vormel
