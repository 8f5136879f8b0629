// The help the window gives where the user looks: the What's This text of every box, the names
// and descriptions a screen reader hears, the Alt+R and Alt+W shortcuts, and the box a
// conversion error sends the user back to.

#include "app/Vormel_config.h"
#include "config/field_names.h"
#include "tests/app/refusing_port.h"
#include "tests/app/window_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWhatsThis>

#include <atomic>
#include <memory>

using namespace vormel;
using vormel::test::TRecordingBoxes;

namespace {

// Each setting's box and the label the user reads beside it, as the window is designed.
struct TBoxName {
    // Key handed to FindField, so it has to match a setting in the table exactly; a misspelt one
    // stops the test that looks it up.
    const char* Setting;
    // Object name by which Control finds the widget in the form.
    const char* Box;
    // Text expected twice: as the box's accessible name and as the label in the settings table.
    const char* Name;
};
// ComboBox1, the port list, has no row here, so tests that walk this table check it separately.
const TBoxName BoxNames[] = {
    {"CallSign", "Edit1", "Call Sign"},
    {"Path", "Edit2", "Path"},
    {"SymbolTable", "Edit3", "Symbol Table"},
    {"SymbolCode", "Edit4", "Symbol Code"},
    {"BeaconText", "Edit5", "Text"},
    {"BeaconInterval", "Edit6", "Beacon interval"},
    {"TxDelay", "Edit7", "Tx delay"},
    {"PathingRate", "ComboBox2", "Proportional pathing rate"},
    {"BeaconTextInterval", "Edit12", "Beacon text interval"},
    {"LowSpeed", "Edit8", "Low speed"},
    {"HighSpeed", "Edit9", "High Speed"},
    {"SlowBeaconRate", "Edit10", "Slow beacon rate"},
    {"FastBeaconRate", "Edit11", "Fast beacon rate"},
    {"GpsConfig", "Edit15", "GPS config. string"},
    {"CseSpd", "CheckBox1", "CSE/SPD"},
    {"Altitude", "CheckBox2", "altitude"},
};

} // namespace

class TWindowHelpTest : public QObject, protected vormel::test::TWindowFixture {
    Q_OBJECT

  private:
    std::atomic<int> Opens{0};

    // What a screen reader hears of a box: for an editable list, of its text part, which takes
    // the focus (the list itself is named by its text on Linux).
    QString Accessible(QWidget* box, QAccessible::Text which) {
        // A list that is not editable has no line edit; box then becomes null and the result is
        // the fallback text below.
        if (auto* list = qobject_cast<QComboBox*>(box))
            box = list->lineEdit();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        // The fallback makes a missing interface show up as a readable mismatch in QCOMPARE
        // instead of a crash.
        return face ? face->text(which) : QStringLiteral("(no interface)");
    }

    // The What's This popup on screen, if any.
    static QWidget* WhatsThisPopup() {
        // Qt keeps the popup's class private, so it can only be recognised by its class name among
        // the top-level windows.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->inherits("QWhatsThat"))
                return top;
        return nullptr;
    }

  private slots:
    void init() {
        QCoreApplication::setApplicationName("Trackcfg");
        Boxes.Shown.clear();
        Opens = 0;
        TWindowServices services;
        services.MakePort = [this] {
            return std::make_unique<vormel::test::TRefusingPort>("the port is not there", "",
                                                                 &Opens);
        };
        MakeWindow(std::move(services));
        QVERIFY(ShowWindow());
    }
    void cleanup() {
        QWhatsThis::hideText();
        Form.reset();
    }

    void EveryBoxIsNamedByItsLabelAndDescribedByItsHelp() {
        for (const TBoxName& row : BoxNames) {
            QWidget* box = Control<QWidget>(row.Box);
            const TFieldInfo* setting = FindField(row.Setting);
            QVERIFY(setting);
            const QString help = QString::fromStdString(HelpText(*setting));
            // A label that abbreviates is spelt out for a screen reader ("GPS configuration").
            const QString name = Accessible(box, QAccessible::Name);
            if (QString(row.Name).contains('.'))
                QVERIFY2(!name.contains('.') &&
                             name.startsWith(QString(row.Name).section('.', 0, 0)),
                         qPrintable(name));
            else
                QCOMPARE(name, QString(row.Name));
            QCOMPARE(Accessible(box, QAccessible::Description), help);
            QCOMPARE(box->whatsThis(), help);
            // The settings table names the setting as the window's design does.
            QCOMPARE(QString::fromUtf8(setting->Label.data(), qsizetype(setting->Label.size())),
                     QString(row.Name));
        }
        // The SmartBeaconing boxes are not all named after their group.
        QCOMPARE(Accessible(Control<QWidget>("Edit10"), QAccessible::Name),
                 QString("Slow beacon rate"));
        QCOMPARE(Accessible(Control<QWidget>("ComboBox1"), QAccessible::Name), QString("Port"));
        QVERIFY(!Control<QWidget>("ComboBox1")->whatsThis().isEmpty());
        // What the user asked about is in the help: the range and the stored step.
        QVERIFY(Control<QWidget>("Edit8")->whatsThis().contains("0 to 472 km/h"));
        QVERIFY(Control<QWidget>("Edit8")->whatsThis().contains(
            "10 km/h is stored as 5 knots and reads back as 9 km/h"));
        QVERIFY(Control<QWidget>("Edit12")->whatsThis().contains("frames"));
    }

    void OnlyPathAndGpsStringCarryAHoverHint() {
        for (const TBoxName& row : BoxNames) {
            const QString hint = Control<QWidget>(row.Box)->toolTip();
            if (QString(row.Box) == "Edit2")
                QCOMPARE(hint, QString("First digipeater fields only i.e. WIDE1-1"));
            else if (QString(row.Box) == "Edit15")
                QCOMPARE(hint, QString("Sony: @NC10000100\\r\\n  SIRF: $PSRF103,04,00,00,01*20"
                                       "\\r\\n $PSRF103,05,00,01,01*20\\r\\n"));
            else
                QVERIFY2(hint.isEmpty(), row.Box);
        }
        QVERIFY(Control<QWidget>("ComboBox1")->toolTip().isEmpty());
    }

    void ShiftF1ExplainsTheFocusedBox() {
        // One box of each kind: a plain edit, an editable list and a check box.
        for (const char* name : {"Edit8", "ComboBox2", "CheckBox2"}) {
            QWidget* box = Control<QWidget>(name);
            box->setFocus(Qt::TabFocusReason);
            // In an editable list the focus may be on the list or on its inner edit, so either
            // counts. The key then goes to whichever widget really holds it.
            QTRY_VERIFY(box->hasFocus() || box->isAncestorOf(QApplication::focusWidget()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
            QTRY_VERIFY2(WhatsThisPopup(), name);
            QWhatsThis::hideText();
            // The popup must be gone before the next round, or that round would pass on this one's
            // popup.
            QTRY_VERIFY(!WhatsThisPopup());
        }
    }

    void TheBackgroundsMenuOffersWhatsThis() {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(240, 5),
                                Form->mapToGlobal(QPoint(240, 5)));
        // sendEvent returns only when the handler has, so the menu must be opened without blocking
        // for the lines below to run.
        QApplication::sendEvent(Form.get(), &event);
        QMenu* menu = Form->findChild<QMenu*>("BackgroundMenu");
        QVERIFY(menu);
        QAction* whatsThis = nullptr;
        // The ampersand that marks a mnemonic is part of an action's text, so it is removed before
        // comparing.
        for (QAction* action : menu->actions())
            if (action->text().remove('&') == "What's this?")
                whatsThis = action;
        QVERIFY(whatsThis);
        // Checked first, so that the mode seen after trigger() is known to come from the action.
        QVERIFY(!QWhatsThis::inWhatsThisMode());
        whatsThis->trigger();
        QVERIFY(QWhatsThis::inWhatsThisMode());
        // The mode belongs to the whole application and would otherwise carry over into later
        // tests.
        QWhatsThis::leaveWhatsThisMode();
    }

    void AltRStartsReadAndAltWStartsWrite_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("failed");
        QTest::newRow("Alt+R") << int(Qt::Key_R) << "Read failed: ";
        QTest::newRow("Alt+W") << int(Qt::Key_W) << "Write failed: ";
    }
    void AltRStartsReadAndAltWStartsWrite() {
        QFETCH(int, key);
        QFETCH(QString, failed);
        // Values that encode and that check finds nothing to warn about, so that a Write goes
        // as far as the port without asking first.
        const std::pair<const char*, const char*> values[] = {
            {"Edit6", "5"},   {"Edit12", "5"},  {"Edit8", "10"}, {"Edit9", "90"},
            {"Edit10", "30"}, {"Edit11", "60"}, {"Edit7", "100"}};
        for (const auto& [box, value] : values)
            Control<QLineEdit>(box)->setText(value);
        Control<QLineEdit>("Edit1")->setText("N0CALL-7");
        Control<QLineEdit>("Edit3")->setText("/");
        Control<QLineEdit>("Edit4")->setText(">");
        QWidget* focused = Control<QWidget>("Edit5");
        focused->setFocus(Qt::OtherFocusReason);
        QSignalSpy ended(Form.get(), &TForm1::CommandEnded);
        QTest::keyClick(focused, Qt::Key(key), Qt::AltModifier);
        QVERIFY(ended.wait(20000));
        QCOMPARE(Opens.load(), 1);
        QCOMPARE(Boxes.Shown.size(), 1);
        QVERIFY2(Control<QStatusBar>("StatusBar1")->toolTip().startsWith(failed),
                 qPrintable(Control<QStatusBar>("StatusBar1")->toolTip()));
        // The shortcut types nothing, and the captions stay as designed.
        QCOMPARE(Control<QLineEdit>("Edit5")->text(), QString());
        QCOMPARE(Control<QPushButton>("Button2")->text(), QString("Read"));
        QCOMPARE(Control<QPushButton>("Button1")->text(), QString("Write"));
    }

    void AConversionErrorSendsTheUserToTheBadBox_data() {
        QTest::addColumn<QStringList>("bad"); // box=text pairs typed over valid values
        QTest::addColumn<QString>("box");     // the box the error box names and focuses
        QTest::addColumn<QString>("label");
        auto row = [](const char* name, QStringList bad, const char* box, const char* label) {
            QTest::newRow(name) << bad << QString(box) << QString(label);
        };
        row("one bad number", {"Edit6=12x"}, "Edit6", "Beacon interval");
        row("the call sign's SSID", {"Edit1=N0CALL-x"}, "Edit1", "Call Sign");
        row("the pathing rate box", {"ComboBox2=two"}, "ComboBox2", "Proportional pathing rate");
        // With two bad fields the encoder's first wins, also when both hold the same text.
        row("two bad, same text", {"Edit9=x", "Edit11=x"}, "Edit11", "Fast beacon rate");
        row("two bad, tx delay and low speed", {"Edit7=", "Edit8=-"}, "Edit8", "Low speed");
        row("empty number", {"Edit12="}, "Edit12", "Beacon text interval");
    }
    void AConversionErrorSendsTheUserToTheBadBox() {
        QFETCH(QStringList, bad);
        QFETCH(QString, box);
        QFETCH(QString, label);
        Control<QLineEdit>("Edit1")->setText("N0CALL-7");
        // Valid numbers everywhere first, so that the only errors are those the row types in.
        for (const char* number : {"Edit6", "Edit12", "Edit8", "Edit9", "Edit10", "Edit11"})
            Control<QLineEdit>(number)->setText("5");
        for (const QString& pair : bad) {
            QWidget* target = Control<QWidget>(pair.section('=', 0, 0));
            // Takes everything after the first equals sign; "Edit12=" gives an empty string, which
            // clears the box.
            const QString text = pair.section('=', 1);
            if (auto* edit = qobject_cast<QLineEdit*>(target))
                edit->setText(text);
            else
                qobject_cast<QComboBox*>(target)->setEditText(text);
        }
        QSignalSpy ended(Form.get(), &TForm1::CommandEnded);
        QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton);
        // Unlike a command that reaches the port, this one may end within the click itself, so a
        // signal already recorded is accepted before waiting.
        QVERIFY(!ended.isEmpty() || ended.wait(20000));
        // The values are converted before a port is opened, so a bad one must leave the count at
        // zero.
        QCOMPARE(Opens.load(), 0);
        // Also guards the access to the first entry below, since a mismatch returns from the test.
        QCOMPARE(Boxes.Shown.size(), 1);
        QVERIFY2(Boxes.Shown[0].Detail.contains("“" + label + "”"),
                 qPrintable(Boxes.Shown[0].Detail));
        QWidget* expected = Control<QWidget>(box);
        QVERIFY(QApplication::focusWidget() == expected ||
                expected->isAncestorOf(QApplication::focusWidget()));
    }
};

// Supplies main() with a QApplication. The class is declared in a source file, so its moc output
// has to be included after it.
QTEST_MAIN(TWindowHelpTest)
#include "window_help_test.moc"
