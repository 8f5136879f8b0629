// The .qcf file type as the desktop sees it once the package is installed: shared-mime-info's
// own tool accepts the type's file, a file manager's type lookup names dumps by it and nothing
// else, and the desktop entry opens that type with the file it is given.

#include "tests/support/temp_dir.h"

#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QTest>
#include <QXmlStreamReader>

#include <fstream>
#include <optional>

namespace {

const QString MimeFile = QStringLiteral(VORMEL_PACKAGING_DIR "/vormel-config.xml");
const QString DesktopFile = QStringLiteral(VORMEL_PACKAGING_DIR "/org.vormel.VormelConfig.desktop");

// The one type the package declares, as its file names it.
QString DeclaredType() {
    QFile file(MimeFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QString type;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"mime-type") {
            if (!type.isEmpty())
                return {}; // more than one: the test names only one
            type = xml.attributes().value(QStringLiteral("type")).toString();
        }
    }
    return xml.hasError() ? QString() : type;
}

// The value of `key` in the desktop entry's main group, or nothing.
std::optional<QString> DesktopValue(const QString& key) {
    QFile file(DesktopFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    const QString prefix = key + u'=';
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return std::nullopt;
}

class MimeTypeTest : public QObject {
    Q_OBJECT

    vormel::test::TTempDir Dir_;
    QString Type_;

  private slots:
    void initTestCase() {
        Type_ = DeclaredType();
        QVERIFY2(!Type_.isEmpty(), "the type file declares no single type");
        // Installed as the package does, beside the system's own types, and compiled by the
        // tool that a package trigger runs. The type lookup starts after this, so it sees the
        // folder first.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((Dir_ / "home").string()));
        qputenv("XDG_DATA_DIRS",
                QByteArray::fromStdString((Dir_ / "share").string()) + ":/usr/share");
        const std::filesystem::path packages = Dir_ / "share/mime/packages";
        std::filesystem::create_directories(packages);
        std::filesystem::copy_file(MimeFile.toStdString(), packages / "vormel-config.xml");
        QProcess update;
        update.start(QStringLiteral("update-mime-database"),
                     {QString::fromStdString((Dir_ / "share/mime").string())});
        QVERIFY(update.waitForFinished(60000));
        const QByteArray complaints = update.readAllStandardError();
        QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0 &&
                     complaints.isEmpty(),
                 complaints.constData());
    }

    void FilesAreNamedByTheirType_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("isDump");
        QTest::newRow("a Read's dump") << "config.qcf" << 128 << true;
        QTest::newRow("a backup") << "20261222T105307Z-N0CALL-7.qcf" << 128 << true;
        QTest::newRow("a short dump") << "forty.qcf" << 40 << true;
        QTest::newRow("capitals") << "N0CALL.QCF" << 128 << true;
        QTest::newRow("a blank memory") << "blank.qcf" << 0 << true;
        QTest::newRow("the same bytes under another name") << "config.bin" << 128 << false;
        QTest::newRow("a copy's suffix after it") << "config.qcf.orig" << 128 << false;
        QTest::newRow("no dot") << "qcf" << 128 << false;
    }
    void FilesAreNamedByTheirType() {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(bool, isDump);
        const std::filesystem::path path = Dir_ / name.toStdString();
        {
            // A dump's bytes: the shifted call sign N0CALL and a pattern after it.
            std::ofstream out(path, std::ios::binary);
            const char callSign[] = {'\x9c', '\x60', '\x86', '\x82', '\x98', '\x98'};
            for (int i = 0; i < size; ++i)
                out.put(i < 6 ? callSign[i] : char(i * 37));
        }
        const QMimeType type =
            QMimeDatabase().mimeTypeForFile(QString::fromStdString(path.string()));
        if (isDump) {
            QCOMPARE(type.name(), Type_);
            QVERIFY(type.inherits(QStringLiteral("application/octet-stream")));
            QVERIFY(!type.comment().isEmpty());
        } else {
            QVERIFY2(type.name() != Type_, qPrintable(name));
        }
    }

    void DesktopEntryOpensTheTypeWithTheGivenFile() {
        const std::optional<QString> exec = DesktopValue(QStringLiteral("Exec"));
        QVERIFY(exec);
        // One file at a time: the program takes one dump (or one port).
        QVERIFY2(exec->endsWith(QStringLiteral(" %f")), qPrintable(*exec));
        const std::optional<QString> types = DesktopValue(QStringLiteral("MimeType"));
        QVERIFY(types);
        QVERIFY2(types->split(u';', Qt::SkipEmptyParts).contains(Type_), qPrintable(*types));
    }

    // A German desktop names the type and the program's menu entry in German.
    void TypeAndMenuEntrySpeakGerman() {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString comment = QMimeDatabase().mimeTypeForName(Type_).comment();
        QLocale::setDefault(before);
        QCOMPARE(comment, QStringLiteral("Konfigurations-Dump eines APRS-Trackers"));
        QCOMPARE(QMimeDatabase().mimeTypeForName(Type_).comment(),
                 QStringLiteral("APRS tracker configuration dump"));
        for (const QString& key : {QStringLiteral("GenericName"), QStringLiteral("Comment"),
                                   QStringLiteral("Keywords")}) {
            const std::optional<QString> english = DesktopValue(key);
            const std::optional<QString> german = DesktopValue(key + QStringLiteral("[de]"));
            QVERIFY2(english && german && *german != *english, qPrintable(key));
        }
    }
};

} // namespace

QTEST_GUILESS_MAIN(MimeTypeTest)
#include "mime_type_test.moc"
