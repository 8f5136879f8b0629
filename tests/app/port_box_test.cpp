// The port box in the window: the system's ports after COM1 to COM9 with what the system knows
// of them, a list wider than the box, taken afresh at every opening, the stable name chosen,
// the full path as the tooltip.

#include "app/Vormel_config.h"
#include "app/port_box.h"
#include "tests/app/window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <vector>

using namespace vormel;

namespace {

// The three entries differ in what is known of them: this one has a stable name, a description and
// ids, the next only ids, the last just its device path. Each leads to a different item text or
// label.
const TPortEntry Ftdi{"/dev/ttyUSB0", "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1-if00-port0",
                      "FT232R USB UART", 0x0403, 0x6001};
const TPortEntry Acm{"/dev/ttyACM0", "", "", 0x2e8a, 0x000a};
const TPortEntry Builtin{"/dev/ttyS4", "", "", {}, {}};

} // namespace

class TPortBoxTest : public QObject, protected vormel::test::TWindowFixture {
    Q_OBJECT

  private:
    // Belongs to Form and is gone once cleanup resets it; init looks it up anew.
    TPortBox* Box = nullptr;
    // What the port source returns. A test changes it to plug or unplug ports, and the box sees
    // that when it next asks.
    std::vector<TPortEntry> SystemPorts;

    QStringList Items() const {
        QStringList items;
        for (int i = 0; i < Box->count(); ++i)
            items << Box->itemText(i);
        return items;
    }
    // Opens the list as a user does, with the keyboard in the focused box.
    void OpenList() {
        Box->setFocus();
        // Alt+Down is the key that opens a combo box's list; the popup may take a moment, hence
        // the wait.
        QTest::keyClick(Box, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(Box->view()->isVisible());
    }
    void CloseList() {
        QTest::keyClick(Box->view(), Qt::Key_Escape);
        QTRY_VERIFY(!Box->view()->isVisible());
    }
    QString ShownToolTip() {
        const QPoint inside(Box->width() / 2, Box->height() / 2);
        // Sending the event directly spares the hover delay. It is handled before sendEvent
        // returns, so the tip can be read at once; an empty string means that none is shown.
        QHelpEvent help(QEvent::ToolTip, inside, Box->mapToGlobal(inside));
        QApplication::sendEvent(Box, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

  private slots:
    void init() {
        // Folders of its own: a port remembered in the user's would be the box's text.
        QVERIFY(EnterOwnFolders());
        SystemPorts = {Ftdi, Acm};
        MakeWindow();
        Box = Control<TPortBox>("ComboBox1");
        Box->SetPortSource([this] { return SystemPorts; });
        QVERIFY(ShowWindow());
    }
    void cleanup() {
        QToolTip::hideText();
        Box = nullptr;
        Form.reset();
        LeaveOwnFolders();
    }

    void SystemPortsFollowTheDesignedItemsWithWhatTheSystemKnows() {
        const QStringList items = Items();
        QCOMPARE(items.mid(0, 9), QStringList({"COM1", "COM2", "COM3", "COM4", "COM5", "COM6",
                                               "COM7", "COM8", "COM9"}));
        // The item text is what goes into the box: the stable name where there is one, otherwise
        // the device path. The readable label is kept apart under LabelRole.
        QCOMPARE(items.mid(9),
                 QStringList({QString::fromStdString(Ftdi.StableName), "/dev/ttyACM0"}));
        QCOMPARE(Box->itemData(9, TPortBox::LabelRole).toString(),
                 QString("ttyUSB0 \u2014 FT232R USB UART (0403:6001)"));
        // Without a description the dash goes too, and 0x000a is padded to four digits.
        QCOMPARE(Box->itemData(10, TPortBox::LabelRole).toString(), QString("ttyACM0 (2e8a:000a)"));
        QVERIFY(!Box->itemData(0, TPortBox::LabelRole).isValid());
        QCOMPARE(Box->currentText(), QString("COM1"));
    }

    // The system's ports are taken once the window is on the screen, not before it appears.
    void SystemPortsJoinTheListOnceTheWindowIsShown() {
        int taken = 0;
        TWindowServices services;
        services.PortSource = [&taken] {
            ++taken;
            return std::vector<TPortEntry>{Ftdi};
        };
        MakeWindow(std::move(services)); // in place of the one shown
        auto* box = Control<TPortBox>("ComboBox1");
        Box = nullptr;
        QCOMPARE(taken, 0);
        QCOMPARE(box->count(), 9);
        box->setEditText("/dev/ttyACM3");
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        QTRY_COMPARE(taken, 1);
        QCOMPARE(box->count(), 10);
        QCOMPARE(box->itemText(9), QString::fromStdString(Ftdi.StableName));
        // What the user or the command line put into the box stays.
        QCOMPARE(box->currentText(), QString("/dev/ttyACM3"));
        Form.reset(); // before the count its port source adds to
    }

    void TheListOpensWiderThanTheBoxAsItsEntriesNeed() {
        OpenList();
        // The box keeps its designed place and width of 57 pixels; only the popup grows.
        QCOMPARE(Box->geometry(), QRect(176, 384, 57, 21));
        const QWidget* popup = Box->view()->window();
        const int labelWidth = Box->view()->fontMetrics().horizontalAdvance(
            "ttyUSB0 \u2014 FT232R USB UART (0403:6001)");
        QVERIFY2(popup->width() > Box->width(), qPrintable(QString::number(popup->width())));
        // The viewport is measured rather than the popup, whose width also includes the frame
        // around the entries.
        QVERIFY2(
            Box->view()->viewport()->width() >= labelWidth,
            qPrintable(QString("%1 < %2").arg(Box->view()->viewport()->width()).arg(labelWidth)));
        CloseList();
    }

    void TheListIsTakenAfreshAtEveryOpening() {
        Box->lineEdit()->selectAll();
        QTest::keyClicks(Box->lineEdit(), "/tmp/x");
        SystemPorts = {Builtin, Ftdi}; // ttyACM0 unplugged, ttyS4 appeared
        OpenList();
        // The new entries replace the old ones in the order of the source, so ttyS4 now stands
        // ahead of the FTDI port and ttyACM0 is gone.
        QCOMPARE(Items().mid(9),
                 QStringList({"/dev/ttyS4", QString::fromStdString(Ftdi.StableName)}));
        CloseList();
        QCOMPARE(Box->currentText(), QString("/tmp/x"));
        SystemPorts.clear();
        OpenList();
        // With no system ports, the nine designed items remain.
        QCOMPARE(Items().size(), 9);
        CloseList();
        QCOMPARE(Box->currentText(), QString("/tmp/x"));
    }

    void ChoosingAPortPutsItsStableNameIntoTheBox() {
        OpenList();
        // The list starts on COM1 at index 0, so nine steps down reach index 9, the first system
        // port.
        for (int i = 0; i < 9; ++i)
            QTest::keyClick(Box->view(), Qt::Key_Down);
        QTest::keyClick(Box->view(), Qt::Key_Return);
        QTRY_VERIFY(!Box->view()->isVisible());
        QCOMPARE(Box->currentText(), QString::fromStdString(Ftdi.StableName));
    }

    // Rows for the test of the same name below: each gives the text in the box and the tip
    // expected for it.
    void TheToolTipShowsTheFullPath_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        QTest::newRow("COM port") << "COM1"
                                  << "/dev/ttyS0";
        QTest::newRow("device path") << "/dev/ttyACM0"
                                     << "/dev/ttyACM0";
        QTest::newRow("stable name without its device")
            << QString::fromStdString(Ftdi.StableName) << QString::fromStdString(Ftdi.StableName);
    }
    void TheToolTipShowsTheFullPath() {
        QFETCH(QString, text);
        QFETCH(QString, tip);
        Box->setEditText(text);
        QCOMPARE(ShownToolTip(), tip);
        // The tip is shown, not set: the designed hints stay the only ones.
        QVERIFY(Box->toolTip().isEmpty());
    }

    void AToolTipFollowsALinkToItsDevice() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString link = dir.filePath("usb-Tracker-if00-port0");
        // /dev/null stands for the device: the tip needs a link with an existing target, not a
        // serial port.
        QVERIFY(QFile::link("/dev/null", link));
        Box->setEditText(link);
        QCOMPARE(ShownToolTip(), link + " \u2192 /dev/null");
    }

    void ShortNames_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("device") << "/dev/ttyUSB0"
                                << "ttyUSB0";
        QTest::newRow("pseudo-terminal") << "/dev/pts/9"
                                         << "pts/9";
        QTest::newRow("by id") << QString::fromStdString(Ftdi.StableName)
                               << "usb-FTDI_FT232R_USB_UART_A1-if00-port0";
        QTest::newRow("by path") << "/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0"
                                 << "pci-0000:00:14.0-usb-0:2:1.0-port0";
        QTest::newRow("a file elsewhere") << "/tmp/vormel/ttyV0"
                                          << "ttyV0";
        QTest::newRow("COM name") << "COM1"
                                  << "COM1";
        QTest::newRow("name without a folder") << "ttyS0"
                                               << "ttyS0";
        QTest::newRow("the folder alone") << "/dev/"
                                          << "/dev/";
    }
    void ShortNames() {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(ShortPortName(path), name);
    }

    void ALongNameIsShownShortAndUsedWhole() {
        // A by-id name chosen from the list: the box shows its short name elided in the
        // middle, the whole path while the user edits it; the tooltip, the description and
        // the command have the full path.
        const QString stable = QString::fromStdString(Ftdi.StableName);
        OpenList();
        QTest::keyClick(Box->view(), Qt::Key_End);
        QTest::keyClick(Box->view(), Qt::Key_Up);
        QTest::keyClick(Box->view(), Qt::Key_Return);
        QCOMPARE(Box->currentText(), stable);
        Control<QWidget>("Edit1")->setFocus();
        QVERIFY(!Box->lineEdit()->hasFocus());
        const QString shown = Box->ShownName();
        QVERIFY2(shown.startsWith("u") && shown.contains(QChar(0x2026)) &&
                     shown.endsWith(stable.right(1)),
                 qPrintable(shown));
        QCOMPARE(Box->lineEdit()->accessibleDescription(), Box->FullPath());
        QCOMPARE(Box->accessibleDescription(), Box->FullPath());
        QVERIFY(Box->FullPath().startsWith(stable));
        // What the box draws differs from its text drawn whole, and is the text once focused.
        const QImage unfocused = Box->lineEdit()->grab().toImage();
        Box->lineEdit()->setFocus();
        QVERIFY(Box->lineEdit()->hasFocus());
        QVERIFY(Box->lineEdit()->grab().toImage() != unfocused);
        QCOMPARE(Box->currentText(), stable);

        // A device in /dev by its name, whole.
        Control<QWidget>("Edit1")->setFocus();
        Box->setEditText("/dev/ttyUSB0");
        QCOMPARE(Box->ShownName(), QString("ttyUSB0"));
        Box->setEditText("/dev/pts/12");
        QCOMPARE(Box->ShownName(), QString("pts/12"));
        Box->setEditText("COM1");
        QCOMPARE(Box->ShownName(), QString("COM1"));
        QCOMPARE(Box->lineEdit()->accessibleDescription(), Box->FullPath());
    }
};

// The Q_OBJECT class stands in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TPortBoxTest)
#include "port_box_test.moc"
