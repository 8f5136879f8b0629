#pragma once
// The language vormelctl speaks. As every program on the system does for its messages, the C
// library's choice decides: LC_ALL, else LC_MESSAGES, else LANG. In the C or POSIX locale
// (LC_ALL=C, as scripts run commands to read their English) vormelctl speaks English even when
// LANGUAGE, which a desktop session often sets, asks for another language; in any other,
// LANGUAGE comes first, then that locale's language.

#include <QLocale>

namespace vormel::cli {

QLocale UserLanguage();

} // namespace vormel::cli
