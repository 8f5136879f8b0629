#include "app/backup_label.h"

#include <QDateTime>
#include <QTimeZone>

namespace vormel {

QString BackupLabel(const QString& fileName, const QTimeZone& zone) {
    // "yyyyMMddTHHmmssZ-" is 17 characters; ".qcf" ends the name.
    if (fileName.size() <= 21 || fileName.at(16) != u'-' || !fileName.endsWith(u".qcf"))
        return fileName;
    // The digits are UTC; taken apart, so that the process's own zone plays no part (read
    // as local time they could name an hour a clock change skips).
    const QDate date = QDate::fromString(fileName.left(8), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(fileName.mid(9, 6), QStringLiteral("HHmmss"));
    if (!date.isValid() || !time.isValid() || fileName.at(8) != u'T' || fileName.at(15) != u'Z')
        return fileName;
    const QDateTime when(date, time, QTimeZone::utc());
    const QString callSign = fileName.mid(17, fileName.size() - 17 - 4);
    return callSign + QStringLiteral(" — ") +
           when.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace vormel
