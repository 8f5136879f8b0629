// The window's Read and Write against a tracker that misbehaves, alone and two ways at once,
// clicked as a user clicks them: whatever the line does, a command either succeeds with the
// tracker's true memory or fails and says so; nothing wrong reaches the fields, the dump or
// the backups, and no failure is reported as a success.

#include "app/Vormel_config.h"
#include "config/decode_image.h"
#include "config/encode_image.h"
#include "tests/app/own_folders.h"
#include "tests/app/recording_boxes.h"
#include "tests/app/status_text.h"
#include "tests/app/window_bytes.h"
#include "tests/app/window_control.h"
#include "tests/support/emulator_process.h"
#include "tests/support/sample_settings.h"
#include "tests/support/temp_dir.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>

using namespace vormel;
using namespace vormel::test;

namespace {

constexpr int CommandLimitMs = 120000;

TConfigFields TypedFields() {
    TConfigFields fields = SampleSettings();
    fields.CallSign = "DL2XYZ-5";
    // "î" is 0xEE, the byte the emulator's stray bytes are, at address 59.
    fields.BeaconText = "typed in the window by a ma\xEEtre";
    return fields;
}
constexpr int StrayByteValueAt = 59;

// The faults of a line, one at a time and in pairs; `inverseAt`: the tracker's memory holds
// there the inverse of what the window writes (-1: none).
void AddFaultRows() {
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<int>("inverseAt");
    const struct {
        const char* Name;
        QStringList Faults;
        int InverseAt = -1;
    } rows[] = {
        {"stray byte", {"stray-byte=5"}},
        {"stray byte after the last address", {"stray-byte=127"}},
        {"surplus bytes", {"surplus=7"}},
        {"no reply", {"no-reply=3"}},
        {"unsteady", {"unsteady=9"}},
        {"no identity", {"no-identity"}},
        {"extra bytes after the identity", {"extra-after-identity=2"}},
        {"line lost", {"lose-line-after=40"}},
        {"silent after the hello", {"silent-after-hello"}},
        {"unsteady and a stray byte", {"unsteady=9", "stray-byte=2"}},
        {"surplus and no reply", {"surplus=3", "no-reply=60"}},
        {"stray byte and line lost", {"stray-byte=1", "lose-line-after=150"}},
        {"identity changes and surplus", {"identity-changes", "surplus=11"}},
        {"another range and a stray byte", {"later-last-address=31", "stray-byte=20"}},
        // Every other read gives the stored value, no two in a row agree.
        {"ignored store read back unsteadily", {"ignore-store=28", "unsteady=28"}, 28},
        // The stray byte stands in for the missing reply and equals the stored value.
        {"ignored store and a stray byte that equals it",
         {"stray-byte=58", "no-reply=59", "ignore-store=59"}},
    };
    for (const auto& row : rows)
        QTest::newRow(row.Name) << row.Faults << row.InverseAt;
}

} // namespace

class TWindowHostileLineTest : public QObject {
    Q_OBJECT

  private:
    QString StartDir;
    std::unique_ptr<TTempDir> Dir;
    TRecordingBoxes Boxes;
    std::unique_ptr<TForm1> Form;

    template <class T> T* Control(const char* name) {
        return vormel::test::WindowControl<T>(*Form, name);
    }

    QString StatusText() { return vormel::test::StatusText(*Control<QStatusBar>("StatusBar1")); }
    std::filesystem::path Dump() const { return *Dir / "config.qcf"; }
    std::filesystem::path Memory() const { return *Dir / "memory.bin"; }
    std::filesystem::path BackupFolder() const { return *Dir / "data/vormel-config/backups"; }
    bool NoBackups() const {
        return !std::filesystem::exists(BackupFolder()) ||
               std::filesystem::is_empty(BackupFolder());
    }

    std::unique_ptr<TEmulatorProcess> StartEmulator(const TConfigImage& memory,
                                                    const QStringList& faults) {
        WriteBytes(Memory(), ImageBytes(memory));
        std::vector<std::string> arguments{"--memory", Memory().string(), "--no-pacing"};
        for (const QString& fault : faults)
            arguments.insert(arguments.end(), {"--fault", fault.toStdString()});
        auto emulator = std::make_unique<TEmulatorProcess>(arguments);
        QLineEdit* port = Control<QComboBox>("ComboBox1")->lineEdit();
        QTest::mouseClick(port, Qt::LeftButton);
        QTest::keyClick(port, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(port, QString::fromStdString(emulator->DevicePath()));
        QTest::keyClick(port, Qt::Key_Delete);
        return emulator;
    }

    bool Click(const char* button) {
        QSignalSpy ended(Form.get(), &TForm1::CommandEnded);
        QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton);
        return !ended.isEmpty() || ended.wait(CommandLimitMs);
    }

  private slots:
    void init() {
        StartDir = QDir::currentPath();
        Dir = std::make_unique<TTempDir>();
        QVERIFY(UseOwnFolders(Dir->Path()));
        QCoreApplication::setApplicationName("Trackcfg");
        Boxes = {};
        Form = std::make_unique<TForm1>(Boxes);
        Form->show();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }

    void cleanup() {
        Form.reset();
        QDir::setCurrent(StartDir);
        Dir.reset();
    }

    void ReadKeepsOnlyTheTrueMemory_data() { AddFaultRows(); }
    // The tracker's memory before a command of the row.
    static TConfigImage MemoryBefore(int inverseAt) {
        TConfigImage memory = EncodeImage(SampleSettings());
        if (inverseAt >= 0)
            memory.Set(std::size_t(inverseAt),
                       std::uint8_t(~EncodeImage(TypedFields()).At(std::size_t(inverseAt))));
        return memory;
    }

    void ReadKeepsOnlyTheTrueMemory() {
        QFETCH(QStringList, faults);
        QFETCH(int, inverseAt);
        const TConfigImage memory = MemoryBefore(inverseAt);
        auto emulator = StartEmulator(memory, faults);
        WriteBytes(Dump(), "earlier dump");
        Form->ShowFields(TypedFields());

        QVERIFY(Click("Button2"));

        const QString status = StatusText();
        if (status.contains("confirmed")) {
            QVERIFY2(Boxes.Shown.isEmpty(), qPrintable(Boxes.Shown.value(0).Text));
            QCOMPARE(Form->GatherFields(), DecodeImage(memory));
            QCOMPARE(ReadBytes(Dump()), ImageBytes(memory));
            QVERIFY(!NoBackups());
            return;
        }
        QVERIFY2(status.startsWith("Read failed: "), qPrintable(status));
        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Kind, EBoxKind::Error);
        QCOMPARE(Form->GatherFields(), TypedFields());
        QCOMPARE(ReadBytes(Dump()), QByteArray("earlier dump"));
        QVERIFY(NoBackups());
    }

    void WriteIsVerifiedOrFails_data() { AddFaultRows(); }
    void WriteIsVerifiedOrFails() {
        QFETCH(QStringList, faults);
        QFETCH(int, inverseAt);
        QCOMPARE(EncodeImage(TypedFields()).At(StrayByteValueAt), 0xEE);
        const TConfigImage memory = MemoryBefore(inverseAt);
        auto emulator = StartEmulator(memory, faults);
        Form->ShowFields(TypedFields());

        QVERIFY(Click("Button1"));

        const QString status = StatusText();
        if (status.contains("verified")) {
            QVERIFY2(Boxes.Shown.isEmpty(), qPrintable(Boxes.Shown.value(0).Text));
            QCOMPARE(ReadBytes(Memory()), ImageBytes(EncodeImage(TypedFields())));
            // The boxes show what the tracker holds.
            QCOMPARE(Form->GatherFields(), DecodeImage(EncodeImage(TypedFields())));
            return;
        }
        QVERIFY2(status.startsWith("Write failed: "), qPrintable(status));
        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Kind, EBoxKind::Error);
        // The boxes keep what was typed, whatever the tracker took.
        QCOMPARE(Form->GatherFields(), TypedFields());
    }
};

QTEST_MAIN(TWindowHostileLineTest)
#include "window_hostile_line_test.moc"
