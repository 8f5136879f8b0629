#pragma once
// The record of a write to the chosen port that did not end (store/write_journal.h), found
// before a Read's or a Write's hello, and the question the window asks about it: write the
// recorded image now, discard the record, or not now.

#include "app/message_boxes.h"
#include "config/config_image.h"
#include "store/write_journal.h"

#include <optional>
#include <string>

namespace vormel {

enum ERecordAnswer { WriteRecordedNow = 0, DiscardTheRecord = 1, NotNow = 2 };

// The record kept for `portName`, if any (a port name that names nothing has none).
std::optional<TWriteRecord> FindRecordOf(const std::string& portName);

// "2026-12-22 10:53:07 UTC" as local time, "2026-12-22 11:53:07"; an unreadable time as it
// stands.
QString RecordLocalTime(const std::string& utcTime);

// "Write the recorded image now", "Discard" and "Not now" (the default, and Escape).
TQuestionRequest RecordOfferQuestion(const QString& title, const TWriteRecord& record);

// The recorded image, addresses 0..record.LastAddress. Throws EFileError when it cannot be
// read as a dump of that range.
TConfigImage RecordedImage(const TWriteRecord& record);

// Removes the record of `record.Port`. Throws EFileError.
void DiscardRecordOf(const TWriteRecord& record);

} // namespace vormel
