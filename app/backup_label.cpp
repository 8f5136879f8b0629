#include "app/backup_label.h"

#include "store/backup_store.h"

#include <QDateTime>
#include <QTimeZone>

namespace vormel {

QString BackupLabel(const QString& fileName, const QTimeZone& zone) {
    const std::optional<TBackupName> parts = ParseBackupName(fileName.toStdString());
    if (!parts)
        return fileName;
    // The digits are UTC; taken apart, so that the process's own zone plays no part (read
    // as local time they could name an hour a clock change skips).
    const QDate date = QDate::fromString(fileName.left(8), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(fileName.mid(9, 6), QStringLiteral("HHmmss"));
    if (!date.isValid() || !time.isValid() || fileName.at(8) != u'T' || fileName.at(15) != u'Z')
        return fileName;
    const QDateTime when(date, time, QTimeZone::utc());
    QString label = QString::fromStdString(parts->Call) + QStringLiteral(" — ") +
                    when.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!parts->Port.empty())
        label += QStringLiteral(" — ") + QString::fromStdString(parts->Port);
    return label;
}

QString BackupTracker(const QString& fileName) {
    const std::optional<TBackupName> parts = ParseBackupName(fileName.toStdString());
    return parts ? QString::fromStdString(parts->Call) : fileName;
}

} // namespace vormel
