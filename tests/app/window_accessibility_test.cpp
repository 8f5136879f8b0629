// The window through the keyboard and a screen reader: the focus stays where the user left it
// during a command and the window says it is busy, the window's menu opens from the
// keyboard everywhere, every control is named by its label (whole words in German), a box's
// stored-otherwise reason and the help are read as text, and the status bar's whole line is
// its description.

#include "app/Vormel_config.h"
#include "app/port_box.h"
#include "tests/app/refusing_port.h"
#include "tests/app/spoken_language.h"
#include "tests/app/window_fixture.h"
#include "tests/support/translation_text.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QWhatsThis>

#include <atomic>
#include <memory>

using namespace vormel;

namespace {

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

} // namespace

class TWindowAccessibilityTest : public QObject, protected vormel::test::TWindowFixture {
    Q_OBJECT

  private:
    std::atomic<bool> Release{false};

    // The window on a port whose opening waits until the test sets Release, then fails: a
    // command runs as long as the test looks at the window.
    void MakeForm() {
        TWindowServices services;
        services.MakePort = [this] {
            return std::make_unique<vormel::test::TRefusingPort>("Can't open device /dev/ttyUSB0",
                                                                 "", nullptr, &Release);
        };
        services.PortSource = [] { return std::vector<TPortEntry>{}; };
        MakeWindow(std::move(services));
        Form->SetPortName("/dev/ttyUSB0");
        QVERIFY(ShowWindow());
    }

    QMenu* OpenMenu() {
        QMenu* menu = nullptr;
        [&] { QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))); }();
        return menu;
    }
    static QStringList Texts(const QMenu* menu) {
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section('\t', 0, 0).remove('&');
        return texts;
    }
    static void CloseMenu(QMenu* menu) {
        menu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

  private slots:
    void init() {
        QVERIFY(EnterOwnFolders());
        Boxes.Shown.clear();
        Release = false;
        MakeForm();
    }
    void cleanup() {
        Release = true;
        Form.reset();
        LeaveOwnFolders();
    }

    void FocusStaysWhileACommandRuns_data() {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Alt+R in a field") << "Edit6" << false;
        QTest::newRow("Space on the Read button") << "Button2" << true;
    }
    void FocusStaysWhileACommandRuns() {
        QFETCH(QString, focused);
        QFETCH(bool, byButton);
        QWidget* start = Control<QWidget>(qPrintable(focused));
        start->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), start);
        // A screen reader hears of every move of the focus; Qt makes its focus events from
        // these. (The offscreen platform has no accessibility bridge to record them from.)
        QSignalSpy focusMoves(qApp, &QApplication::focusChanged);
        if (byButton)
            QTest::keyClick(start, Qt::Key_Space);
        else
            QTest::keyClick(start, Qt::Key_R, Qt::AltModifier);
        // A button's shortcut clicks it a moment later, as it shows the click.
        QTRY_VERIFY(Form->IsBusy());
        // Busy: the controls take no input, the focus stays and Tab leaves it there.
        QVERIFY(!Control<QWidget>("Edit1")->isEnabled());
        QVERIFY(!start->isEnabled());
        QCOMPARE(QApplication::focusWidget(), start);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), start);
        QVERIFY(Accessible(Form.get())->state().busy);
        QCOMPARE(focusMoves.size(), 0);
        QCOMPARE(Control<QStatusBar>("StatusBar1")->currentMessage(), QString("Reading…"));

        Release = true;
        QTRY_VERIFY_WITH_TIMEOUT(!Form->IsBusy(), 10000);
        QCOMPARE(QApplication::focusWidget(), start);
        QVERIFY(start->isEnabled());
        QVERIFY(!Accessible(Form.get())->state().busy);
        QCOMPARE(focusMoves.size(), 0);
    }

    void WindowMenuFromTheKeyboard_data() {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("menuKey"); // else Shift+F10
        QTest::addColumn<bool>("editItems");
        QTest::newRow("Menu key in a field") << "Edit1" << true << true;
        QTest::newRow("Shift+F10 in a field") << "Edit1" << false << true;
        QTest::newRow("Shift+F10 in a list") << "ComboBox2" << false << true;
        QTest::newRow("Shift+F10 on a button") << "Button2" << false << false;
        QTest::newRow("Menu key on a check box") << "CheckBox1" << true << false;
        QTest::newRow("Shift+F10 in the group") << "Edit9" << false << true;
    }
    void WindowMenuFromTheKeyboard() {
        QFETCH(QString, focused);
        QFETCH(bool, menuKey);
        QFETCH(bool, editItems);
        Control<QWidget>(qPrintable(focused))->setFocus(Qt::TabFocusReason);
        QWidget* target = QApplication::focusWidget();
        if (menuKey) {
            // What the platform makes of the Menu key: a context menu event from the keyboard
            // to the focused widget.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                    target->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(target, &event);
        } else {
            QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
        }
        QMenu* menu = OpenMenu();
        QVERIFY(menu);
        const QStringList texts = Texts(menu);
        const QStringList window = {"Open dump…", "Save fields as dump…", "Fast transfers",
                                    "What's this?"};
        for (const QString& item : window)
            QVERIFY2(texts.contains(item), qPrintable(texts.join('|')));
        // A field's own items come first, the window's below them.
        QCOMPARE(texts.contains("Copy"), editItems);
        if (editItems)
            QVERIFY(texts.indexOf("Copy") < texts.indexOf("Open dump…"));
        CloseMenu(menu);
        QCOMPARE(QApplication::focusWidget(), target);
    }

    void EveryControlIsNamedByItsLabel_data() {
        QTest::addColumn<QLocale>("language");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    }
    void EveryControlIsNamedByItsLabel() {
        QFETCH(QLocale, language);
        const auto translations = vormel::test::SpeakLanguage(language);
        MakeForm();
        const bool german = language.language() == QLocale::German;
        // Each box beside a label: the label's words; the lists as well, whatever their text.
        const QList<QPair<const char*, const char*>> labelled = {
            {"Edit1", "Label1"},   {"Edit2", "Label2"},   {"ComboBox2", "Label24"},
            {"Edit3", "Label3"},   {"Edit4", "Label4"},   {"Edit5", "Label7"},
            {"Edit6", "Label5"},   {"Edit12", "Label11"}, {"Edit7", "Label6"},
            {"Edit8", "Label14"},  {"Edit9", "Label15"},  {"Edit10", "Label8"},
            {"Edit11", "Label10"}, {"Edit15", "Label25"}};
        for (const auto& [box, label] : labelled) {
            const QString name = Accessible(Control<QWidget>(box))->text(QAccessible::Name);
            const QString shown = Control<QLabel>(label)->text();
            // In English the label, or its words spelt out where it abbreviates them.
            if (!german && !shown.contains('.'))
                QCOMPARE(name, shown);
            // Whole words where the label abbreviates them.
            QVERIFY2(!name.contains('.') && !name.isEmpty(), qPrintable(box + (": " + name)));
        }
        if (german) {
            QCOMPARE(Accessible(Control<QWidget>("Edit1"))->text(QAccessible::Name),
                     test::GermanPattern("TForm1", "Call Sign", "spoken"));
            QCOMPARE(Accessible(Control<QWidget>("Edit7"))->text(QAccessible::Name),
                     test::GermanPattern("TForm1", "Tx delay", "spoken"));
            QCOMPARE(Accessible(Control<QWidget>("Edit8"))->text(QAccessible::Name),
                     test::GermanPattern("TForm1", "Low speed", "spoken"));
        }
        QAccessibleInterface* rate = Accessible(Control<QWidget>("ComboBox2"));
        QCOMPARE(rate->text(QAccessible::Value), QString("3"));
        QAccessibleInterface* port = Accessible(Control<QWidget>("ComboBox1"));
        QCOMPARE(port->text(QAccessible::Name), german ? QString("Port") : QString("Port"));
        QCOMPARE(port->text(QAccessible::Description), Control<TPortBox>("ComboBox1")->FullPath());
        QCOMPARE(Accessible(Control<QWidget>("ProgressBar1"))->text(QAccessible::Name),
                 german ? test::GermanText("TForm1", "Progress") : QString("Progress"));
        // Every control the focus reaches has a name.
        for (QWidget* control : Form->findChildren<QWidget*>())
            if (control->focusPolicy() != Qt::NoFocus && control->isVisible())
                QVERIFY2(!Accessible(control)->text(QAccessible::Name).isEmpty(),
                         qPrintable(control->objectName()));
    }

    void StoredOtherwiseReasonIsInTheDescription() {
        auto* interval = Control<QLineEdit>("Edit6");
        QTest::mouseClick(interval, Qt::LeftButton);
        QTest::keyClicks(interval, "300");
        const QString described = Accessible(interval)->text(QAccessible::Description);
        QVERIFY2(described.startsWith("stored as 255: the tracker holds 0 to 255 minutes\n"),
                 qPrintable(described));
        QVERIFY(described.endsWith(interval->whatsThis()));
        // No hidden button carries it.
        for (int i = 0; i < Accessible(interval)->childCount(); ++i)
            QVERIFY(Accessible(interval)->child(i)->role() != QAccessible::Button);
    }

    void HelpIsReadAsText() {
        auto* interval = Control<QLineEdit>("Edit6");
        interval->setFocus(Qt::TabFocusReason);
        QTest::keyClick(interval, Qt::Key_F1, Qt::ShiftModifier);
        QWidget* popup = nullptr;
        QTRY_VERIFY([&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->inherits("QWhatsThat") && window->isVisible())
                    popup = window;
            return popup != nullptr;
        }());
        QAccessibleInterface* help = Accessible(popup);
        QCOMPARE(help->role(), QAccessible::StaticText);
        QCOMPARE(help->text(QAccessible::Name), interval->whatsThis());
        QWhatsThis::hideText();
    }

    void StatusBarDescribesTheWholeLine() {
        Control<QWidget>("Edit1")->setFocus(Qt::TabFocusReason);
        Release = true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(!Boxes.Shown.isEmpty());
        QVERIFY(!Form->IsBusy());
        auto* bar = Control<QStatusBar>("StatusBar1");
        QAccessibleInterface* status = Accessible(bar);
        QCOMPARE(status->text(QAccessible::Name), bar->currentMessage());
        QCOMPARE(status->text(QAccessible::Description),
                 QString("Read failed: Can't open device /dev/ttyUSB0"));
        QCOMPARE(bar->toolTip(), status->text(QAccessible::Description));
    }
};

QTEST_MAIN(TWindowAccessibilityTest)
#include "window_accessibility_test.moc"
