#pragma once
// The user's language for every text the programs show: their own texts, built into them, one
// translation for each folder of the sources (app, cli, config, link, store), and Qt's
// (standard buttons, the file dialog, the edit boxes' context menus), from the folder where Qt
// keeps its translations.

#include "translations/user_language.h"

#include <QLocale>

namespace vormel {

// Installs the translations for `locale` (by default the user's, as UserLanguage chooses it):
// for Tr (config/user_text.h) in every program, and for tr() and Qt's own texts on the running
// application when there is one. A language without a translation
// keeps the English texts. Call once at start, before any thread is started.
void InstallTranslations(const QLocale& locale = UserLanguage());

// Takes the installed translations away again: every text is English after it.
void RemoveTranslations();

} // namespace vormel
