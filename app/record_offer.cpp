/*
 * Handles the record of a write that did not end, from finding it to using or dropping it.
 * FindRecordOf looks it up by port, RecordTracker compares its identity with that of the tracker
 * that answers, and RecordOffer builds the fitting question. The index of the pressed button goes
 * through TRecordOffer::Answer, after which RecordedImage loads the kept image or DiscardRecordOf
 * removes the record. The rule throughout is that an image recorded for another tracker is not
 * offered for writing.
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

// A journal that throws gives the same nullopt as a port without a record; the caller cannot tell
// the two apart.
std::optional<TWriteRecord> FindRecordOf(const std::string& portName) {
    if (portName.empty())
        return std::nullopt;
    try {
        return TWriteJournal(WriteJournalFolder()).Find(JournalPort(portName));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString RecordLocalTime(const std::string& utcTime) {
    const QString text = QString::fromStdString(utcTime);
    // The quoted 'UTC' is only matched as text and sets no time zone, so the result still counts
    // as local time.
    QDateTime at = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'"));
    if (!at.isValid())
        return text;
    // Relabels the time as UTC without moving the clock. At one hour ahead of UTC, 10:53:07
    // becomes 11:53:07 on the next line; without this step toLocalTime() would leave it at
    // 10:53:07.
    at.setTimeZone(QTimeZone::utc());
    return at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The hello's identity is put through RecordedIdentity first, so that both sides of the comparison
// have the form the record keeps. A record without an identity is a case of its own, not a
// mismatch.
ERecordOf RecordTracker(const TWriteRecord& record, const TTrackerIdentity& identity) {
    if (!record.Identity)
        return ERecordOf::UnknownTracker;
    return *record.Identity == RecordedIdentity(identity) ? ERecordOf::ThisTracker
                                                          : ERecordOf::AnotherTracker;
}

// Button indices mean different things in the two offers: index 1 is "Discard" among three buttons
// but "Not now" among two. So an index has to go through Answers and must not be cast to
// ERecordAnswer. An index out of range, such as -1, gives NotNow, which neither writes nor drops
// anything.
ERecordAnswer TRecordOffer::Answer(int chosen) const {
    return chosen >= 0 && chosen < Answers.size() ? Answers[chosen] : NotNow;
}

namespace {

QString IdentityShown(const TTrackerIdentity& identity) {
    return QString::fromStdString(IdentityText(RecordedIdentity(identity)));
}

// A record of another tracker's write: named, never offered to be written into this one.
TRecordOffer AnotherTrackersOffer(const QString& title, const TWriteRecord& record,
                                  const TTrackerIdentity& identity, bool writing) {
    // `record.Identity` holds a value here, as RecordTracker gives AnotherTracker only for a
    // record that has one; the texts below dereference it.
    TRecordOffer offer;
    offer.Question.Title = title;
    //: %1 is the identity, three numbers such as "1 2 127"; %2 the port.
    offer.Question.Text =
        QCoreApplication::translate("RecordOffer",
                                    "A write to another tracker (identity %1) on %2 did not end.")
            .arg(QString::fromStdString(IdentityText(*record.Identity)),
                 QString::fromStdString(record.Port));
    offer.Question.Detail =
        QCoreApplication::translate(
            "RecordOffer",
            "Its record is kept for that tracker, and its image is never written into "
            "this one (identity %1). To finish that write, connect that tracker again. "
            "“Discard” drops the record.")
            .arg(IdentityShown(identity)) +
        u' ' +
        (writing ? QCoreApplication::translate("RecordOffer",
                                               "With “Not now” the Write stores nothing.")
                 : QCoreApplication::translate("RecordOffer", "The Read goes on either way."));
    offer.Question.Buttons = {QCoreApplication::translate("RecordOffer", "Discard"),
                              QCoreApplication::translate("RecordOffer", "Not now")};
    // In the order of the buttons above. Default and Escape are indices into the same order, so 1
    // is "Not now"; a new button means changing all of them together.
    offer.Answers = {DiscardTheRecord, NotNow};
    offer.Question.Default = 1;
    offer.Question.Escape = 1;
    return offer;
}

} // namespace

TRecordOffer RecordOffer(const QString& title, const TWriteRecord& record,
                         const TTrackerIdentity& identity, bool writing) {
    const ERecordOf whose = RecordTracker(record, identity);
    // Decided before anything else is built, so the offer with the write button cannot come up for
    // another tracker's record.
    if (whose == ERecordOf::AnotherTracker)
        return AnotherTrackersOffer(title, record, identity, writing);
    TRecordOffer offer;
    TQuestionRequest& question = offer.Question;
    question.Title = title;
    const QString port = QString::fromStdString(record.Port);
    const bool unknown = whose == ERecordOf::UnknownTracker;
    // Time and identity can each be missing from a record, which makes four texts; the time is
    // converted only where there is one.
    if (record.Time.empty())
        question.Text =
            unknown
                ? QCoreApplication::translate("RecordOffer",
                                              "An earlier write to %1 did not end; its record does "
                                              "not say to which tracker.")
                      .arg(port)
                : QCoreApplication::translate("RecordOffer", "An earlier write to %1 did not end.")
                      .arg(port);
    else
        question.Text =
            unknown ? QCoreApplication::translate(
                          "RecordOffer",
                          "An earlier write to %1, begun %2, did not end; its record does "
                          "not say to which tracker.")
                          .arg(port, RecordLocalTime(record.Time))
                    : QCoreApplication::translate("RecordOffer",
                                                  "An earlier write to %1, begun %2, did not end.")
                          .arg(port, RecordLocalTime(record.Time));
    // The path is put in last: a file name that held "%2" would otherwise take up an argument
    // meant for the text.
    question.Detail =
        QCoreApplication::translate(
            "RecordOffer",
            "The tracker may hold a mix of old and new settings. The image that write "
            "stored (addresses 0 to %1) is kept in %2; it can be written now, and is "
            "read back to check it. The fields of the window stay as they are.")
            .arg(record.LastAddress)
            .arg(QString::fromStdString(record.ImagePath));
    // With no identity to compare, the decision is left to the user, who is shown the identity of
    // the tracker now connected.
    if (unknown)
        question.Detail +=
            u' ' +
            QCoreApplication::translate(
                "RecordOffer", "Write it only if that write was to this tracker (identity %1).")
                .arg(IdentityShown(identity));
    question.Buttons = {QCoreApplication::translate("RecordOffer", "Write the recorded image now"),
                        QCoreApplication::translate("RecordOffer", "Discard"),
                        QCoreApplication::translate("RecordOffer", "Not now")};
    // Parallel to the buttons: 0 writes, 1 discards, 2 does neither and serves as both default and
    // Escape.
    offer.Answers = {WriteRecordedNow, DiscardTheRecord, NotNow};
    question.Default = 2;
    question.Escape = 2;
    return offer;
}

// Call it only for a record that RecordTracker has found to be AnotherTracker: the identity is
// dereferenced without a check.
ERequestRefused AnotherTrackersRecordRefusal(const TWriteRecord& record) {
    //: %1 is the identity, three numbers such as "1 2 127"; %2 the port.
    return ERequestRefused(
        QCoreApplication::translate(
            "RecordOffer",
            "a write to another tracker (identity %1) on %2 did not end; its record is "
            "kept, and nothing was stored")
            .arg(QString::fromStdString(IdentityText(*record.Identity)),
                 QString::fromStdString(record.Port))
            .toStdString(),
        QCoreApplication::translate(
            "RecordOffer",
            "Its image is never written into this tracker. Finish that write with its own "
            "tracker, or discard its record at the next Write.")
            .toStdString());
}

TConfigImage RecordedImage(const TWriteRecord& record) {
    const std::vector<std::uint8_t> bytes = LoadDumpInput(record.ImagePath);
    // The last address is included, so a record with last address 511 needs exactly 512 bytes. A
    // file cut short or grown since is refused here, before any of it gets into an image.
    if (bytes.size() != std::size_t(record.LastAddress) + 1)
        throw EFileError(QCoreApplication::translate(
                             "RecordOffer", "the recorded image holds %1 bytes, not the %2 of "
                                            "its record")
                             .arg(bytes.size())
                             .arg(record.LastAddress + 1)
                             .toStdString(),
                         0);
    TConfigImage image;
    // The dump starts at address 0, so a byte's index is its address. Addresses above
    // record.LastAddress are not set.
    for (std::size_t address = 0; address < bytes.size(); ++address)
        image.Set(address, bytes[address]);
    return image;
}

// Only the port picks out what is removed; the identity is not compared here, so the user's answer
// has to come first.
void DiscardRecordOf(const TWriteRecord& record) {
    TWriteJournal(WriteJournalFolder()).End(record.Port);
}

} // namespace vormel
