#include "interrupted_write.h"

#include "dump_file.h"
#include "write_journal.h"

#include "config/user_text.h"

#include "link/port_name.h"
#include "link/transfer_stopped.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

namespace vormel {

namespace {

std::optional<TWriteJournal> Journal() {
    try {
        return TWriteJournal(WriteJournalFolder());
    } catch (const EFileError&) {
        return std::nullopt;
    }
}

// Whether the record's image is `image` over 0..lastAddress.
bool RecordHolds(const TWriteRecord& record, const TConfigImage& image, int lastAddress) {
    if (record.LastAddress != lastAddress)
        return false;
    try {
        const std::vector<std::uint8_t> recorded = LoadDump(record.ImagePath);
        const auto stored = image.Bytes().first(std::size_t(lastAddress) + 1);
        return std::equal(recorded.begin(), recorded.end(), stored.begin(), stored.end());
    } catch (const std::exception&) {
        return false; // an image that cannot be read is never taken for this one
    }
}

std::string KeptText(const std::string& port, const TWriteRecord& record, const std::string& why) {
    const std::string command = FinishCommand(port, record.ImagePath);
    if (record.Time.empty())
        return Fill(Tr("Store", "the record of the unfinished write to %1 is kept: %2; to finish "
                                "that write: %3"),
                    {port, why, command});
    return Fill(Tr("Store", "the record of the unfinished write to %1 begun %2 is kept: %3; to "
                            "finish that write: %4"),
                {port, record.Time, why, command});
}

// "the record of the write was not removed: FOLDER: WHY"
std::string NotRemovedText(const std::string& folder, const EFileError& error) {
    return Fill(Tr("Store", "the record of the write was not removed: %1: %2"),
                {folder, error.what()});
}

} // namespace

std::string ShellWord(const std::string& word) {
    const bool plain =
        !word.empty() && word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                "abcdefghijklmnopqrstuvwxyz"
                                                "0123456789/._-%+:=@,") == std::string::npos;
    if (plain)
        return word;
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string JournalPort(const std::string& portName) {
    const std::string device = ResolvePortName(portName).DevicePath;
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(device.c_str(), nullptr),
                                                           &std::free);
    return real ? std::string(real.get()) : device;
}

std::string FinishCommand(const std::string& port, const std::string& imagePath) {
    return "vormelctl write " + ShellWord(port) + " " + ShellWord(imagePath);
}

std::optional<TInterruptNotice> InterruptedWriteNotice(const std::string& portName) {
    const std::optional<TWriteJournal> journal = Journal();
    if (!journal)
        return std::nullopt;
    const std::string port = JournalPort(portName);
    const std::optional<TWriteRecord> record = journal->Find(port);
    if (!record)
        return std::nullopt;
    TInterruptNotice notice;
    notice.Message =
        record->Time.empty()
            ? Fill(Tr("Store", "An earlier write to %1 did not end; the tracker may hold a mix of "
                               "old and new settings"),
                   {port})
            : Fill(Tr("Store",
                      "An earlier write to %1 did not end (begun %2); the tracker may hold "
                      "a mix of old and new settings"),
                   {port, record->Time});
    notice.Detail = Fill(Tr("Store", "To finish it: %1 (or write the settings again)"),
                         {FinishCommand(port, record->ImagePath)});
    return notice;
}

namespace {

// The exchange `run` kept in the write journal, with the record of `image` begun in its
// BeforeStore; `someAddresses` when it stores only some of them. `held` says after a Done
// exchange whether the tracker holds the image (for ERecordEnd::AfterEndByte).
ESessionResult RecordedExchange(const std::string& portName, const TConfigImage& image,
                                const TSessionHooks& hooks,
                                const std::function<void(const std::string&)>& warn,
                                bool someAddresses, ERecordEnd end,
                                const std::function<ESessionResult(const TSessionHooks&)>& run,
                                const std::function<bool()>& held) {
    const std::optional<TWriteJournal> journal = Journal();
    const std::string port = JournalPort(portName);
    std::optional<TWriteRecord> record; // the one that finishes this write, if kept
    bool own = false;                   // made (or matched) by this write
    bool made = false;                  // made by this write
    const auto say = [&](const std::string& text) {
        if (warn)
            warn(text);
    };

    TSessionHooks recorded = hooks;
    recorded.BeforeStore = [&](std::uint8_t lastAddress) {
        if (hooks.BeforeStore)
            hooks.BeforeStore(lastAddress);
        if (!journal) {
            say(Tr("Store", "no record of the write kept: neither XDG_STATE_HOME nor HOME is set"));
            return;
        }
        if (const std::optional<TWriteRecord> earlier = journal->Find(port)) {
            record = earlier;
            own = RecordHolds(*earlier, image, lastAddress);
            if (!own)
                say(KeptText(port, *earlier,
                             someAddresses
                                 ? Tr("Store", "this command stores only the settings it names")
                                 : Tr("Store", "this write stores another image")));
            return;
        }
        try {
            record = journal->Begin(port, image.Bytes().first(std::size_t(lastAddress) + 1));
            own = made = true;
        } catch (const EFileError& error) {
            say(Fill(Tr("Store", "no record of the write kept: %1: %2"),
                     {journal->Folder(), error.what()}));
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
        if (result == ESessionResult::Done && journal && own && held() &&
            end == ERecordEnd::AfterEndByte) {
            try {
                journal->End(port);
            } catch (const EFileError& error) {
                say(NotRemovedText(journal->Folder(), error));
            }
        }
        return result;
    } catch (const ETransferStopped& stopped) {
        if (!stopped.Reach().Begun() && made) {
            // The tracker holds its settings as before: nothing to finish.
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
                                    const std::function<void(const std::string&)>& warn,
                                    const std::vector<std::uint8_t>* addresses, bool fast,
                                    ERecordEnd end, TConfigImage* readBack) {
    return RecordedExchange(
        portName, image, hooks, warn, addresses != nullptr, end,
        [&](const TSessionHooks& recorded) {
            return addresses ? StoreTracker(link, portName, image, *addresses, recorded, fast)
                   : readBack
                       ? WriteTrackerVerified(link, portName, image, *readBack, recorded, fast)
                       : WriteTracker(link, portName, image, recorded, fast);
        },
        [&] {
            // A read-back that differs leaves the write unfinished.
            return !readBack || addresses ||
                   std::equal(image.Bytes().begin(), image.Bytes().begin() + link.LastAddress() + 1,
                              readBack->Bytes().begin());
        });
}

ESessionResult RecordedChangeTracker(
    TTrackerLink& link, const std::string& portName, TConfigImage& before, TConfigImage& held,
    const std::function<TTrackerChange(const TConfigImage&)>& change, const TSessionHooks& hooks,
    const std::function<void(const std::string&)>& warn, bool fast) {
    // The record's image is the change's, known once the read is in and before any store.
    TConfigImage changed;
    return RecordedExchange(
        portName, changed, hooks, warn, true, ERecordEnd::AfterVerify,
        [&](const TSessionHooks& recorded) {
            return ChangeTracker(
                link, portName, before, held,
                [&](const TConfigImage& read) {
                    TTrackerChange wanted = change(read);
                    changed = wanted.Image;
                    return wanted;
                },
                recorded, fast);
        },
        [] { return false; });
}

bool EndRecordOfStoredImage(const std::string& portName, const TConfigImage& stored,
                            std::uint8_t lastAddress,
                            const std::function<void(const std::string&)>& warn) {
    const std::optional<TWriteJournal> journal = Journal();
    if (!journal)
        return false;
    const std::string port = JournalPort(portName);
    const std::optional<TWriteRecord> record = journal->Find(port);
    if (!record)
        return false;
    if (!RecordHolds(*record, stored, lastAddress))
        return false; // another image's: the write said so before its stores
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
    const TWriteJournal journal(WriteJournalFolder());
    const std::string port = JournalPort(portName);
    // The notes of a request cut off stay: they keep the next command in step with the tracker.
    if (!journal.Find(port))
        return false;
    journal.End(port);
    return true;
}

} // namespace vormel
