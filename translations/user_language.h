#pragma once
// The language the programs speak. As every program on the system does for its messages, the C
// library's choice decides: LC_ALL, else LC_MESSAGES, else LANG. In the C or POSIX locale
// (LC_ALL=C, as scripts run commands to read their English) they speak English even when
// LANGUAGE, which a desktop session often sets, asks for another language; in any other,
// LANGUAGE comes first, then that locale's language.

#include <QLocale>

namespace vormel {

QLocale UserLanguage();

} // namespace vormel
