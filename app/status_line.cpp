#include "app/status_line.h"

#include "app/Vormel_config.h"

#include <QFileInfo>

namespace vormel {

namespace {

QString Clock(QTime at) {
    return at.toString(QStringLiteral("HH:mm"));
}

} // namespace

TStatusLine CommandStatusLine(ECommandKind kind, const QString& port,
                              const TCommandOutcome& outcome, QTime at) {
    const QString verb =
        kind == ECommandKind::Read ? QStringLiteral("Read") : QStringLiteral("Write");
    switch (outcome.End) {
    case ECommandEnd::NoTracker:
        return {verb + QStringLiteral(" failed: ") + NoTrackerMessage, {}};
    case ECommandEnd::Failed:
        return {verb + QStringLiteral(" failed: ") + outcome.Error, outcome.ErrorDetail};
    case ECommandEnd::Done:
        break;
    }
    const QString when = Clock(at) + (outcome.Fast ? QStringLiteral(" (fast)") : QString());
    const QString pace = outcome.Fast ? QStringLiteral("Transfers: fast (reply-paced)")
                                      : QStringLiteral("Transfers: paced by the fixed pauses");
    if (kind == ECommandKind::Write) {
        TStatusLine line{QStringLiteral("Wrote %1 bytes to %2 at %3 — verified")
                             .arg(outcome.Bytes)
                             .arg(port, when),
                         pace};
        if (!outcome.StoredOtherwise.isEmpty())
            line.Text += QStringLiteral(" — ") + outcome.StoredOtherwise.join(QStringLiteral(", "));
        return line;
    }
    TStatusLine line{QStringLiteral("Read %1 bytes from %2 at %3 — confirmed, ")
                         .arg(outcome.Bytes)
                         .arg(port, when),
                     QStringLiteral("Dump: ") + outcome.DumpPath};
    if (outcome.BackupError.isEmpty()) {
        line.Text += QStringLiteral("backup kept");
        line.ToolTip += QStringLiteral("\nBackup: ") + outcome.BackupPath;
    } else {
        line.Text += QStringLiteral("no backup kept");
        line.ToolTip += QStringLiteral("\nNo backup kept: ") + outcome.BackupError;
    }
    line.ToolTip += u'\n' + pace;
    return line;
}

TStatusLine OpenedStatusLine(const QString& path, QTime at) {
    return {QStringLiteral("Opened %1 at %2").arg(QFileInfo(path).fileName(), Clock(at)),
            QFileInfo(path).absoluteFilePath()};
}

TStatusLine SavedStatusLine(const QString& path, int bytes, QTime at) {
    return {QStringLiteral("Saved %1 bytes to %2 at %3")
                .arg(bytes)
                .arg(QFileInfo(path).fileName(), Clock(at)),
            QFileInfo(path).absoluteFilePath()};
}

TStatusLine FileFailedStatusLine(const QString& verb, const QString& message) {
    return {verb + QStringLiteral(" failed: ") + message, {}};
}

} // namespace vormel
