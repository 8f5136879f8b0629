#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vormel {

namespace {

// Loads `name` for `locale` from `folder` and installs it; a missing translation installs
// nothing.
void InstallTranslator(const QLocale& locale, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void InstallTranslations(const QLocale& locale) {
    InstallTranslator(locale, QStringLiteral("qtbase"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    InstallTranslator(locale, QStringLiteral("app"), QStringLiteral(":/i18n"));
}

} // namespace vormel
