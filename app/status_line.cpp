/*
 * Turns the outcome of a command or a file operation into a TStatusLine: the whole text, the lines
 * for the tooltip and a brief form. FittedBrief later makes the brief form fit a width in pixels,
 * for which StatusRoom gives the bar's. The two halves are tied by one rule: a function that sets
 * Name also ends Brief with that name, since FittedBrief finds the part to shorten by that ending.
 * Nothing is kept between calls, and the time comes in as a parameter.
 */
#include "app/status_line.h"

#include "app/Vormel_config.h"
#include "app/backup_label.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QStatusBar>
#include <QTimeZone>

#include <algorithm>

namespace vormel {

namespace {

QString Clock(QTime at) {
    return at.toString(QStringLiteral("HH:mm"));
}

} // namespace

int StatusRoom(const QStatusBar& bar) {
    // QStatusBar draws its message from 6 pixels in to 12 pixels before its right edge (with
    // no size grip and no permanent widgets, as here), and clips what goes beyond.
    return bar.width() - 18;
}

// A line that fits comes back unchanged, as eliding does nothing to it. The same branch takes a
// line without a Name, and one whose shown text does not end in it, as when a translation puts the
// name elsewhere; these are cut at the end.
QString FittedBrief(const TStatusLine& line, const QFontMetrics& metrics, int room) {
    const QString& shown = line.Shown();
    if (metrics.horizontalAdvance(shown) <= room || line.Name.isEmpty() ||
        !shown.endsWith(line.Name))
        return metrics.elidedText(shown, Qt::ElideRight, room);
    const QString lead = shown.chopped(line.Name.size());
    // The lead, such as "Saved 14:08 — ", stays whole and the name gets what is left: with 200
    // pixels of room and a lead of 90, the name has 110. When the lead alone is wider than the
    // room, left is negative and is raised to 0 before eliding.
    const int left = room - metrics.horizontalAdvance(lead);
    return lead + metrics.elidedText(line.Name, Qt::ElideMiddle, std::max(left, 0));
}

// The extra argument "brief" tells these apart from the same source texts in FailedText, so that a
// translator can give the bar a shorter wording.
QString FailedBrief(ECommandKind kind, const QString& brief) {
    return (kind == ECommandKind::Read
                ? QCoreApplication::translate("StatusLine", "Read failed: %1", "brief")
                : QCoreApplication::translate("StatusLine", "Write failed: %1", "brief"))
        .arg(brief);
}

QString FailedText(ECommandKind kind, const QString& message) {
    return (kind == ECommandKind::Read
                ? QCoreApplication::translate("StatusLine", "Read failed: %1")
                : QCoreApplication::translate("StatusLine", "Write failed: %1"))
        .arg(message);
}

// The switch returns for both failures, so everything below it deals with a command that is done.
TStatusLine CommandStatusLine(ECommandKind kind, const QString& port,
                              const TCommandOutcome& outcome, QTime at) {
    switch (outcome.End) {
    case ECommandEnd::NoTracker:
        return {
            FailedText(kind, QString::fromUtf8(NoTrackerMessage)),
            {},
            FailedBrief(kind, QCoreApplication::translate("StatusLine", "no tracker answered"))};
    case ECommandEnd::Failed:
        // Without an ErrorBrief the brief form must stay empty, so that Shown() falls back to the
        // whole text. Passing the empty string to FailedBrief would give a bare "Read failed: ",
        // which would hide the message.
        return {FailedText(kind, outcome.Error), outcome.ErrorDetail,
                outcome.ErrorBrief.isEmpty() ? QString() : FailedBrief(kind, outcome.ErrorBrief)};
    case ECommandEnd::Done:
        break;
    }
    // Only the whole line uses this form of the time; the brief forms below call Clock(at) again
    // and so leave out "(fast)".
    const QString when = outcome.Fast
                             ? QCoreApplication::translate("StatusLine", "%1 (fast)").arg(Clock(at))
                             : Clock(at);
    const QString pace =
        outcome.Fast
            ? QCoreApplication::translate("StatusLine", "Transfers: fast (reply-paced)")
            : QCoreApplication::translate("StatusLine", "Transfers: paced by the fixed pauses");
    if (kind == ECommandKind::Write) {
        // The byte count fills %1 first, then port and time are filled together in one pass. A
        // port name that holds something like "%3" is therefore not taken for a place marker.
        TStatusLine line{
            QCoreApplication::translate("StatusLine", "Wrote %1 bytes to %2 at %3 — verified")
                .arg(outcome.Bytes)
                .arg(port, when),
            pace, QCoreApplication::translate("StatusLine", "Wrote %1 — verified").arg(Clock(at))};
        // Any value stored otherwise replaces the brief "verified" form with a count, while the
        // whole line lists the notes. One note "Beacon interval stored as 255" at 14:05 gives the
        // brief "Wrote 14:05; 1 value stored otherwise"; three notes give "Wrote 14:05; 3 stored
        // otherwise".
        if (const qsizetype otherwise = outcome.StoredOtherwise.size()) {
            line.Text += QStringLiteral(" — ") + outcome.StoredOtherwise.join(QStringLiteral(", "));
            line.Brief =
                otherwise == 1
                    ? QCoreApplication::translate("StatusLine",
                                                  "Wrote %1; 1 value stored otherwise")
                          .arg(Clock(at))
                    : QCoreApplication::translate("StatusLine", "Wrote %1; %2 stored otherwise")
                          .arg(Clock(at))
                          .arg(otherwise);
        }
        // Notes on the pace lengthen only the whole line; the brief form keeps its wording.
        for (const QString& note : outcome.PaceNotes)
            line.Text += QStringLiteral(" — ") + note;
        return line;
    }
    // An error is tested before BackupUnchanged and so wins if both are set. The tooltip below
    // tests in the same order, which keeps the two texts in agreement.
    const QString backup =
        !outcome.BackupError.isEmpty() ? QCoreApplication::translate("StatusLine", "no backup kept")
        : outcome.BackupUnchanged ? QCoreApplication::translate("StatusLine", "backup unchanged")
                                  : QCoreApplication::translate("StatusLine", "backup kept");
    TStatusLine line{
        QCoreApplication::translate("StatusLine", "Read %1 bytes from %2 at %3 — confirmed, %4")
            .arg(outcome.Bytes)
            .arg(port, when, backup),
        QCoreApplication::translate("StatusLine", "Dump: %1").arg(outcome.DumpPath),
        (outcome.BackupError.isEmpty()
             ? QCoreApplication::translate("StatusLine", "Read %1 — confirmed")
             : QCoreApplication::translate("StatusLine", "Read %1 — confirmed, no backup"))
            .arg(Clock(at))};
    // The tooltip of a read has three parts in this order: the dump's path, the backup's path or
    // error, and the pace.
    line.ToolTip += u'\n';
    line.ToolTip +=
        !outcome.BackupError.isEmpty()
            ? QCoreApplication::translate("StatusLine", "No backup kept: %1")
                  .arg(outcome.BackupError)
        : outcome.BackupUnchanged
            ? QCoreApplication::translate("StatusLine",
                                          "Backup unchanged, it holds the same bytes: %1")
                  .arg(outcome.BackupPath)
            : QCoreApplication::translate("StatusLine", "Backup: %1").arg(outcome.BackupPath);
    line.ToolTip += u'\n' + pace;
    return line;
}

// The name is both the end of Brief and the Name field, so a long one is shortened in its middle.
// Keep the two equal when changing either.
TStatusLine OpenedStatusLine(const QString& path, QTime at) {
    const QString name = QFileInfo(path).fileName();
    return {QCoreApplication::translate("StatusLine", "Opened %1 at %2").arg(name, Clock(at)),
            QFileInfo(path).absoluteFilePath(),
            QCoreApplication::translate("StatusLine", "Opened %1 — %2").arg(Clock(at), name), name};
}

// Name is the tracker here and not the file's name, because the brief form ends with the tracker.
// The whole line shows the backup's label, with its time in the system's time zone.
TStatusLine BackupOpenedStatusLine(const QString& path, QTime at) {
    const QString name = QFileInfo(path).fileName();
    const QString tracker = BackupTracker(name);
    return {
        QCoreApplication::translate("StatusLine", "Opened backup %1 at %2")
            .arg(BackupLabel(name, QTimeZone::systemTimeZone()), Clock(at)),
        QFileInfo(path).absoluteFilePath(),
        QCoreApplication::translate("StatusLine", "Opened %1 — backup %2").arg(Clock(at), tracker),
        tracker};
}

TStatusLine SavedStatusLine(const QString& path, int bytes, QTime at) {
    const QString name = QFileInfo(path).fileName();
    // The number goes in first and takes %1; name and time then fill %2 and %3 in one pass, so a
    // "%" in a file name does no harm.
    return {QCoreApplication::translate("StatusLine", "Saved %1 bytes to %2 at %3")
                .arg(bytes)
                .arg(name, Clock(at)),
            QFileInfo(path).absoluteFilePath(),
            QCoreApplication::translate("StatusLine", "Saved %1 — %2").arg(Clock(at), name), name};
}

// As with a failed command, an empty brief leaves Brief empty and the bar shows the whole message.
TStatusLine FileFailedStatusLine(EFileAction action, const QString& message, const QString& brief) {
    const bool open = action == EFileAction::Open;
    return {(open ? QCoreApplication::translate("StatusLine", "Open failed: %1")
                  : QCoreApplication::translate("StatusLine", "Save failed: %1"))
                .arg(message),
            {},
            brief.isEmpty()
                ? QString()
                : (open ? QCoreApplication::translate("StatusLine", "Open failed: %1", "brief")
                        : QCoreApplication::translate("StatusLine", "Save failed: %1", "brief"))
                      .arg(brief)};
}

// Both texts read the same in English, but the "brief" mark makes them two entries for
// translation, so the bar's one can be shorter in another language.
TStatusLine WriteCancelledStatusLine() {
    return {
        QCoreApplication::translate("StatusLine", "Write cancelled; nothing was sent"),
        {},
        QCoreApplication::translate("StatusLine", "Write cancelled; nothing was sent", "brief")};
}

TStatusLine RecordDiscardedStatusLine(const QString& port) {
    return {QCoreApplication::translate("StatusLine", "Record of the earlier write to %1 discarded")
                .arg(port),
            {},
            QCoreApplication::translate("StatusLine", "Record of the earlier write discarded")};
}

// Brief is left empty, so Shown() gives the text itself.
TStatusLine BusyStatusLine(ECommandKind kind) {
    return {kind == ECommandKind::Read ? QCoreApplication::translate("StatusLine", "Reading…")
                                       : QCoreApplication::translate("StatusLine", "Writing…"),
            {}};
}

} // namespace vormel
