#pragma once

#include <QString>

class QTimeZone;

namespace vormel {

// How a backup is offered in the window's list: its call sign, the time of its Read in `zone`
// and the port it was read on, from a name such as "20261222T105307Z-N0CALL-7@ttyUSB0.qcf"
// ("N0CALL-7 — 2026-12-22 11:53:07 — ttyUSB0" in Central Europe); the names of backups kept
// before ports were named give no port. A name of another form is shown as it is. The caller
// takes the zone once for a whole list: asking the system for its zone per label looks at
// /etc/localtime each time.
QString BackupLabel(const QString& fileName, const QTimeZone& zone);

// The tracker a backup is of, for grouping the list: the call sign its name holds, or the whole
// name of another form.
QString BackupTracker(const QString& fileName);

} // namespace vormel
