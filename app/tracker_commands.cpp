#include "app/tracker_commands.h"
#include "app/read_back_error.h"

#include "app/field_boxes.h"
#include "config/decode_image.h"
#include "config/image_diff.h"
#include "config/request_refused.h"
#include "config/text_codec.h"
#include "link/transfer_stopped.h"
#include "link/vacomm_error.h"
#include "store/dump_file.h"
#include "store/interrupted_write.h"
#include "store/keep_read.h"
#include "store/output_place.h"
#include "store/store_pace.h"

#include <QCoreApplication>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace vormel {

namespace {

void Warn(const std::string& text) {
    std::fprintf(stderr, "vormel-config: %s\n", text.c_str());
}

// Status is optional, and calling an empty std::function would throw, hence the test.
void Say(const TCommandPace& pace, const QString& text) {
    if (pace.Status)
        pace.Status(text);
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
        // Rethrown so that the caller still sees the stop; this wrapper adds only the messages.
        throw;
    }
}

TCommandOutcome ReadToDump(TTrackerLink& link, const std::string& portName,
                           const TSessionHooks& hooks, const TCommandPace& pace) {
    CheckOutputPlace(DumpFileName); // a dump that cannot be written fails before the port opens
    TConfigImage image;
    TSessionHooks confirming = hooks;
    confirming.Confirming = [&pace] {
        Say(pace, QCoreApplication::translate("TrackerCommands", "Confirming…"));
    };
    if (ReadTrackerConfirmed(link, portName, image, confirming,
                             {.Pace = EPace::Fast, .FixedFirstRead = pace.Pace == EPace::Fixed}) ==
        ESessionResult::NoTracker)
        return EndedOutcome(ECommandEnd::NoTracker);
    const TKeptRead kept = KeepRead(image, link.LastAddress(), DumpFileName, portName);
    if (!kept.Backup.Kept)
        Warn("no backup of the Read kept: " + kept.Backup.Error);
    if (kept.DumpError)
        throw *kept.DumpError;
    TCommandOutcome outcome = EndedOutcome(ECommandEnd::Done);
    outcome.Fields = DecodeImage(image);
    outcome.Bytes = int(link.LastAddress()) + 1;
    outcome.Fast = pace.Pace == EPace::Fast;
    outcome.DumpPath = QString::fromStdString(std::filesystem::absolute(DumpFileName).string());
    (kept.Backup.Kept ? outcome.BackupPath : outcome.BackupError) =
        QString::fromStdString(kept.Backup.Kept ? kept.Backup.Path : kept.Backup.Error);
    outcome.BackupUnchanged = kept.Backup.Unchanged;
    return outcome;
}

// The image of addresses 0..last of `image`, zeros above: what a range shows as settings.
TConfigImage RangeOf(const TConfigImage& image, std::size_t last) {
    TConfigImage range;
    // The counter is wider than a byte on purpose: with last at 255, an 8-bit counter would wrap
    // to 0 and the loop would never end.
    for (std::size_t address = 0; address <= last; ++address)
        range.Set(address, image.At(address));
    return range;
}

// For text that came out of an image: converted to UTF-8 and passed through TerminalSafe before it
// goes into a message.
QString Shown(const std::string& text8) {
    return QString::fromStdString(TerminalSafe(Latin8ToUtf8(text8)));
}

QString Hex(std::uint8_t byte) {
    // The prefix is added after the upper-casing so that its "x" stays small: 10 becomes "a", then
    // "0a", then "0x0A".
    return QStringLiteral("0x") + QString::number(byte, 16).rightJustified(2, u'0').toUpper();
}

// "CallSign: stored “N0CALL-5”, the tracker holds “N0CALL”" for each setting, then
// "address 3: sent 0x41, read 0x40" for each address.
QString DifferenceList(const TConfigImage& sent, const TConfigImage& read, std::size_t last) {
    QStringList lines;
    for (const TMemberChange& change : DiffImages(RangeOf(sent, last), RangeOf(read, last)).Members)
        lines.append(QCoreApplication::translate("TrackerCommands",
                                                 "%1: stored “%2”, the tracker holds “%3”")
                         .arg(SettingLabel(change.Member), Shown(change.Old), Shown(change.New)));
    for (const TByteChange& change : DifferingBytes(sent, read, last))
        lines.append(QCoreApplication::translate("TrackerCommands", "address %1: sent %2, read %3")
                         .arg(change.Address)
                         .arg(Hex(change.Old), Hex(change.New)));
    return lines.join(u'\n');
}

TCommandOutcome VerifiedWrite(TTrackerLink& link, const std::string& portName,
                              const TConfigImage& image, const TSessionHooks& hooks,
                              const TCommandPace& pace, std::optional<TImageRange> range) {
    TSessionHooks storing = hooks;
    // A tracker of another range would take part of the image, or more than it holds: refused
    // before any store, as vormelctl refuses a dump of another length.
    if (range)
        storing.BeforeStore = [range = *range](std::uint8_t last) {
            if (last == range.LastAddress)
                return;
            if (range.From == EImageRange::Recorded)
                throw ERequestRefused(
                    QCoreApplication::translate(
                        "TrackerCommands",
                        "the recorded image holds addresses 0 to %1, but the "
                        "tracker's memory has addresses 0 to %2; nothing was stored")
                        .arg(int(range.LastAddress))
                        .arg(int(last))
                        .toStdString());
            throw ERequestRefused(
                QCoreApplication::translate(
                    "TrackerCommands", "the settings in the window are of addresses 0 to %1, "
                                       "but the tracker now reports addresses 0 to %2; nothing "
                                       "was stored")
                    .arg(int(range.LastAddress))
                    .arg(int(last))
                    .toStdString(),
                QCoreApplication::translate("TrackerCommands",
                                            "Read the tracker to take its settings and its range, "
                                            "then write again.")
                    .toStdString());
        };
    // The stored range is read back in the same exchange, before the end byte.
    bool verifying = false;
    storing.Verifying = [&] {
        verifying = true;
        Say(pace, QCoreApplication::translate("TrackerCommands", "Verifying…"));
    };
    // Fast transfers pace the stores by the tracker's answers, unless it is known to need the
    // fixed pauses; what the write learns of its pace is said in the status line.
    QStringList paceNotes;
    PaceStores(
        storing, pace.Pace == EPace::Fast ? EStorePaceAsked::Fast : EStorePaceAsked::Fixed,
        [&paceNotes](const std::string& text) { paceNotes.append(QString::fromStdString(text)); });
    TConfigImage read;
    try {
        if (RecordedWriteTracker(link, portName, image, storing,
                                 {.Pace = pace.Pace,
                                  .ReadBack = &read,
                                  .End = ERecordEnd::AfterEndByte,
                                  .Warn = Warn}) == ESessionResult::NoTracker)
            return EndedOutcome(ECommandEnd::NoTracker);
    } catch (const ETransferStopped& stopped) {
        if (!verifying)
            throw;
        // Every store was sent; only their check was stopped. The record stays.
        throw ETransferStopped(stopped, QCoreApplication::translate(
                                            "TrackerCommands",
                                            "The read-back that checks the stores was stopped; "
                                            "the next Read or Write offers to write the image "
                                            "again.")
                                            .toStdString());
    } catch (const EVaCommError& error) {
        if (!verifying)
            throw;
        throw EReadBackError(QCoreApplication::translate(
                                 "TrackerCommands", "stored 0 to %1, but the read-back failed: %2")
                                 .arg(link.LastAddress())
                                 .arg(QString::fromStdString(error.what()))
                                 .toStdString(),
                             error.Detail());
    }
    const std::uint8_t last = link.LastAddress();
    const std::vector<TByteChange> differences = DifferingBytes(image, read, last);
    if (!differences.empty()) {
        // The record of the write stays for the next command.
        TCommandOutcome failed = FailedOutcome(
            (differences.size() == 1
                 ? QCoreApplication::translate("TrackerCommands",
                                               "the tracker does not hold what was stored: %1 "
                                               "address differ")
                 : QCoreApplication::translate("TrackerCommands",
                                               "the tracker does not hold what was stored: %1 "
                                               "addresses differ"))
                .arg(differences.size()),
            DifferenceList(image, read, last),
            (differences.size() == 1
                 ? QCoreApplication::translate("TrackerCommands", "1 address differs")
                 : QCoreApplication::translate("TrackerCommands", "%1 addresses differ")
                       .arg(differences.size())));
        return failed;
    }
    TCommandOutcome outcome = EndedOutcome(ECommandEnd::Done);
    outcome.Bytes = int(last) + 1;
    outcome.Fast = pace.Pace == EPace::Fast;
    outcome.PaceNotes = paceNotes;
    // What the tracker now holds, and above its range what the window would have stored.
    TConfigImage held = image;
    for (std::size_t address = 0; address <= last; ++address)
        held.Set(address, read.At(address));
    outcome.Fields = DecodeImage(held);
    return outcome;
}

} // namespace

TCommandOutcome ReadCommand(TTrackerLink& link, const std::string& portName,
                            const TSessionHooks& hooks, const TCommandPace& pace) {
    link.BeginCommand(); // each command may meet another tracker
    return SayingStop([&] { return ReadToDump(link, portName, hooks, pace); });
}

TCommandOutcome WriteCommand(TTrackerLink& link, const std::string& portName,
                             const TConfigImage& image, const TSessionHooks& hooks,
                             const TCommandPace& pace, std::optional<TImageRange> range) {
    link.BeginCommand();
    return SayingStop([&] { return VerifiedWrite(link, portName, image, hooks, pace, range); });
}

} // namespace vormel
