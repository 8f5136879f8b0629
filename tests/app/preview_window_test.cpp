// "What the tracker sends" and "Choose symbol…", driven as a user drives them: the shortcut and
// the menus open them, keys go to the focused box, clicks to the menu items and the list.

#include "app/Vormel_config.h"
#include "app/smart_beaconing_chart.h"
#include "app/symbol_chooser.h"
#include "tests/app/window_fixture.h"
#include "tests/support/sample_settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

using namespace vormel;
using namespace vormel::test;

namespace {

// A window that no command will run in: nothing here touches a port.
class TNoPort final : public ISerialPort {
  public:
    void Open(const std::string&) override {}
    bool WriteByte(std::uint8_t) override { return false; }
    bool ReadByte(std::uint8_t&) override { return false; }
    bool ReadByteWithin(std::uint8_t&, std::chrono::microseconds) override { return false; }
    void Close() override {}
    // Stays false even after Open, and reads and writes fail, so no command could get a byte
    // through.
    bool IsOpen() const override { return false; }
};

} // namespace

class TPreviewWindowTest : public QObject, protected vormel::test::TWindowFixture {
    Q_OBJECT

  private:
    // The preview window, opened with its shortcut from the main window.
    QWidget* OpenPreview() {
        // The key goes to the widget that has the focus, as from a keyboard. The focus must
        // therefore be in the main window, or its shortcut is not the one that answers.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QWidget* preview = Form->findChild<QWidget*>("PreviewWindow");
        // Null when no preview appeared; callers check this before they use it.
        return preview && QTest::qWaitForWindowExposed(preview) ? preview : nullptr;
    }

    static QString FramesText(QWidget* preview) {
        return preview->findChild<QPlainTextEdit*>("Frames")->toPlainText();
    }

    // Replaces a box's text by typing, as the user does.
    void Type(const char* box, const QString& text) {
        QLineEdit* edit = Control<QLineEdit>(box);
        // setFocus takes effect only in the active window, so a test that has opened the preview
        // activates the main window before it calls Type.
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        // Each key is a change of its own, so the preview passes through the half-typed values and
        // has to cope with them; checks come after the last key.
        QTest::keyClicks(edit, text);
    }

  private slots:
    void init() {
        Boxes.Shown.clear();
        TWindowServices services;
        services.MakePort = [] { return std::make_unique<TNoPort>(); };
        MakeWindow(std::move(services));
        TConfigFields fields = SampleSettings();
        fields.BeaconText = "Hello";
        fields.BeaconTextInterval = "3";
        fields.TxDelay = "200";
        fields.PathingRate = "1"; // every frame via the path
        Form->ShowFields(fields);
        QVERIFY(ShowWindow());
        Control<QLineEdit>("Edit1")->setFocus();
    }
    void cleanup() { Form.reset(); }

    void FollowsTheFieldsAsTheUserTypes() {
        QWidget* preview = OpenPreview();
        QVERIFY(preview && preview->isVisible());
        QCOMPARE(preview->windowTitle(), QStringLiteral("What the tracker sends"));
        QVERIFY(!preview->isModal());
        const QString frame = "DL1ABC-9>APVQJM,WIDE2-2:!0000.00N/00000.00E>090/027";
        QVERIFY2(FramesText(preview).contains("  1-2     " + frame + "\n"),
                 qPrintable(FramesText(preview)));
        QVERIFY(FramesText(preview).contains("  3       " + frame + "Hello\n"));
        QVERIFY(FramesText(preview).contains("with 200.0 ms Tx delay"));
        QCOMPARE(preview->findChild<QLabel*>("SymbolName")->text(),
                 QStringLiteral("Symbol: /> car"));

        // The main window keeps its keys: typing there changes the frames at once; the call
        // sign goes out in upper case, as a Write stores it.
        Form->activateWindow();
        Type("Edit1", "n0call-15");
        QVERIFY2(FramesText(preview).contains("N0CALL-15>APVQJM,WIDE2-2:"),
                 qPrintable(FramesText(preview)));
        Type("Edit4", "k");
        QCOMPARE(preview->findChild<QLabel*>("SymbolName")->text(),
                 QStringLiteral("Symbol: /k truck"));
        // Course and speed off, altitude on.
        QTest::mouseClick(Control<QCheckBox>("CheckBox1"), Qt::LeftButton);
        QTest::mouseClick(Control<QCheckBox>("CheckBox2"), Qt::LeftButton);
        QVERIFY2(FramesText(preview).contains(
                     "  3       N0CALL-15>APVQJM,WIDE2-2:!0000.00N/00000.00Ek/A=000328Hello\n"),
                 qPrintable(FramesText(preview)));

        // A value that does not convert says so in place of the frames.
        Type("Edit6", "ten");
        QVERIFY2(FramesText(preview).startsWith(
                     "No frame: Beacon interval: 'ten' is not a valid integer value."),
                 qPrintable(FramesText(preview)));
        QVERIFY(!preview->findChild<TSmartBeaconingChart*>()->Rule());
        Type("Edit6", "10");
        QVERIFY(FramesText(preview).contains("N0CALL-15>APVQJM"));
        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
    }

    void ShowsTheChartOfTheFourValues() {
        QWidget* preview = OpenPreview();
        QVERIFY(preview);
        auto* chart = preview->findChild<TSmartBeaconingChart*>("SmartBeaconingChart");
        QVERIFY(chart && chart->isVisible());
        QVERIFY(chart->width() >= chart->minimumSizeHint().width());
        QVERIFY(chart->Rule());
        // 9 and 93 km/h are 5 and 50 knots.
        QCOMPARE(chart->Rule()->LowSpeedKnots, 5);
        QCOMPARE(chart->Rule()->HighSpeedKnots, 50);
        QCOMPARE(chart->Rule()->SlowRateMin, 30);
        QCOMPARE(chart->Rule()->FastRateS, 60);
        // Kept for comparison: the picture has to differ once the high speed changes, which shows
        // that the chart is redrawn and not only its rule replaced.
        const QImage drawn = chart->grab().toImage();
        QVERIFY(!drawn.isNull());

        Form->activateWindow();
        Type("Edit9", "185");
        // 185 / 1.852 is 99.9, so 100 knots. The text below keeps the 185 km/h as typed.
        QCOMPARE(chart->Rule()->HighSpeedKnots, 100);
        QVERIFY(chart->grab().toImage() != drawn);
        QVERIFY(FramesText(preview).contains("SmartBeaconing (slow rate 30 min below 9 km/h, "
                                             "fast rate 60 s above 185 km/h):"));

        // Opened again, the same window comes back rather than a second one.
        Control<QLineEdit>("Edit1")->setFocus();
        QCOMPARE(OpenPreview(), preview);
        // Counts the charts in the whole window, so a second preview hidden behind the first would
        // be noticed too.
        QCOMPARE(Form->findChildren<TSmartBeaconingChart*>().size(), 1);
    }

    void ShowsTheFramesSentDirectAndWhatAGroupCosts() {
        QWidget* preview = OpenPreview();
        QVERIFY(preview);
        Form->activateWindow();
        // The pathing rate 3: frame 3 of every 3 via the path.
        auto* rate = Control<QComboBox>("ComboBox2");
        rate->setFocus();
        QTest::keyClick(rate, Qt::Key_A, Qt::ControlModifier); // it is editable: type the rate
        QTest::keyClicks(rate, "3");
        QCOMPARE(rate->currentText(), QStringLiteral("3"));
        const QString info = ":!0000.00N/00000.00E>090/027";
        QVERIFY2(FramesText(preview).contains("  1-2     direct   DL1ABC-9>APVQJM" + info + "\n"),
                 qPrintable(FramesText(preview)));
        QVERIFY(FramesText(preview).contains("  3       via path DL1ABC-9>APVQJM,WIDE2-2" + info +
                                             "Hello\n"));
        QVERIFY(FramesText(preview).contains("Path: frame 3 of every 3 via WIDE2-2"));
        // The has-been-repeated bit: a letter as the path's seventh character.
        Type("Edit2", "WIDE2-B");
        QVERIFY2(FramesText(preview).contains("DL1ABC-9>APVQJM,WIDE2-2*" + info + "Hello\n"),
                 qPrintable(FramesText(preview)));
        QVERIFY(FramesText(preview).contains("Path 'WIDE2-B': the letter as seventh character"));

        // A group of trackers: the spin box, typed into as a user does.
        QVERIFY(!FramesText(preview).contains("30 trackers"));
        auto* trackers = preview->findChild<QSpinBox*>("Trackers");
        QVERIFY(trackers);
        QCOMPARE(trackers->accessibleName(), QStringLiteral("Trackers on the channel"));
        preview->activateWindow();
        trackers->setFocus();
        trackers->selectAll();
        QTest::keyClicks(trackers, "30");
        QTRY_VERIFY2(FramesText(preview).contains("channel time an hour    30 trackers"),
                     qPrintable(FramesText(preview)));
        QVERIFY(FramesText(preview).contains("for 30 trackers."));

        // The chart's second view: the distance between beacons.
        auto* view = preview->findChild<QComboBox*>("ChartView");
        auto* chart = preview->findChild<TSmartBeaconingChart*>("SmartBeaconingChart");
        const QImage interval = chart->grab().toImage();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(chart->View(), TSmartBeaconingChart::EView::Distance);
        QVERIFY(chart->grab().toImage() != interval);
        QVERIFY(chart->accessibleDescription().contains("distance"));
    }

    void BackgroundMenuOffersBoth() {
        QMenu* menu = OpenBackgroundMenu();
        QVERIFY(menu);
        QAction* preview = ActionNamed(menu, "What the tracker sends");
        QVERIFY(preview && ActionNamed(menu, "Choose symbol"));
        QCOMPARE(preview->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(preview).center());
        QTRY_VERIFY(Form->findChild<QWidget*>("PreviewWindow") &&
                    Form->findChild<QWidget*>("PreviewWindow")->isVisible());
    }

    void ChosenSymbolLandsInTheTwoBoxes() {
        // The symbol code box's own menu, with the box's editing entries and the chooser.
        QLineEdit* code = Control<QLineEdit>("Edit4");
        QMenu* menu = RightClick(code, QPoint(4, 4));
        QVERIFY(menu);
        // An entry of the ordinary editing menu: adding the chooser must not have replaced it.
        QVERIFY(ActionNamed(menu, "Copy"));
        QAction* choose = ActionNamed(menu, "Choose symbol");
        QVERIFY(choose);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(choose).center());
        TSymbolChooser* chooser = nullptr;
        // The assignment is part of the condition, so `chooser` is set by the try that succeeds
        // and can be used from here on.
        QTRY_VERIFY((chooser = Form->findChild<TSymbolChooser*>()) && chooser->isVisible());

        // It starts on the symbol the boxes hold; words narrow the list.
        auto* list = chooser->findChild<QListWidget*>("SymbolList");
        QCOMPARE(list->currentItem()->text(), QStringLiteral("/>   car"));
        QLineEdit* search = chooser->findChild<QLineEdit*>("SymbolSearch");
        // Waits until the search box has the focus by itself, so that a user can type at once.
        QTRY_COMPARE(QApplication::focusWidget(), search);
        QTest::keyClicks(search, "fire tr");
        // The two words, the second cut short, are enough to make the fire truck the current
        // entry, which Return then takes.
        QCOMPARE(list->currentItem()->text(), QStringLiteral("/f   fire truck"));
        QTest::keyClick(search, Qt::Key_Return);
        // Waits until the chooser is gone, not merely hidden. `chooser`, `list` and `search` then
        // point to deleted widgets and are fetched again for the second round.
        QTRY_VERIFY(!Form->findChild<TSymbolChooser*>());
        QCOMPARE(Control<QLineEdit>("Edit3")->text(), QStringLiteral("/"));
        QCOMPARE(code->text(), QStringLiteral("f"));

        // An alternate-table symbol with an overlay: the overlay takes the table's place.
        QMenu* tableMenu = RightClick(Control<QLineEdit>("Edit3"), QPoint(4, 4));
        QVERIFY(tableMenu);
        choose = ActionNamed(tableMenu, "Choose symbol");
        QTest::mouseClick(tableMenu, Qt::LeftButton, {},
                          tableMenu->actionGeometry(choose).center());
        QTRY_VERIFY((chooser = Form->findChild<TSymbolChooser*>()) && chooser->isVisible());
        search = chooser->findChild<QLineEdit*>("SymbolSearch");
        QTRY_COMPARE(QApplication::focusWidget(), search);
        // In the C++ text this is a backslash and ">": the table and the code typed as one search.
        QTest::keyClicks(search, "\\>");
        auto* overlay = chooser->findChild<QComboBox*>("Overlay");
        QVERIFY(overlay->isEnabled());
        overlay->setFocus();
        // A letter pressed on a closed combo box selects the entry that begins with it.
        QTest::keyClick(overlay, Qt::Key_B);
        QCOMPARE(overlay->currentText(), QStringLiteral("B"));
        list = chooser->findChild<QListWidget*>("SymbolList");
        // A double click: the press that selects, then the second press of the pair.
        const QPoint item = list->visualItemRect(list->currentItem()).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, item);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, item);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item);
        QTRY_VERIFY(!Form->findChild<TSymbolChooser*>());
        // Edit3 holds the overlay "B" instead of the backslash, and the code goes into Edit4 as
        // before.
        QCOMPARE(Control<QLineEdit>("Edit3")->text(), QStringLiteral("B"));
        QCOMPARE(code->text(), QStringLiteral(">"));
    }

    void NothingChosenLeavesTheBoxes() {
        QLineEdit* code = Control<QLineEdit>("Edit4");
        QMenu* menu = RightClick(code, QPoint(4, 4));
        QVERIFY(menu);
        QAction* choose = ActionNamed(menu, "Choose symbol");
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(choose).center());
        TSymbolChooser* chooser = nullptr;
        QTRY_VERIFY((chooser = Form->findChild<TSymbolChooser*>()) && chooser->isVisible());
        QLineEdit* search = chooser->findChild<QLineEdit*>("SymbolSearch");
        QTest::keyClicks(search, "no such symbol");
        // Return must neither close the chooser nor take over the entry that was current before
        // the search.
        QTest::keyClick(search, Qt::Key_Return); // nothing listed: nothing chosen
        QVERIFY(chooser->isVisible());
        QTest::keyClick(search, Qt::Key_Escape);
        QTRY_VERIFY(!Form->findChild<TSymbolChooser*>());
        // Both boxes still hold the sample's "/" and ">", with which the chooser was opened.
        QCOMPARE(Control<QLineEdit>("Edit3")->text(), QStringLiteral("/"));
        QCOMPARE(code->text(), QStringLiteral(">"));
    }
};

QTEST_MAIN(TPreviewWindowTest)
#include "preview_window_test.moc"
