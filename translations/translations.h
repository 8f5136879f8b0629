#pragma once
// The user's language for every text the program shows: its own texts, built into the program,
// and Qt's (standard buttons, the file dialog, the edit boxes' context menus), from the folder
// where Qt keeps its translations.

#include <QLocale>

namespace vormel {

// Installs the translations for `locale` (the user's, from LANG, LC_ALL, LC_MESSAGES or
// LANGUAGE, by default) on the running application. A language without a translation keeps
// the program's English texts. Call once, after the application object exists.
void InstallTranslations(const QLocale& locale = QLocale());

} // namespace vormel
