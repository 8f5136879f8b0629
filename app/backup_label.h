#pragma once

#include <QString>

namespace vormel {

// How a backup is offered in the window's list: its call sign and the local time of its
// Read, from a name such as "20261222T105307Z-N0CALL-7.qcf" ("N0CALL-7 — 2026-12-22 11:53").
// A name of another form is shown as it is.
QString BackupLabel(const QString& fileName);

} // namespace vormel
