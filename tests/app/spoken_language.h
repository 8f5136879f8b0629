#pragma once
// The window tests in a language: the translations installed as the program installs them at
// start, and removed again when the guard goes.

#include "translations/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QScopeGuard>
#include <QTranslator>

namespace vormel::test {

// Installs the translations for `language` as the program does at start; they are removed
// when the returned guard goes.
inline auto SpeakLanguage(const QLocale& language) {
    InstallTranslations(language);
    return qScopeGuard([] {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    });
}

} // namespace vormel::test
