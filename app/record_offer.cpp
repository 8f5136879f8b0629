/*
 * Finds the journal record of a write that did not end, words the question about it, and loads or
 * discards what was kept. The lookup turns errors into "no record", whereas loading and discarding
 * let them through to the caller.
 */
#include "app/record_offer.h"

#include "store/dump_file.h"
#include "store/dump_input.h"
#include "store/file_error.h"
#include "store/interrupted_write.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>

namespace vormel {

std::optional<TWriteRecord> FindRecordOf(const std::string& portName) {
    if (portName.empty())
        return std::nullopt;
    try {
        return TWriteJournal(WriteJournalFolder()).Find(JournalPort(portName));
    } catch (const std::exception&) {
        // A journal that cannot be read must not stop the caller, who sees the same result as for
        // a port without a record.
        return std::nullopt;
    }
}

QString RecordLocalTime(const std::string& utcTime) {
    const QString text = QString::fromStdString(utcTime);
    QDateTime at = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'"));
    if (!at.isValid())
        return text;
    // The parsed digits count as local time until setTimeZone relabels them as UTC; toLocalTime
    // then shifts them. At UTC+2, 23:30:00 becomes 01:30:00 of the next day.
    at.setTimeZone(QTimeZone::utc());
    return at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

TQuestionRequest RecordOfferQuestion(const QString& title, const TWriteRecord& record) {
    TQuestionRequest question;
    question.Title = title;
    const QString port = QString::fromStdString(record.Port);
    // Port and time go into one arg call, so a "%2" within the port name is not taken for a
    // marker.
    question.Text =
        record.Time.empty()
            ? QCoreApplication::translate("RecordOffer", "An earlier write to %1 did not end.")
                  .arg(port)
            : QCoreApplication::translate("RecordOffer",
                                          "An earlier write to %1, begun %2, did not end.")
                  .arg(port, RecordLocalTime(record.Time));
    question.Detail =
        QCoreApplication::translate(
            "RecordOffer",
            "The tracker may hold a mix of old and new settings. The image that write stored "
            "(addresses 0 to %1) is kept in %2; it can be written now, and is read back to "
            "check it. The fields of the window stay as they are.")
            .arg(record.LastAddress)
            .arg(QString::fromStdString(record.ImagePath));
    // The order must match ERecordAnswer, whose values index this list: NotNow is 2, the third
    // button.
    question.Buttons = {QCoreApplication::translate("RecordOffer", "Write the recorded image now"),
                        QCoreApplication::translate("RecordOffer", "Discard"),
                        QCoreApplication::translate("RecordOffer", "Not now")};
    question.Default = NotNow;
    question.Escape = NotNow;
    return question;
}

TConfigImage RecordedImage(const TWriteRecord& record) {
    const std::vector<std::uint8_t> bytes = LoadDumpInput(record.ImagePath);
    // LastAddress is inclusive: a record ending at address 511 needs 512 bytes. A shorter or
    // longer file throws before any byte goes into the image.
    if (bytes.size() != std::size_t(record.LastAddress) + 1)
        throw EFileError(QCoreApplication::translate(
                             "RecordOffer", "the recorded image holds %1 bytes, not the %2 of "
                                            "its record")
                             .arg(bytes.size())
                             .arg(record.LastAddress + 1)
                             .toStdString(),
                         0);
    TConfigImage image;
    for (std::size_t address = 0; address < bytes.size(); ++address)
        image.Set(address, bytes[address]);
    return image;
}

void DiscardRecordOf(const TWriteRecord& record) {
    // The port is used as the record stores it, without going through JournalPort again.
    TWriteJournal(WriteJournalFolder()).End(record.Port);
}

} // namespace vormel
