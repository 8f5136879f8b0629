#pragma once
// The one line the status bar shows after a command or a file operation. The bar shows a brief
// form made to fit the window's designed width ("Read 14:02 — confirmed"); its tooltip and its
// accessible description hold the whole line (what happened, to which port or file, and when)
// and below it the full paths and the reason.

#include "app/command_outcome.h"

#include <QString>
#include <QTime>

class QStatusBar;

namespace vormel {

enum class ECommandKind { Read, Write };
// What the user did with the fields and a file.
enum class EFileAction { Open, Save };

struct TStatusLine {
    QString Text;       // the whole line
    QString ToolTip;    // below it in the tooltip: paths, the transfer pace, the reason
    QString Brief = {}; // what the bar shows; empty when Text is as brief

    // What the bar shows.
    const QString& Shown() const { return Brief.isEmpty() ? Text : Brief; }

    friend bool operator==(const TStatusLine&, const TStatusLine&) = default;
};

// The width in pixels a line of the bar may take without being cut.
int StatusRoom(const QStatusBar& bar);

// "Read 128 bytes from /dev/ttyUSB0 at 14:02 — confirmed, backup kept", "Wrote 128 bytes to
// /dev/ttyUSB0 at 14:05 — verified — Beacon interval stored as 255", "Read failed: <message>";
// "(fast)" after the time when the transfers were reply-paced. Times are local. Briefly: "Read
// 14:02 — confirmed", "Wrote 14:05 — verified; 1 value stored otherwise", "Read failed: no
// reply at address 39" (the outcome's ErrorBrief, where it has one).
TStatusLine CommandStatusLine(ECommandKind kind, const QString& port,
                              const TCommandOutcome& outcome, QTime at);

// "Opened config.qcf at 14:07" and "Saved 128 bytes to config.qcf at 14:08" (briefly "Saved
// config.qcf at 14:08"); the tooltip holds the whole path.
TStatusLine OpenedStatusLine(const QString& path, QTime at);
TStatusLine SavedStatusLine(const QString& path, int bytes, QTime at);
// "Read failed: <message>", "Write failed: <message>", in the user's language.
QString FailedText(ECommandKind kind, const QString& message);
// The same, briefly, for the bar: "Read failed: no reply at address 39".
QString FailedBrief(ECommandKind kind, const QString& brief);
// "Open failed: <message>", "Save failed: <message>".
TStatusLine FileFailedStatusLine(EFileAction action, const QString& message);
// "Write cancelled; nothing was sent", before anything went on the line.
TStatusLine WriteCancelledStatusLine();
// "Record of the earlier write to <port> discarded"; briefly without the port.
TStatusLine RecordDiscardedStatusLine(const QString& port);
// "Reading…" and "Writing…", from the start of a command until it says more.
TStatusLine BusyStatusLine(ECommandKind kind);

} // namespace vormel
