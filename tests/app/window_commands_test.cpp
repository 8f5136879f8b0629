// The Read and Write buttons clicked for real, against the tracker emulator on a
// pseudo-terminal, each test in a fresh working directory.

#include "app/Vormel_config.h"
#include "config/config_fields.h"
#include "config/decode_image.h"
#include "config/encode_image.h"
#include "link/serial_port.h"
#include "link/tracker_link.h"
#include "link/vacomm.h"
#include "link/vacomm_error.h"
#include "store/backup_store.h"
#include "tests/app/refusing_port.h"
#include "tests/app/window_fixture.h"
#include "tests/support/emulator_log.h"
#include "tests/support/emulator_process.h"
#include "tests/support/sample_settings.h"
#include "tests/support/temp_dir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sys/stat.h>

using namespace vormel;
using namespace vormel::test;

namespace {

// Values the window holds before a command, unlike anything a tracker here reports.
TConfigFields WindowFields() {
    TConfigFields fields = StartFields();
    fields.CallSign = "n0call-7";
    fields.Path = "RELAY";
    fields.BeaconText = "typed in the window";
    fields.BeaconInterval = "3";
    fields.LowSpeed = "20";
    fields.HighSpeed = "100";
    fields.SlowBeaconRate = "15";
    fields.FastBeaconRate = "90";
    fields.BeaconTextInterval = "2";
    fields.Altitude = true;
    return fields;
}

} // namespace

class TWindowCommandsTest : public QObject, protected TWindowFixture {
    Q_OBJECT

  private:
    std::filesystem::path Dump() const { return *Dir / "config.qcf"; }

    // The status tooltip below the line itself.
    QString StatusToolTip() {
        return Control<QStatusBar>("StatusBar1")->toolTip().section('\n', 1);
    }

    // The status line of a command that ran to its end, whatever the minute.
    void VerifyStatus(const QString& pattern) {
        const QRegularExpression expected(QRegularExpression::anchoredPattern(pattern));
        QVERIFY2(expected.match(StatusText()).hasMatch(), qPrintable(StatusText()));
    }

    static QString DeviceOf(const TEmulatorProcess& emulator) {
        return QString::fromStdString(emulator.DevicePath());
    }

    static QString Canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }
    static QString Canonical(const std::filesystem::path& path) {
        return Canonical(QString::fromStdString(path.string()));
    }

    // Whether another program could take the port now.
    static bool PortIsFree(const std::string& device) {
        TVaComm other;
        try {
            other.Open(device);
        } catch (const std::exception&) {
            return false;
        }
        other.Close();
        return true;
    }

  private slots:
    void init() {
        // Backups of the Reads go to the test's folder, not to the user's.
        QVERIFY(EnterOwnFolders("data/state"));
        QCoreApplication::setApplicationName("Trackcfg");
        Boxes = {};
        // The window's sample values raise warnings (no symbol); the Write is wanted anyway.
        Boxes.Answer = "Write anyway";
        MakeWindow();
        QVERIFY(ShowWindow());
    }

    void cleanup() {
        Form.reset();
        LeaveOwnFolders();
    }

    void ReadFillsFieldsAndWritesDump_data() {
        QTest::addColumn<int>("lastAddress");
        QTest::newRow("whole memory") << 127;
        QTest::newRow("last address 31") << 31;
    }
    void ReadFillsFieldsAndWritesDump() {
        QFETCH(int, lastAddress);
        const TConfigImage memory = EncodeImage(SampleSettings());
        WriteBytes(*Dir / "memory.bin", ImageBytes(memory));
        // An earlier, longer dump is replaced as a whole.
        WriteBytes(Dump(), QByteArray(128, '\x55'));
        Form->ShowFields(WindowFields());
        auto emulator = StartEmulator({"--memory", (*Dir / "memory.bin").string(), "--last-address",
                                       std::to_string(lastAddress), "--no-pacing"});

        QVERIFY(Click("Button2"));

        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        QCOMPARE(ReadBytes(Dump()), ImageBytes(memory, lastAddress + 1));
        TConfigImage expected;
        for (int address = 0; address <= lastAddress; ++address)
            expected.Set(address, memory.At(address));
        QCOMPARE(Form->GatherFields(), DecodeImage(expected));
        if (lastAddress < 32) {
            QCOMPARE(Control<QLineEdit>("Edit5")->text(), QString());
            QCOMPARE(Control<QLineEdit>("Edit15")->text(), QString());
        } else {
            QCOMPARE(Control<QLineEdit>("Edit5")->text(), QString("Vormel on the road"));
        }
        QCOMPARE(Control<QProgressBar>("ProgressBar1")->value(), 100);
        QVERIFY(PortIsFree(emulator->DevicePath()));
        // A backup of the dump, named by the call sign and the port, beside the user's other
        // data.
        std::vector<std::filesystem::path> backups;
        for (const auto& entry :
             std::filesystem::directory_iterator(*Dir / "data/vormel-config/backups"))
            backups.push_back(entry.path());
        QCOMPARE(backups.size(), std::size_t(1));
        QVERIFY2(backups[0].filename().string().ends_with(
                     "-DL1ABC-9@" + BackupPortWord(DeviceOf(*emulator).toStdString()) + ".qcf"),
                 backups[0].c_str());
        QCOMPARE(ReadBytes(backups[0]), ImageBytes(memory, lastAddress + 1));
        // The status line says what happened; its tooltip gives both files in full.
        VerifyStatus(QString("Read %1 bytes from %2 at \\d\\d:\\d\\d — confirmed, backup kept")
                         .arg(lastAddress + 1)
                         .arg(QRegularExpression::escape(DeviceOf(*emulator))));
        const QStringList tip = StatusToolTip().split('\n');
        QCOMPARE(tip.size(), 3);
        QVERIFY(tip[0].startsWith("Dump: ") && tip[1].startsWith("Backup: "));
        QCOMPARE(tip[2], "Transfers: paced by the fixed pauses");
        QCOMPARE(Canonical(tip[0].mid(6)), Canonical(Dump()));
        QCOMPARE(Canonical(tip[1].mid(8)), Canonical(backups[0]));
    }

    // A Read that gives the bytes of the tracker's newest backup keeps no new one and says so;
    // a changed tracker gets one again.
    void ReadOfAnUnchangedTrackerKeepsNoNewBackup() {
        const std::filesystem::path memoryFile = *Dir / "memory.bin";
        WriteBytes(memoryFile, ImageBytes(EncodeImage(SampleSettings())));
        // A tracker of addresses 0 to 31: what a backup holds does not depend on the range.
        auto emulator =
            StartEmulator({"--memory", memoryFile.string(), "--no-pacing", "--last-address", "31"});
        const std::filesystem::path folder = *Dir / "data/vormel-config/backups";
        const auto backups = [&folder] {
            return std::distance(std::filesystem::directory_iterator(folder),
                                 std::filesystem::directory_iterator());
        };
        QVERIFY(Click("Button2"));
        QCOMPARE(backups(), 1);
        const QString tip = Control<QStatusBar>("StatusBar1")->toolTip();
        QVERIFY2(tip.contains("backup kept"), qPrintable(tip));

        QVERIFY(Click("Button2"));
        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        QCOMPARE(backups(), 1);
        const QString unchanged = Control<QStatusBar>("StatusBar1")->toolTip();
        QVERIFY2(unchanged.contains("backup unchanged"), qPrintable(unchanged));
        const std::filesystem::path kept = std::filesystem::directory_iterator(folder)->path();
        QVERIFY2(unchanged.contains("Backup unchanged, it holds the same bytes: " +
                                    QString::fromStdString(kept.string())),
                 qPrintable(unchanged));

        // The fields written change the tracker: the next Read is kept.
        TConfigFields changed = SampleSettings();
        changed.BeaconInterval = "42"; // address 28, within the range
        QVERIFY(changed.BeaconInterval != SampleSettings().BeaconInterval);
        Form->ShowFields(changed);
        QVERIFY(Click("Button1"));
        QVERIFY(Click("Button2"));
        QCOMPARE(backups(), 2);
    }

    // The port a tracker answered on is the port box's at the next start; a port on which none
    // answered is not; the first start shows the designed first entry.
    void PortThatAnsweredIsRememberedForTheNextStart() {
        QCOMPARE(Control<QComboBox>("ComboBox1")->currentText(), QString("COM1"));
        const std::filesystem::path memoryFile = *Dir / "memory.bin";
        WriteBytes(memoryFile, ImageBytes(EncodeImage(SampleSettings())));
        auto emulator = StartEmulator({"--memory", memoryFile.string(), "--no-pacing"});
        QVERIFY(Click("Button2"));
        // Another port, on which no tracker answers.
        auto silent = StartEmulator({"--fault", "silent", "--no-pacing"});
        QVERIFY(Click("Button2"));
        QCOMPARE(Boxes.Shown.size(), 1); // no tracker there

        Form = std::make_unique<TForm1>(Boxes);
        Form->show();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        QCOMPARE(Control<QComboBox>("ComboBox1")->currentText(), DeviceOf(*emulator));
        // And it is the port the next Read uses, with no typing.
        Boxes.Shown.clear();
        QVERIFY(Click("Button2"));
        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        QCOMPARE(Form->GatherFields(), DecodeImage(EncodeImage(SampleSettings())));
    }

    void ReadSucceedsWhenNoBackupCanBeKept() {
        const TConfigImage memory = EncodeImage(SampleSettings());
        WriteBytes(*Dir / "memory.bin", ImageBytes(memory));
        WriteBytes(*Dir / "data", "a file where the backup folder would go");
        auto emulator = StartEmulator(
            {"--memory", (*Dir / "memory.bin").string(), "--last-address", "31", "--no-pacing"});

        QVERIFY(Click("Button2"));

        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        QCOMPARE(ReadBytes(Dump()), ImageBytes(memory, 32));
        TConfigImage read;
        for (int address = 0; address <= 31; ++address)
            read.Set(address, memory.At(address));
        QCOMPARE(Form->GatherFields(), DecodeImage(read));
        // Told in the window, with the reason in the tooltip.
        VerifyStatus("Read 32 bytes from .* at \\d\\d:\\d\\d — confirmed, no backup kept");
        QVERIFY2(StatusToolTip().contains("No backup kept: "), qPrintable(StatusToolTip()));
    }

    void WriteStoresWindowValues() {
        const QByteArray before = ImageBytes(EncodeImage(SampleSettings()));
        WriteBytes(*Dir / "memory.bin", before);
        const std::filesystem::path log = *Dir / "received.log";
        TConfigFields typed = WindowFields();
        typed.CallSign = "dl1xyz-12";
        Form->ShowFields(typed);
        auto emulator = StartEmulator({"--memory", (*Dir / "memory.bin").string(), "--last-address",
                                       "31", "--log", log.string(), "--no-pacing"});
        // Full from an earlier command, so that the first report, 0, moves it too.
        Control<QProgressBar>("ProgressBar1")->setValue(100);
        QSignalSpy progress(Control<QProgressBar>("ProgressBar1"), &QProgressBar::valueChanged);

        QVERIFY(Click("Button1"));

        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        QCOMPARE(Control<QLineEdit>("Edit1")->text(), QString("DL1XYZ-12"));
        typed.CallSign = "DL1XYZ-12";
        QCOMPARE(Form->GatherFields(), typed);
        // Addresses 0..31 hold the window's values; the rest was not sent.
        const QByteArray encoded = ImageBytes(EncodeImage(typed));
        // The emulator may take the last store a moment after the window let go of the line.
        QTRY_COMPARE_WITH_TIMEOUT(ReadBytes(*Dir / "memory.bin").left(32), encoded.left(32), 10000);
        const QByteArray stored = ReadBytes(*Dir / "memory.bin");
        QCOMPARE(stored.left(32), encoded.left(32));
        QCOMPARE(stored.mid(32), before.mid(32));
        QVERIFY(stored.left(32) != before.left(32));
        // The bar followed every store request and ended full.
        QList<int> expected;
        for (int address = 0; address <= 31; ++address)
            if (expected.isEmpty() || expected.back() != ProgressValue(address, 31))
                expected << ProgressValue(address, 31);
        QList<int> seen;
        for (const QList<QVariant>& call : progress)
            seen << call.at(0).toInt();
        QCOMPARE(seen, expected);
        // One exchange: the hello, 32 store requests of three bytes, then the read-back of two
        // agreeing passes of 32 read requests, the second the other way round, then the end
        // byte.
        const std::size_t stores = 1 + 32 * 3, readBack = 2 * 32 * 2 + 1;
        const std::vector<std::uint8_t> bytes =
            LoggedBytes(AwaitEmulatorLog(log, stores + readBack, std::chrono::seconds(10)));
        QCOMPARE(bytes.size(), stores + readBack);
        QCOMPARE(bytes.front(), std::uint8_t('!'));
        for (std::size_t a = 0; a < 32; ++a) {
            QCOMPARE(bytes[1 + 3 * a], std::uint8_t('W'));
            QCOMPARE(bytes[2 + 3 * a], std::uint8_t(a));
            QCOMPARE(bytes[stores + 2 * a], std::uint8_t('R'));
            QCOMPARE(bytes[stores + 1 + 2 * a], std::uint8_t(a));
            QCOMPARE(bytes[stores + 64 + 2 * a], std::uint8_t('R'));
            QCOMPARE(bytes[stores + 64 + 1 + 2 * a], std::uint8_t(31 - a));
        }
        QCOMPARE(bytes.back(), std::uint8_t('$'));
        QVERIFY(!std::filesystem::exists(Dump()));
        VerifyStatus(QString("Wrote 32 bytes to %1 at \\d\\d:\\d\\d — verified")
                         .arg(QRegularExpression::escape(DeviceOf(*emulator))));
    }

    void BadNumberEndsWriteBeforeThePort() {
        const std::filesystem::path log = *Dir / "received.log";
        auto emulator = StartEmulator({"--log", log.string(), "--no-pacing"});
        TConfigFields typed = WindowFields();
        typed.CallSign = "dl1abc";
        typed.BeaconInterval = "12x";
        Form->ShowFields(typed);
        Control<QProgressBar>("ProgressBar1")->setValue(37);

        QVERIFY(Click("Button1"));

        QCOMPARE(Boxes.Shown.size(), 1);
        // The message first; the field's label and what to do below it.
        QCOMPARE(Boxes.Shown[0],
                 (TBoxRequest{EBoxKind::Error, "Trackcfg", "'12x' is not a valid integer value.",
                              "The value in “Beacon interval” is not a whole number. Correct it "
                              "and try Write again."}));
        QCOMPARE(StatusText(), QString("Write failed: '12x' is not a valid integer value"));
        // The bar, briefly, names the box by its label.
        QCOMPARE(Control<QStatusBar>("StatusBar1")->currentMessage(),
                 QString("Beacon interval: no number"));
        // The bad box has the focus, its text selected for typing over.
        QCOMPARE(QApplication::focusWidget(), Control<QWidget>("Edit6"));
        QCOMPARE(Control<QLineEdit>("Edit6")->selectedText(), QString("12x"));
        QCOMPARE(Control<QLineEdit>("Edit1")->text(), QString("DL1ABC"));
        // Every command starts the bar afresh, even one that ends before the port.
        QCOMPARE(Control<QProgressBar>("ProgressBar1")->value(), 0);
        // Only a-z change case: a letter the tracker's code page cannot hold stays as typed.
        Control<QLineEdit>("Edit1")->setText(QString::fromUtf8("d\u0142\u00e41abc"));
        QVERIFY(Click("Button1"));
        QCOMPARE(Control<QLineEdit>("Edit1")->text(), QString::fromUtf8("D\u0142\u00e41ABC"));
        QVERIFY(!Form->IsBusy());
        // The port was never opened: it is free, and after a while nothing has arrived.
        QVERIFY(PortIsFree(emulator->DevicePath()));
        QTest::qWait(200);
        QVERIFY(LoggedBytes(ReadEmulatorLog(log)).empty());
    }

    void NoAnswerShowsMessageAndReleasesPort_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Read") << "Button2";
        QTest::newRow("Write") << "Button1";
    }
    void NoAnswerShowsMessageAndReleasesPort() {
        QFETCH(QString, button);
        auto emulator = StartEmulator({"--fault", "silent", "--no-pacing"});
        Form->ShowFields(WindowFields());
        const TConfigFields before = Form->GatherFields();
        // Full from an earlier command: the new command starts it at 0.
        Control<QProgressBar>("ProgressBar1")->setValue(100);
        std::optional<bool> freeWhileShown;
        Boxes.WhileShown = [&](const TBoxRequest&) {
            QVERIFY(Form->IsBusy());
            freeWhileShown = PortIsFree(emulator->DevicePath());
        };

        QVERIFY(Click(qPrintable(button)));

        // The simple box, no icon and its text unchanged, with the advice below it.
        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Kind, EBoxKind::Message);
        QCOMPARE(Boxes.Shown[0].Title, "Trackcfg");
        QCOMPARE(Boxes.Shown[0].Text, "device not connected ?!?");
        QCOMPARE(Boxes.Shown[0].Detail,
                 QString("No tracker answered the hello on %1: is it switched on, and is its "
                         "cable in this port? \u201cvormelctl ports --probe\u201d lists the "
                         "ports on which a tracker answers.")
                     .arg(DeviceOf(*emulator)));
        // The port stays open while the message is on screen and is released after it.
        QCOMPARE(freeWhileShown, std::optional<bool>(false));
        QVERIFY(PortIsFree(emulator->DevicePath()));
        TConfigFields expected = before;
        if (button == "Button1")
            expected.CallSign = UpperCaseCallSign(expected.CallSign);
        QCOMPARE(Form->GatherFields(), expected);
        QCOMPARE(Control<QProgressBar>("ProgressBar1")->value(), 0);
        QVERIFY(!std::filesystem::exists(Dump()));
        QCOMPARE(StatusText(), QString(button == "Button2" ? "Read" : "Write") +
                                   " failed: device not connected ?!?");
    }

    void LostLineLeavesFieldsAndFreesThePort() {
        const std::string link = (*Dir / "tracker").string();
        WriteBytes(Dump(), "earlier dump");
        Form->ShowFields(WindowFields());
        const TConfigFields before = Form->GatherFields();
        {
            auto emulator = StartEmulator({"--link", link, "--last-address", "31", "--fault",
                                           "lose-line-after=10", "--no-pacing"});
            TypePortName(link);

            QVERIFY(Click("Button2"));

            QCOMPARE(Boxes.Shown.size(), 1);
            QCOMPARE(Boxes.Shown[0].Kind, EBoxKind::Error);
            QCOMPARE(Boxes.Shown[0].Title, QString("Trackcfg"));
            QVERIFY(!Boxes.Shown[0].Text.isEmpty());
            QCOMPARE(Form->GatherFields(), before);
            QCOMPARE(ReadBytes(Dump()), QByteArray("earlier dump"));
            const int progress = Control<QProgressBar>("ProgressBar1")->value();
            QVERIFY(progress > 0 && progress < 100);
            QCOMPARE(StatusText(), "Read failed: " + Boxes.Shown[0].Text.chopped(
                                                         Boxes.Shown[0].Text.endsWith('.')));
        }
        // A tracker back on the same name: the next command opens the port and succeeds.
        auto emulator = StartEmulator({"--link", link, "--last-address", "31", "--no-pacing"});
        TypePortName(link);
        Boxes.Shown.clear();

        QVERIFY(Click("Button2"));

        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        QCOMPARE(ReadBytes(Dump()).size(), 32);
        QCOMPARE(Control<QProgressBar>("ProgressBar1")->value(), 100);
    }

    void SurplusBytesFailTheReadInTheErrorBox_data() {
        QTest::addColumn<QStringList>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("extra byte in the hello reply")
            << QStringList{"--hello", "ATX"}
            << QString("unexpected bytes from the tracker after the identity.");
        QTest::newRow("extra byte after a reply")
            << QStringList{"--fault", "stray-byte=5"}
            << QString("unexpected bytes from the tracker during the read.");
    }

    void SurplusBytesFailTheReadInTheErrorBox() {
        QFETCH(QStringList, fault);
        QFETCH(QString, message);
        WriteBytes(Dump(), "earlier dump");
        Form->ShowFields(WindowFields());
        const TConfigFields before = Form->GatherFields();
        std::vector<std::string> arguments{"--last-address", "15"};
        for (const QString& argument : fault)
            arguments.push_back(argument.toStdString());
        auto emulator = StartEmulator(arguments);

        QVERIFY(Click("Button2"));

        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Kind, EBoxKind::Error);
        QCOMPARE(Boxes.Shown[0].Text, message);
        QCOMPARE(Form->GatherFields(), before);
        QCOMPARE(ReadBytes(Dump()), QByteArray("earlier dump"));
        QVERIFY(!std::filesystem::exists(*Dir / "data" / "vormel-config" / "backups"));
    }

    void ReadOnlyDumpIsAccessDenied() {
        WriteBytes(Dump(), "earlier dump");
        QCOMPARE(::chmod(Dump().c_str(), 0444), 0);
        Form->ShowFields(WindowFields());
        const TConfigFields before = Form->GatherFields();
        auto emulator = StartEmulator({"--last-address", "15", "--no-pacing"});

        QVERIFY(Click("Button2"));

        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0], (TBoxRequest{EBoxKind::Error, "Trackcfg", "File access denied.",
                                              "the file is read-only"}));
        QCOMPARE(Form->GatherFields(), before);
        QCOMPARE(ReadBytes(Dump()), QByteArray("earlier dump"));
        // Refused before the port is opened: no transfer moved the bar.
        QCOMPARE(Control<QProgressBar>("ProgressBar1")->value(), 0);
        // Nothing but the dump is left in the folder.
        QCOMPARE(QDir(QString::fromStdString(Dir->Path().string()))
                     .entryList(QDir::Files | QDir::Hidden)
                     .size(),
                 1);
        QVERIFY(PortIsFree(emulator->DevicePath()));
    }

    void BusyWindowTakesNoInputAndHoldsClose() {
        const std::filesystem::path log = *Dir / "received.log";
        // Paced, so that the command lasts long enough to be busy for a while.
        auto emulator = StartEmulator({"--last-address", "15", "--log", log.string()});
        Form->ShowFields(WindowFields());
        QSignalSpy ended(Form.get(), &TForm1::CommandEnded);
        auto* path = Control<QLineEdit>("Edit2");
        QTest::mouseClick(path, Qt::LeftButton);
        QVERIFY(path->hasFocus());

        QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton);

        QVERIFY(Form->IsBusy());
        for (const char* name : {"Edit1", "Edit2", "Edit7", "Edit8", "Edit15", "ComboBox1",
                                 "ComboBox2", "CheckBox1", "CheckBox2", "Button1", "Button2"})
            QVERIFY2(!Control<QWidget>(name)->isEnabled(), name);
        QVERIFY(Control<QProgressBar>("ProgressBar1")->isEnabled());
        // Keys go to whatever holds the focus now, or to the window when nothing does.
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClicks(focused ? focused : Form.get(), "zzz");
        QTest::mouseClick(path, Qt::LeftButton);
        QTest::keyClicks(path, "zzz");
        QTest::mouseClick(Control<QPushButton>("Button2"), Qt::LeftButton);
        QTest::mouseClick(Control<QCheckBox>("CheckBox1"), Qt::LeftButton);
        QVERIFY(!Form->close());
        QVERIFY(Form->isVisible());

        QVERIFY(ended.wait(CommandLimitMs));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        // The window closed once the command had ended; nothing typed meanwhile arrived.
        QTRY_VERIFY(!Form->isVisible());
        QCOMPARE(path->text(), QString("RELAY"));
        QVERIFY(!Control<QCheckBox>("CheckBox1")->isChecked());
        QCOMPARE(Control<QProgressBar>("ProgressBar1")->value(), 100);
        // One Write: a hello, sixteen store requests of three bytes, its read-back of two passes
        // of sixteen read requests, an end byte.
        const std::size_t oneWrite = 1 + 16 * 3 + 2 * 16 * 2 + 1;
        AwaitEmulatorLog(log, oneWrite, std::chrono::seconds(10));
        QTest::qWait(100);
        const std::vector<std::uint8_t> bytes = LoggedBytes(ReadEmulatorLog(log));
        QCOMPARE(bytes.size(), oneWrite);
        QCOMPARE(bytes.front(), std::uint8_t('!'));
    }

    void PortErrorShowsItsReasonBelowTheMessage_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("detail");
        QTest::newRow("Read, permission")
            << "Button2"
            << "Can't open device /dev/ttyUSB0"
            << "Permission denied. Add yourself to the dialout group and log in again.";
        QTest::newRow("Write, no such device")
            << "Button1"
            << "Invalid port number (/dev/ttyUSB0)"
            << "No such device. The serial ports here: /dev/ttyS0, /dev/ttyACM0";
        QTest::newRow("markup stays text") << "Button2"
                                           << "Can't open device <b>x</b>"
                                           << "<i>held</i> by another program";
        QTest::newRow("nothing more known") << "Button2"
                                            << "Can't open device COM4"
                                            << "";
    }
    void PortErrorShowsItsReasonBelowTheMessage() {
        QFETCH(QString, button);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        Form.reset();
        TWindowServices services;
        services.MakePort = [message, detail] {
            return std::make_unique<TRefusingPort>(message.toStdString(), detail.toStdString());
        };
        Form = std::make_unique<TForm1>(Boxes, nullptr, std::move(services));
        Form->show();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        Form->ShowFields(WindowFields());

        QVERIFY(Click(qPrintable(button)));

        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0],
                 (TBoxRequest{EBoxKind::Error, "Trackcfg", WithFinalFullStop(message), detail}));
        QCOMPARE(StatusText(),
                 QString(button == "Button2" ? "Read" : "Write") + " failed: " + message);
        QCOMPARE(StatusToolTip(), detail);
    }

    void PortNameThatIsNoPort() {
        TypePortName("/dev/vormel-no-such-port");
        Form->ShowFields(WindowFields());
        const TConfigFields before = Form->GatherFields();

        QVERIFY(Click("Button2"));

        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Kind, EBoxKind::Error);
        QVERIFY2(Boxes.Shown[0].Text.contains("/dev/vormel-no-such-port"),
                 qPrintable(Boxes.Shown[0].Text));
        QCOMPARE(Control<QStatusBar>("StatusBar1")->currentMessage(),
                 QString("Read failed: no such port"));
        QCOMPARE(Form->GatherFields(), before);
        QVERIFY(!Form->IsBusy());
        QVERIFY(Control<QPushButton>("Button2")->isEnabled());
    }
};

QTEST_MAIN(TWindowCommandsTest)
#include "window_commands_test.moc"
