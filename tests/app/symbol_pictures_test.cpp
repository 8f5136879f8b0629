// The symbols' pictures, read from Debian's xastir-data (scripts/install-deps installs it) and
// from files made for the case: the symbols a user sees, an overlay drawn on its symbol, and a
// missing, foreign or broken file, which gives no pictures and no fault.

#include "app/preview_actions.h"
#include "app/symbol_chooser.h"
#include "app/symbol_pictures.h"
#include "tests/support/temp_dir.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <fstream>

namespace vormel {

class TSymbolPicturesTest : public QObject {
    Q_OBJECT

    static bool Installed() { return QFile::exists(TSymbolPictures::InstalledFile); }

    static QString Written(const test::TTempDir& dir, const std::string& text) {
        const auto path = dir.Path() / "symbols.dat";
        std::ofstream(path, std::ios::binary) << text;
        return QString::fromStdString(path.string());
    }

    static std::string Rows(const std::string& first, char fill = '.') {
        std::string rows = first + "\n";
        for (int i = 1; i < 20; ++i)
            rows += std::string(20, fill) + "\n";
        return rows;
    }

  private slots:
    void ReadsTheInstalledSymbols() {
        if (!Installed())
            QSKIP("xastir-data is not installed; scripts/install-deps installs it");
        const TSymbolPictures& pictures = TSymbolPictures::Installed();
        QVERIFY(!pictures.IsEmpty());
        for (const auto& [table, code] : {std::pair{'/', '>'}, std::pair{'/', '_'},
                                          std::pair{'\\', '#'}, std::pair{'/', 'f'}}) {
            const QImage picture = pictures.Picture(table, code);
            QVERIFY2(!picture.isNull(), qPrintable(QString("%1%2").arg(table).arg(code)));
            QCOMPARE(picture.size(), QSize(20, 20));
            QCOMPARE(qAlpha(picture.pixel(0, 0)), 0); // the corners are transparent
        }
        // The weather station's blue disc reaches the middle of its third row.
        QVERIFY(qAlpha(pictures.Picture('/', '_').pixel(9, 2)) == 255);
        // An overlay is drawn on the alternate table's symbol.
        QVERIFY(pictures.Picture('A', '>') != pictures.Picture('\\', '>'));
        QVERIFY(pictures.Picture('x', '>').isNull());
        QVERIFY(pictures.Picture('\0', '\0').isNull());
    }

    void AMissingForeignOrBrokenFileGivesNoPictures() {
        const test::TTempDir dir;
        QVERIFY(TSymbolPictures(QString::fromStdString((dir.Path() / "none").string())).IsEmpty());
        QVERIFY(TSymbolPictures(Written(dir, "just some text\n\x01\x02\xff")).IsEmpty());
        // A symbol cut short, one with a long row, and one whole: only the whole one is kept.
        const std::string cut = "TABLE /\nAPRS !\n" + std::string(20, 'q') + "\n";
        const std::string wide = "TABLE /\nAPRS #\n" + Rows(std::string(21, 'q'));
        const TSymbolPictures one(
            Written(dir, wide + "TABLE \\\nAPRS >\n" + Rows(std::string(20, 'q')) + cut));
        QVERIFY(one.Picture('/', '#').isNull());
        QVERIFY(one.Picture('/', '!').isNull());
        QVERIFY(!one.Picture('\\', '>').isNull());
        QVERIFY(one.PictureHtml('/', '#').isEmpty());
        QVERIFY(one.PictureHtml('\\', '>').startsWith("<img src=\"data:image/png;base64,"));
    }

    void TheChooserAndTheSymbolBoxesShowThePicture() {
        if (!Installed())
            QSKIP("xastir-data is not installed; scripts/install-deps installs it");
        TSymbolChooser chooser(nullptr, u'/', u'>');
        auto* list = chooser.findChild<QListWidget*>("SymbolList");
        QVERIFY(!list->currentItem()->icon().isNull());

        QWidget form;
        auto* table = new QLineEdit(QStringLiteral("/"), &form);
        auto* code = new QLineEdit(QStringLiteral(">"), &form);
        code->setToolTip(QStringLiteral("The APRS symbol code"));
        TPreviewActions actions(&form, table, code, [] { return TConfigFields{}; });
        const QString tip = actions.SymbolToolTip(code);
        QVERIFY2(tip.contains("<img src=\"data:image/png;base64,"), qPrintable(tip));
        QVERIFY(tip.contains("/&gt; car"));
        QVERIFY(tip.contains("The APRS symbol code"));
        code->setText(QStringLiteral("D")); // no symbol, no picture: the box's own tooltip
        QCOMPARE(actions.SymbolToolTip(code), QStringLiteral("The APRS symbol code"));
    }
};

} // namespace vormel

QTEST_MAIN(vormel::TSymbolPicturesTest)
#include "symbol_pictures_test.moc"
