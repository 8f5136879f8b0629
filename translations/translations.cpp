#include "translations.h"

#include "config/user_text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QReadWriteLock>
#include <QTranslator>

#include <memory>
#include <vector>

namespace vormel {

namespace {

// The translations of the sources' folders, built into the program.
constexpr const char* OwnTranslations[] = {"app", "cli", "config", "link", "store"};

// The translators loaded, the last loaded asked first, as Qt asks the ones it has installed.
struct TLoaded {
    QReadWriteLock Lock;
    std::vector<std::unique_ptr<QTranslator>> Translators;
};

TLoaded& Loaded() {
    static TLoaded* const loaded = new TLoaded; // never destroyed: Tr may run until exit
    return *loaded;
}

std::string Translate(const char* context, const char* source) {
    TLoaded& loaded = Loaded();
    const QReadLocker lock(&loaded.Lock);
    for (auto it = loaded.Translators.rbegin(); it != loaded.Translators.rend(); ++it) {
        const QString translated = (*it)->translate(context, source);
        if (!translated.isEmpty())
            return translated.toStdString();
    }
    return {};
}

// Loads `name` for `locale` from `folder`; a missing translation loads nothing.
void Load(const QLocale& locale, const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return;
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(translator.get());
    Loaded().Translators.push_back(std::move(translator));
}

} // namespace

void InstallTranslations(const QLocale& locale) {
    RemoveTranslations();
    {
        const QWriteLocker lock(&Loaded().Lock);
        Load(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        for (const char* name : OwnTranslations)
            Load(locale, QString::fromLatin1(name), QStringLiteral(":/i18n"));
    }
    SetTranslation(&Translate);
}

void RemoveTranslations() {
    SetTranslation(nullptr);
    const QWriteLocker lock(&Loaded().Lock);
    for (const auto& translator : Loaded().Translators) {
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(translator.get());
    }
    Loaded().Translators.clear();
}

} // namespace vormel
