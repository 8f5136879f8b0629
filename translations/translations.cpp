#include "translations.h"

#include "config/decimal_text.h"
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

// Loads `name` for `locale` from `folder` and gives the language of the translation loaded
// ("de"); a missing translation loads nothing and gives an empty text.
QString Load(const QLocale& locale, const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return {};
    const QString language = translator->language();
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(translator.get());
    Loaded().Translators.push_back(std::move(translator));
    return language;
}

// The decimal mark of the texts' language: the user's locale's where it is of that language
// ("," in Germany and Austria, "." in Switzerland), else that language's own; the point for
// English texts.
std::string DecimalMark(const QLocale& locale, const QString& language) {
    if (language.isEmpty())
        return ".";
    const QLocale texts(language);
    return (locale.language() == texts.language() ? locale : texts).decimalPoint().toStdString();
}

} // namespace

void InstallTranslations(const QLocale& locale) {
    RemoveTranslations();
    QString language; // of the program's own texts
    {
        const QWriteLocker lock(&Loaded().Lock);
        Load(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        for (const char* name : OwnTranslations)
            if (const QString loaded =
                    Load(locale, QString::fromLatin1(name), QStringLiteral(":/i18n"));
                language.isEmpty())
                language = loaded;
    }
    // Numbers in prose are written as the texts around them.
    SetDecimalMark(DecimalMark(locale, language));
    SetTranslation(&Translate);
}

void RemoveTranslations() {
    SetTranslation(nullptr);
    SetDecimalMark(".");
    const QWriteLocker lock(&Loaded().Lock);
    for (const auto& translator : Loaded().Translators) {
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(translator.get());
    }
    Loaded().Translators.clear();
}

} // namespace vormel
