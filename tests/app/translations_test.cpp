// The German translation is complete: every text of the window's code and design, and every
// help text of the settings table, has a finished translation that keeps the placeholders, the
// access key and the numbers of its English text, decimal ones written with the decimal mark of
// the translation's language ("je 0,8 ms") but in a command-line option's value, which the
// program reads with its point ("--at 48.137,-11.575"); and the translation built into the
// program holds them.
// The texts are gathered afresh from the sources by lupdate, so that a text added to the code
// or a help text changed in the table without a translation fails here.

#include "config/field_names.h"
#include "config/stored_as_given.h"
#include "config/user_text.h"
#include "tests/support/temp_dir.h"
#include "translations/translations.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>

using namespace vormel;

namespace {

struct TMessage {
    QString Context, Source, Translation;
    bool Finished = false;
};

// The messages of a .ts file.
QList<TMessage> ReadMessages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<TMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"context") {
            context.clear();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.append({context, {}, {}, false});
        } else if (xml.name() == u"source") {
            messages.back().Source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const bool unfinished = !xml.attributes().value(QStringLiteral("type")).isEmpty();
            messages.back().Translation = xml.readElementText();
            messages.back().Finished = !unfinished && !messages.back().Translation.isEmpty();
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// The placeholders %1 to %99 a text holds, each once however often it occurs.
QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]{1,2}"));
    QSet<QString> found;
    for (const auto& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// The numbers a text writes out, sorted, as word order differs: "0.8" and "10" of "0.8 ms each: 10
// ms", not the placeholders. With `mark`, the point of each decimal number outside a command-line
// option's value ("--at 48.137,-11.575") is written as `mark`: what the English's numbers are in
// the prose of a language of that mark.
QStringList Numbers(const QString& text, const QString& mark = QStringLiteral(".")) {
    static const QRegularExpression number(QStringLiteral("(?<![%\\w])[0-9]+(?:[.,][0-9]+)*"));
    static const QRegularExpression optionValue(QStringLiteral("--[a-z][a-z-]*[ =]\\S+"));
    // The names of standards keep their points in every language: "AX.25 2.2", "APRS 1.0.1",
    // "802.11", and so does any version of two points or more.
    static const QRegularExpression standard(
        QStringLiteral("AX\\.25(?: [0-9]+\\.[0-9]+)?|APRS "
                       "[0-9]+(?:\\.[0-9]+)+|802\\.11|[0-9]+\\.[0-9]+\\.[0-9.]+"));
    QList<std::pair<qsizetype, qsizetype>> options;
    for (const auto& match : optionValue.globalMatch(text))
        options.append({match.capturedStart(), match.capturedEnd()});
    for (const auto& match : standard.globalMatch(text))
        options.append({match.capturedStart(), match.capturedEnd()});
    QStringList found;
    for (const auto& match : number.globalMatch(text)) {
        const bool inOption = std::any_of(options.begin(), options.end(), [&](const auto& span) {
            return match.capturedStart() >= span.first && match.capturedEnd() <= span.second;
        });
        QString written = match.captured();
        // "0,0" of a position is two numbers, no decimal one.
        if (!inOption && !written.contains(u','))
            written.replace(u'.', mark);
        found.append(written);
    }
    found.sort();
    return found;
}

// How many access keys ("&O", not "&&") a text marks.
int AccessKeys(const QString& text) {
    int keys = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            ++keys;
        ++i;
    }
    return keys;
}

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return program + " failed: " + QString::fromLocal8Bit(process.readAll()) +
               process.errorString();
    return {};
}

} // namespace

class TTranslationsTest : public QObject {
    Q_OBJECT

  private slots:
    void EveryTextHasAFinishedGermanTranslation_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("contexts"); // contexts the gathering must have seen
        const QStringList folders = QStringLiteral(VORMEL_TRANSLATED_FOLDERS).split(u',');
        for (const QString& folder : folders) {
            QStringList contexts;
            if (folder == u"app")
                contexts = {"TForm1", "vormel::TForm1", "StatusLine"};
            else if (folder == u"cli")
                contexts = {"Vormelctl", "VormelctlHelp"};
            else if (folder == u"link")
                contexts = {"Link"};
            else if (folder == u"store")
                contexts = {"Store"};
            else if (folder == u"config")
                contexts = {"Config", "Settings"};
            QTest::newRow(qPrintable(folder)) << folder << contexts;
        }
    }

    void EveryTextHasAFinishedGermanTranslation() {
        // The committed translation of the folder brought up to date in a copy, as
        // update_translations does.
        QFETCH(QString, folder);
        QFETCH(QStringList, contexts);
        QVERIFY2(!contexts.isEmpty(), "a translated folder names the contexts it must gather");
        const vormel::test::TTempDir dir;
        const QString settings = QString::fromStdString((dir / "settings_texts.cpp").string());
        const QString name = folder + "_de.ts";
        const QString ts = QString::fromStdString((dir / name.toStdString()).string());
        QVERIFY(QFile::copy(VORMEL_SOURCE_DIR "/translations/" + name, ts));
        QFile::setPermissions(ts, QFile::ReadOwner | QFile::WriteOwner);
        QStringList arguments = QStringLiteral(VORMEL_LUPDATE_OPTIONS).split(u',');
        arguments << "-I" << VORMEL_SOURCE_DIR << VORMEL_SOURCE_DIR "/" + folder;
        if (folder == u"config") {
            QCOMPARE(Run(VORMEL_SETTINGS_TEXTS, {settings}), QString());
            arguments << settings;
        }
        QCOMPARE(Run(VORMEL_LUPDATE, arguments << "-ts" << ts), QString());

        const QList<TMessage> messages = ReadMessages(ts);
        const QString germanMark = QLocale(QLocale::German, QLocale::Germany).decimalPoint();
        QStringList faults;
        QSet<QString> seen;
        for (const TMessage& message : messages) {
            seen.insert(message.Context);
            const QString where = message.Context + ": \"" + message.Source + "\"";
            if (!message.Finished)
                faults.append(where + " has no finished translation");
            else if (Placeholders(message.Translation) != Placeholders(message.Source))
                faults.append(where + " and its translation hold other placeholders");
            else if (AccessKeys(message.Translation) != AccessKeys(message.Source))
                faults.append(where + " and its translation mark other access keys");
            else if (Numbers(message.Translation) != Numbers(message.Source, germanMark))
                faults.append(where + " and its translation write other numbers");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        for (const QString& context : contexts)
            QVERIFY2(seen.contains(context), qPrintable(context));
    }

    void TheProgramsTranslationHoldsEverySettingsHelp() {
        // What the program loads at start: the .qm built into it from the .ts.
        QTranslator translator;
        QVERIFY(translator.load(QLocale(QLocale::German, QLocale::Germany),
                                QStringLiteral("config"), QStringLiteral("_"),
                                QStringLiteral(":/i18n")));
        for (const TFieldInfo& field : setting::Table) {
            for (const std::string& text : {HelpText(field), HoldsText(field)}) {
                if (text.empty())
                    continue;
                const QString german = translator.translate("Settings", text.c_str());
                QVERIFY2(!german.isEmpty() && german != QString::fromStdString(text),
                         qPrintable(QString::fromStdString(std::string(field.Name)) + ": " +
                                    QString::fromStdString(text)));
            }
        }
    }

    void TrSpeaksTheInstalledLanguage() {
        // The libraries without Qt ask Tr, which speaks what InstallTranslations installed.
        const std::string english = HelpText(setting::Table.front());
        QCOMPARE(Tr("Settings", english.c_str()), english);
        InstallTranslations(QLocale(QLocale::German, QLocale::Germany));
        const std::string german = Tr("Settings", english.c_str());
        QCOMPARE(QString::fromStdString(german),
                 QCoreApplication::translate("Settings", english.c_str()));
        QVERIFY(german != english);
        InstallTranslations(QLocale::c());
        QCOMPARE(Tr("Settings", english.c_str()), english);
        InstallTranslations(QLocale(QLocale::German, QLocale::Germany));
        RemoveTranslations();
        QCOMPARE(Tr("Settings", english.c_str()), english);
        QCOMPARE(QCoreApplication::translate("Settings", english.c_str()),
                 QString::fromStdString(english));
    }
};

QTEST_GUILESS_MAIN(TTranslationsTest)
#include "translations_test.moc"
