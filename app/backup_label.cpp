#include "app/backup_label.h"

#include <QDateTime>
#include <QTimeZone>

namespace vormel {

QString BackupLabel(const QString& fileName) {
    // "yyyyMMddTHHmmssZ-" is 17 characters; ".qcf" ends the name.
    if (fileName.size() <= 21 || fileName.at(16) != u'-' || !fileName.endsWith(u".qcf"))
        return fileName;
    QDateTime when = QDateTime::fromString(fileName.left(15), QStringLiteral("yyyyMMdd'T'HHmmss"));
    if (!when.isValid() || fileName.at(15) != u'Z')
        return fileName;
    when.setTimeZone(QTimeZone::utc());
    const QString callSign = fileName.mid(17, fileName.size() - 17 - 4);
    return callSign + QStringLiteral(" — ") +
           when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace vormel
