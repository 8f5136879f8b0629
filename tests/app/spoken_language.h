#pragma once
// The window tests in a language: the translations installed as the program installs them at
// start, and removed again when the guard goes.

#include "translations/translations.h"

#include <QLocale>
#include <QScopeGuard>

namespace vormel::test {

// Installs the translations for `language` as the program does at start; they are removed
// when the returned guard goes.
inline auto SpeakLanguage(const QLocale& language) {
    InstallTranslations(language);
    return qScopeGuard([] { RemoveTranslations(); });
}

} // namespace vormel::test
