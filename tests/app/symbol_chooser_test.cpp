// The symbol chooser as a user drives it: words typed into the search box, in English and in
// German, named overlays found by their names and chosen as their two characters.

#include "app/symbol_chooser.h"
#include "tests/support/translation_text.h"
#include "translations/translations.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

namespace vormel {

// Builds a chooser without a parent, types into its search box and reads the result back from the
// list or from the Chosen signal. Shown reduces the list to the rows the search has left visible.
// The German test installs translations for the whole application, and cleanup takes them out
// again before the next test, which expects English row texts.
class TSymbolChooserTest : public QObject {
    Q_OBJECT

    static QStringList Shown(QListWidget* list) {
        QStringList shown;
        // The search hides rows instead of removing them, so count() still includes those that do
        // not match.
        for (int row = 0; row < list->count(); ++row)
            if (!list->item(row)->isHidden())
                shown << list->item(row)->text();
        return shown;
    }

  private slots:
    // Qt Test calls this after a failed test too, where a failing QCOMPARE has left the slot
    // early.
    void cleanup() { RemoveTranslations(); }

    void GermanWordsFindTheSymbols() {
        InstallTranslations(QLocale(QLocale::German, QLocale::Germany));
        TSymbolChooser chooser(nullptr, u'/', u'>');
        chooser.show();
        auto* list = chooser.findChild<QListWidget*>("SymbolList");
        QCOMPARE(list->currentItem()->text(),
                 QStringLiteral("/>   car \u2013 ") + test::GermanText("AprsSymbol", "car"));
        auto* search = chooser.findChild<QLineEdit*>("SymbolSearch");
        QTest::keyClicks(search, "Feuerwehr");
        const QString fireTruck = QStringLiteral("/f   fire truck \u2013 ") +
                                  test::GermanText("AprsSymbol", "fire truck");
        QCOMPARE(Shown(list), (QStringList{QStringLiteral("/d   fire station \u2013 ") +
                                               test::GermanText("AprsSymbol", "fire station"),
                                           fireTruck}));
        // keyClicks adds to the text already in the box, so the German word has to go first.
        search->clear();
        QTest::keyClicks(search, "fire truck"); // the English name is found in German too
        QCOMPARE(Shown(list), QStringList{fireTruck});
    }

    void ANamedOverlayIsChosenAsItsTwoCharacters() {
        TSymbolChooser chooser(nullptr, u'E', u'0'); // starts on EchoLink node
        chooser.show();
        auto* list = chooser.findChild<QListWidget*>("SymbolList");
        QCOMPARE(list->currentItem()->text(), QStringLiteral("E0   EchoLink node"));
        auto* search = chooser.findChild<QLineEdit*>("SymbolSearch");
        // The spy has to be connected before Return is pressed, or the signal goes unrecorded.
        QSignalSpy chosen(&chooser, &TSymbolChooser::Chosen);
        QTest::keyClicks(search, "rx-only igate");
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        // Argument 0 is the overlay in the table's place, argument 1 the symbol code: R and &.
        QCOMPARE(chosen[0][0].toChar(), QChar(u'R'));
        QCOMPARE(chosen[0][1].toChar(), QChar(u'&'));
    }
};

} // namespace vormel

QTEST_MAIN(vormel::TSymbolChooserTest)
#include "symbol_chooser_test.moc"
