#pragma once

#include <QString>

namespace vormel {

// The application's title from the program file's name: the name without its folder, cut
// before its first ".", every character after the first in lower case and the first as it
// is ("/opt/TRACKCFG.EXE" gives "Trackcfg"). It heads both message boxes.
QString ApplicationTitle(const QString& programFile);

} // namespace vormel
