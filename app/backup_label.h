#pragma once

#include <QString>

class QTimeZone;

namespace vormel {

// How a backup is offered in the window's list: its call sign and the time of its Read in
// `zone`, from a name such as "20261222T105307Z-N0CALL-7.qcf" ("N0CALL-7 — 2026-12-22
// 11:53:07" in Central Europe). A name of another form is shown as it is. The caller takes
// the zone once for a whole list: asking the system for its zone per label looks at
// /etc/localtime each time.
QString BackupLabel(const QString& fileName, const QTimeZone& zone);

} // namespace vormel
