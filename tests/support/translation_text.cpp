/*
 * Looks up German texts straight in the built-in translation files and throws when a lookup gives
 * nothing a test could rely on. Both public functions share one lookup over translators that are
 * loaded on first use and kept. These are never installed in the application here, so the result
 * does not hang on its current language.
 */
#include "translation_text.h"

#include "config/user_text.h"

#include <QDir>
#include <QTranslator>

#include <memory>
#include <stdexcept>
#include <vector>

namespace vormel::test {

namespace {

// The German translations of every folder, as InstallTranslations loads them for the
// programs: the .qm files built into them under :/i18n.
const std::vector<std::unique_ptr<QTranslator>>& GermanTranslators() {
    // Runs once, at the first call. If it throws, the static stays uninitialised and the next call
    // tries again, so later lookups fail too.
    static const auto translators = [] {
        std::vector<std::unique_ptr<QTranslator>> loaded;
        const QDir folder(QStringLiteral(":/i18n"));
        for (const QString& name : folder.entryList({QStringLiteral("*_de.qm")}, QDir::Files)) {
            auto translator = std::make_unique<QTranslator>();
            if (!translator->load(folder.filePath(name)))
                throw std::logic_error("cannot load the translation " + name.toStdString());
            loaded.push_back(std::move(translator));
        }
        // Without this check, an empty folder would show up later as a single missing text and
        // hide the cause.
        if (loaded.empty())
            throw std::logic_error("no German translation is built in under :/i18n");
        return loaded;
    }();
    return translators;
}

QString Translated(const char* context, const char* source, const char* disambiguation = nullptr) {
    for (const auto& translator : GermanTranslators()) {
        // An empty result means this translator lacks the text, so the next one is asked; the
        // first hit decides.
        const QString text = translator->translate(context, source, disambiguation);
        if (!text.isEmpty()) {
            if (text == QString::fromUtf8(source))
                throw std::logic_error(std::string("the German of ") + context + " \"" + source +
                                       "\" is the English text: no test can tell them apart");
            return text;
        }
    }
    throw std::logic_error(std::string("the German translation holds no text ") + context + " \"" +
                           source + "\"");
}

} // namespace

std::string German(const char* context, const char* source,
                   std::initializer_list<std::string_view> values) {
    // Values go in only after the lookup, because the source with its %1 still in place is the
    // key.
    return Fill(Translated(context, source).toStdString(), values);
}

QString GermanPattern(const char* context, const char* source, const char* disambiguation) {
    return Translated(context, source, disambiguation);
}

} // namespace vormel::test
