#pragma once
// The one line the status bar shows after a command or a file operation. The bar shows a brief
// form made to fit the window's designed width ("Read 14:02 — confirmed"); its tooltip and its
// accessible description hold the whole line (what happened, to which port or file, and when)
// and below it the full paths and the reason.

#include "app/command_outcome.h"

#include <QString>
#include <QTime>

class QFontMetrics;
class QStatusBar;

namespace vormel {

enum class ECommandKind { Read, Write };
// What the user did with the fields and a file.
enum class EFileAction { Open, Save };

struct TStatusLine {
    QString Text;       // the whole line
    QString ToolTip;    // below it in the tooltip: paths, the transfer pace, the reason
    QString Brief = {}; // what the bar shows; empty when Text is as brief
    QString Name = {};  // a file's name at the end of Brief, shortened in its middle to fit

    // What the bar shows.
    const QString& Shown() const { return Brief.isEmpty() ? Text : Brief; }

    friend bool operator==(const TStatusLine&, const TStatusLine&) = default;
};

// The width in pixels a line of the bar may take without being cut.
int StatusRoom(const QStatusBar& bar);

// What the bar shows of `line` in `room` pixels: its brief form, a long file name in it
// shortened in the middle ("Saved 14:08 — DL1ABC…-final.qcf") so that both of its ends stay;
// any other line too wide is cut at its end.
QString FittedBrief(const TStatusLine& line, const QFontMetrics& metrics, int room);

// "Read 128 bytes from /dev/ttyUSB0 at 14:02 — confirmed, backup kept", "Wrote 128 bytes to
// /dev/ttyUSB0 at 14:05 — verified — Beacon interval stored as 255", "Read failed: <message>";
// "(fast)" after the time when the transfers were reply-paced. Times are local. Briefly: "Read
// 14:02 — confirmed", "Wrote 14:05 — verified; 1 value stored otherwise", "Read failed: no
// reply at address 39" (the outcome's ErrorBrief, where it has one).
TStatusLine CommandStatusLine(ECommandKind kind, const QString& port,
                              const TCommandOutcome& outcome, QTime at);

// "Opened config.qcf at 14:07" and "Saved 128 bytes to config.qcf at 14:08" (briefly "Opened
// 14:07 — config.qcf", "Saved 14:08 — config.qcf"); the tooltip holds the whole path.
TStatusLine OpenedStatusLine(const QString& path, QTime at);
TStatusLine SavedStatusLine(const QString& path, int bytes, QTime at);
// "Opened backup N0CALL-7 — 2026-12-22 11:53:07 — ttyUSB0 at 14:07", the backup named as its
// list does (briefly "Opened 14:07 — backup N0CALL-7"); the tooltip holds the whole path.
TStatusLine BackupOpenedStatusLine(const QString& path, QTime at);
// "Read failed: <message>", "Write failed: <message>", in the user's language.
QString FailedText(ECommandKind kind, const QString& message);
// The same, briefly, for the bar: "Read failed: no reply at address 39".
QString FailedBrief(ECommandKind kind, const QString& brief);
// "Open failed: <message>", "Save failed: <message>"; briefly "Open failed: <brief>" (the
// error's ErrorBrief, where it has one: "Save failed: disk full").
TStatusLine FileFailedStatusLine(EFileAction action, const QString& message,
                                 const QString& brief = {});
// "Write cancelled; nothing was sent", before anything went on the line.
TStatusLine WriteCancelledStatusLine();
// "Record of the earlier write to <port> discarded"; briefly without the port.
TStatusLine RecordDiscardedStatusLine(const QString& port);
// "Reading…" and "Writing…", from the start of a command until it says more.
TStatusLine BusyStatusLine(ECommandKind kind);

} // namespace vormel
