#pragma once
// The one line the status bar shows after a command or a file operation: what happened, to
// which port or file, and when; the full paths go into its tooltip.

#include "app/command_outcome.h"

#include <QString>
#include <QTime>

namespace vormel {

enum class ECommandKind { Read, Write };
// What the user did with the fields and a file.
enum class EFileAction { Open, Save };

struct TStatusLine {
    QString Text;
    QString ToolTip;

    friend bool operator==(const TStatusLine&, const TStatusLine&) = default;
};

// "Read 128 bytes from /dev/ttyUSB0 at 14:02 — confirmed, backup kept", "Wrote 128 bytes to
// /dev/ttyUSB0 at 14:05 — verified — Beacon interval stored as 255", "Read failed: <message>";
// "(fast)" after the time when the transfers were reply-paced. Times are local.
TStatusLine CommandStatusLine(ECommandKind kind, const QString& port,
                              const TCommandOutcome& outcome, QTime at);

// "Opened config.qcf at 14:07" and "Saved 128 bytes to config.qcf at 14:08"; the tooltip
// holds the whole path.
TStatusLine OpenedStatusLine(const QString& path, QTime at);
TStatusLine SavedStatusLine(const QString& path, int bytes, QTime at);
// "Read failed: <message>", "Write failed: <message>", in the user's language.
QString FailedText(ECommandKind kind, const QString& message);
// "Open failed: <message>", "Save failed: <message>".
TStatusLine FileFailedStatusLine(EFileAction action, const QString& message);

} // namespace vormel
