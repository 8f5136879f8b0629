#pragma once
// The record of a write to the chosen port that did not end (store/write_journal.h), looked at
// once a Read's or a Write's hello has shown which tracker answers, and the question the window
// asks about it: for a record of this tracker (or of one the record does not name) write the
// recorded image now, discard the record, or not now; for another tracker's, discard or not now.

#include "app/message_boxes.h"
#include "config/config_image.h"
#include "config/request_refused.h"
#include "link/tracker_link.h"
#include "store/write_journal.h"

#include <QList>

#include <optional>
#include <string>

namespace vormel {

enum ERecordAnswer { WriteRecordedNow = 0, DiscardTheRecord = 1, NotNow = 2 };

// The record kept for `portName`, if any (a port name that names nothing has none).
std::optional<TWriteRecord> FindRecordOf(const std::string& portName);

// "2026-12-22 10:53:07 UTC" as local time, "2026-12-22 11:53:07"; an unreadable time as it
// stands.
QString RecordLocalTime(const std::string& utcTime);

// Whose write the record is, by the identity the hello showed.
enum class ERecordOf { ThisTracker, UnknownTracker, AnotherTracker };
ERecordOf RecordTracker(const TWriteRecord& record, const TTrackerIdentity& identity);

// The question about `record` with the answer each of its buttons gives.
struct TRecordOffer {
    TQuestionRequest Question;
    QList<ERecordAnswer> Answers;
    // The answer of the button at `chosen`; NotNow for any other.
    ERecordAnswer Answer(int chosen) const;
};

// For a record of the tracker of `identity`, or of an unknown one (said so): "Write the recorded
// image now", "Discard" and "Not now". For another tracker's: "Discard" and "Not now", and no way
// to write its image into this one; `writing` says that a Write then stores nothing. "Not now"
// is the default, and Escape.
TRecordOffer RecordOffer(const QString& title, const TWriteRecord& record,
                         const TTrackerIdentity& identity, bool writing);

// A Write refused, before any store, for the record of another tracker's write that is kept.
ERequestRefused AnotherTrackersRecordRefusal(const TWriteRecord& record);

// The recorded image, addresses 0..record.LastAddress. Throws EFileError when it cannot be
// read as a dump of that range.
TConfigImage RecordedImage(const TWriteRecord& record);

// Removes the record of `record.Port`. Throws EFileError.
void DiscardRecordOf(const TWriteRecord& record);

} // namespace vormel
