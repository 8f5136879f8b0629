#pragma once

#include "config/config_fields.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vormel {

enum class ECommandEnd {
    Done,      // the command ran to its end
    NoTracker, // no tracker answered the hello; the window has shown its message
    Failed,    // an error ended the command; Error holds its message
};

// How a command ended, handed from the worker back to the window.
struct TCommandOutcome {
    ECommandEnd End = ECommandEnd::Done;
    std::optional<TConfigFields> Fields; // what the tracker holds: a Read's values, once its
                                         // dump is written, and a verified Write's
    QString Error;
    QString ErrorDetail; // why, and what to do about it, where that is known
    QString ErrorBrief;  // the error in a few words for the status bar, where it has them
    // Failed as the tracker may be in the middle of a store request an earlier write cut off:
    // nothing was sent; once it is switched off and on, the command may go on.
    bool TrackerMidRequest = false;
    // What was sent before the hello to complete a store request an earlier write cut off.
    QString Said;

    // What the status line reports of a command that ran to its end.
    int Bytes = 0;                // bytes read from or stored into the tracker
    QString DumpPath;             // a Read's dump file, absolute
    QString BackupPath;           // a Read's backup, when one was kept
    QString BackupError;          // why a Read's backup could not be kept
    bool BackupUnchanged = false; // BackupPath is the earlier backup that holds the same bytes
    bool Fast = false;            // whether the transfers were reply-paced ("Fast transfers")
    // The values stored otherwise than typed, as the status line names them after a Write.
    QStringList StoredOtherwise;
    // What a Write learnt of the tracker's pace for stores: stores made again at the fixed
    // pauses, a tracker remembered as needing them.
    QStringList PaceNotes;
};

inline TCommandOutcome EndedOutcome(ECommandEnd end) {
    TCommandOutcome outcome;
    outcome.End = end;
    return outcome;
}

inline TCommandOutcome FailedOutcome(QString error, QString detail = {}, QString brief = {}) {
    TCommandOutcome outcome = EndedOutcome(ECommandEnd::Failed);
    outcome.Error = std::move(error);
    outcome.ErrorDetail = std::move(detail);
    outcome.ErrorBrief = std::move(brief);
    return outcome;
}

} // namespace vormel
