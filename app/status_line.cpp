#include "app/status_line.h"

#include "app/Vormel_config.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vormel {

namespace {

QString Clock(QTime at) {
    return at.toString(QStringLiteral("HH:mm"));
}

} // namespace

QString FailedText(ECommandKind kind, const QString& message) {
    return (kind == ECommandKind::Read
                ? QCoreApplication::translate("StatusLine", "Read failed: %1")
                : QCoreApplication::translate("StatusLine", "Write failed: %1"))
        .arg(message);
}

TStatusLine CommandStatusLine(ECommandKind kind, const QString& port,
                              const TCommandOutcome& outcome, QTime at) {
    switch (outcome.End) {
    case ECommandEnd::NoTracker:
        return {FailedText(kind, QString::fromUtf8(NoTrackerMessage)), {}};
    case ECommandEnd::Failed:
        return {FailedText(kind, outcome.Error), outcome.ErrorDetail};
    case ECommandEnd::Done:
        break;
    }
    const QString when = outcome.Fast
                             ? QCoreApplication::translate("StatusLine", "%1 (fast)").arg(Clock(at))
                             : Clock(at);
    const QString pace =
        outcome.Fast
            ? QCoreApplication::translate("StatusLine", "Transfers: fast (reply-paced)")
            : QCoreApplication::translate("StatusLine", "Transfers: paced by the fixed pauses");
    if (kind == ECommandKind::Write) {
        TStatusLine line{
            QCoreApplication::translate("StatusLine", "Wrote %1 bytes to %2 at %3 — verified")
                .arg(outcome.Bytes)
                .arg(port, when),
            pace};
        if (!outcome.StoredOtherwise.isEmpty())
            line.Text += QStringLiteral(" — ") + outcome.StoredOtherwise.join(QStringLiteral(", "));
        return line;
    }
    const QString backup =
        !outcome.BackupError.isEmpty() ? QCoreApplication::translate("StatusLine", "no backup kept")
        : outcome.BackupUnchanged ? QCoreApplication::translate("StatusLine", "backup unchanged")
                                  : QCoreApplication::translate("StatusLine", "backup kept");
    TStatusLine line{
        QCoreApplication::translate("StatusLine", "Read %1 bytes from %2 at %3 — confirmed, %4")
            .arg(outcome.Bytes)
            .arg(port, when, backup),
        QCoreApplication::translate("StatusLine", "Dump: %1").arg(outcome.DumpPath)};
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

TStatusLine OpenedStatusLine(const QString& path, QTime at) {
    return {QCoreApplication::translate("StatusLine", "Opened %1 at %2")
                .arg(QFileInfo(path).fileName(), Clock(at)),
            QFileInfo(path).absoluteFilePath()};
}

TStatusLine SavedStatusLine(const QString& path, int bytes, QTime at) {
    return {QCoreApplication::translate("StatusLine", "Saved %1 bytes to %2 at %3")
                .arg(bytes)
                .arg(QFileInfo(path).fileName(), Clock(at)),
            QFileInfo(path).absoluteFilePath()};
}

TStatusLine FileFailedStatusLine(EFileAction action, const QString& message) {
    return {(action == EFileAction::Open
                 ? QCoreApplication::translate("StatusLine", "Open failed: %1")
                 : QCoreApplication::translate("StatusLine", "Save failed: %1"))
                .arg(message),
            {}};
}

} // namespace vormel
