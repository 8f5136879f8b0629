// The window's Read and Write against a tracker that misbehaves, alone and two ways at once,
// clicked as a user clicks them: whatever the line does, a command either succeeds with the
// tracker's true memory or fails and says so; nothing wrong reaches the fields, the dump or
// the backups, and no failure is reported as a success.

#include "app/Vormel_config.h"
#include "config/decode_image.h"
#include "config/encode_image.h"
#include "tests/app/window_fixture.h"
#include "tests/support/emulator_process.h"
#include "tests/support/sample_settings.h"
#include "tests/support/temp_dir.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>

using namespace vormel;
using namespace vormel::test;

namespace {

// A command against a misbehaving line waits out its faults' pauses too.
constexpr int LineCommandLimitMs = 120000;

TConfigFields TypedFields() {
    TConfigFields fields = SampleSettings();
    fields.CallSign = "DL2XYZ-5";
    fields.BeaconText = "typed in the window";
    // 238 minutes is stored as 0xEE, the byte the emulator's stray bytes are, at address 28.
    fields.BeaconInterval = "238";
    return fields;
}
constexpr int StrayByteValueAt = 28;

// The trackers here report addresses 0 to 31: what the faults do shows in a quarter of the
// memory as well as in all of it, at a quarter of the time a Write's paced stores take.
constexpr std::size_t LastAddress = 31;

// Addresses 0..LastAddress of `image`, zeros above: what a Read of such a tracker gets.
TConfigImage ReadRange(const TConfigImage& image) {
    TConfigImage range;
    for (std::size_t address = 0; address <= LastAddress; ++address)
        range.Set(address, image.At(address));
    return range;
}

// `stored` at 0..LastAddress, `held` above: the memory of such a tracker after a Write.
QByteArray WrittenMemory(const TConfigImage& stored, const TConfigImage& held) {
    return ImageBytes(stored, LastAddress + 1) + ImageBytes(held).mid(LastAddress + 1);
}

// The faults of a line, one at a time and in pairs, and how each command ends on it: an empty
// end is a Read confirmed or a Write verified, any other the pattern of the status line after
// "... failed: ". `inverseAt`: the tracker's memory holds there the inverse of what the window
// writes (-1: none).
void AddFaultRows() {
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QString>("readEnd");
    QTest::addColumn<QString>("writeEnd");
    QTest::addColumn<int>("inverseAt");
    const auto said = [](const QString& text) { return QRegularExpression::escape(text); };
    const QString stray = said("unexpected bytes from the tracker during the read");
    const QString readBack = said("stored 0 to 31, but the read-back failed: ");
    // The line goes while a request is sent or while its reply is awaited, as the system's
    // timing has it.
    const QString lost = "(Read|Write) error \\(5\\), Input/output error";
    const QString noReplyAt3 = said("No reply from the tracker at address 3");
    const QString noReplyAt0 = said("No reply from the tracker at address 0");
    const QString noIdentity = said("Incomplete identity from the tracker");
    const QString afterIdentity = said("unexpected bytes from the tracker after the identity");
    const struct {
        const char* Name;
        QStringList Faults;
        QString ReadEnd;
        QString WriteEnd;
        int InverseAt = -1;
    } rows[] = {
        {"stray byte", {"stray-byte=5"}, stray, readBack + stray},
        {"stray byte after the last address", {"stray-byte=31"}, stray, readBack + stray},
        {"surplus bytes", {"surplus=7"}, stray, readBack + stray},
        {"no reply", {"no-reply=3"}, noReplyAt3, readBack + noReplyAt3},
        // No two reads in a row agree at address 9: neither a Read nor a read-back takes them.
        {"unsteady",
         {"unsteady=9"},
         said("reads of the tracker do not agree at address 9"),
         readBack + said("reads of the tracker do not agree at address 9")},
        {"no identity", {"no-identity"}, noIdentity, noIdentity},
        {"extra bytes after the identity",
         {"extra-after-identity=2"},
         afterIdentity,
         afterIdentity},
        // Lost during the first read, and during the stores.
        {"line lost", {"lose-line-after=20"}, lost, lost},
        {"silent after the hello", {"silent-after-hello"}, noReplyAt0, readBack + noReplyAt0},
        {"unsteady and a stray byte", {"unsteady=9", "stray-byte=2"}, stray, readBack + stray},
        {"surplus and no reply", {"surplus=3", "no-reply=20"}, stray, readBack + stray},
        // Lost during the confirming read, and during the read-back.
        {"stray byte and line lost",
         {"stray-byte=1", "lose-line-after=38"},
         stray,
         readBack + stray},
        {"identity changes and surplus",
         {"identity-changes", "surplus=11"},
         stray,
         readBack + stray},
        {"another range and a stray byte",
         {"later-last-address=15", "stray-byte=20"},
         stray,
         readBack + stray},
        // Every other read gives the stored value, no two in a row agree: a read-back that
        // happens to equal what was stored is no evidence.
        {"ignored store read back unsteadily",
         {"ignore-store=28", "unsteady=28"},
         said("reads of the tracker do not agree at address 28"),
         readBack + said("reads of the tracker do not agree at address 28"),
         28},
        // The stray byte stands in for the missing reply and equals the stored value.
        {"ignored store and a stray byte that equals it",
         {"stray-byte=27", "no-reply=28", "ignore-store=28"},
         stray,
         readBack + stray},
    };
    for (const auto& row : rows)
        QTest::newRow(row.Name) << row.Faults << row.ReadEnd << row.WriteEnd << row.InverseAt;
}

// Whether `status` is "<command> failed: " and then what `end` matches.
bool FailedWith(const QString& status, const char* command, const QString& end) {
    return QRegularExpression(QRegularExpression::anchoredPattern(
                                  QRegularExpression::escape(command) + " failed: " + end))
        .match(status)
        .hasMatch();
}

} // namespace

class TWindowHostileLineTest : public QObject, protected TWindowFixture {
    Q_OBJECT

  private:
    std::filesystem::path Dump() const { return *Dir / "config.qcf"; }
    std::filesystem::path Memory() const { return *Dir / "memory.bin"; }
    std::filesystem::path BackupFolder() const { return *Dir / "data/vormel-config/backups"; }
    bool NoBackups() const {
        return !std::filesystem::exists(BackupFolder()) ||
               std::filesystem::is_empty(BackupFolder());
    }

    // The emulator's options for a tracker of addresses 0 to LastAddress with `faults`.
    static std::vector<std::string> LineOptions(const QStringList& faults) {
        std::vector<std::string> options{"--no-pacing", "--last-address",
                                         std::to_string(LastAddress)};
        for (const QString& fault : faults)
            options.insert(options.end(), {"--fault", fault.toStdString()});
        return options;
    }

    static TConfigImage MemoryBefore(int inverseAt) {
        TConfigImage memory = EncodeImage(SampleSettings());
        if (inverseAt >= 0)
            memory.Set(std::size_t(inverseAt),
                       std::uint8_t(~EncodeImage(TypedFields()).At(std::size_t(inverseAt))));
        return memory;
    }
  private slots:
    void init() {
        QVERIFY(EnterOwnFolders());
        QCoreApplication::setApplicationName("Trackcfg");
        Boxes = {};
        CommandLimitMs = LineCommandLimitMs;
        MakeWindow();
        QVERIFY(ShowWindow());
    }

    void cleanup() {
        Form.reset();
        LeaveOwnFolders();
    }

    void ReadKeepsOnlyTheTrueMemory_data() { AddFaultRows(); }
    void ReadKeepsOnlyTheTrueMemory() {
        QFETCH(QStringList, faults);
        QFETCH(QString, readEnd);
        QFETCH(int, inverseAt);
        const TConfigImage memory = MemoryBefore(inverseAt);
        auto emulator = StartEmulator(memory, LineOptions(faults));
        WriteBytes(Dump(), "earlier dump");
        Form->ShowFields(TypedFields());

        QVERIFY(Click("Button2"));

        const QString status = StatusText();
        if (readEnd.isEmpty()) {
            QVERIFY2(status.contains(" — confirmed, backup kept"), qPrintable(status));
            QVERIFY2(Boxes.Shown.isEmpty(), qPrintable(Boxes.Shown.value(0).Text));
            QCOMPARE(Form->GatherFields(), DecodeImage(ReadRange(memory)));
            QCOMPARE(ReadBytes(Dump()), ImageBytes(memory, LastAddress + 1));
            QVERIFY(!NoBackups());
            return;
        }
        QVERIFY2(FailedWith(status, "Read", readEnd), qPrintable(status));
        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Kind, EBoxKind::Error);
        QCOMPARE(Form->GatherFields(), TypedFields());
        QCOMPARE(ReadBytes(Dump()), QByteArray("earlier dump"));
        QVERIFY(NoBackups());
    }

    void WriteIsVerifiedOrFails_data() { AddFaultRows(); }
    void WriteIsVerifiedOrFails() {
        QFETCH(QStringList, faults);
        QFETCH(QString, writeEnd);
        QFETCH(int, inverseAt);
        QCOMPARE(EncodeImage(TypedFields()).At(StrayByteValueAt), 0xEE);
        const TConfigImage memory = MemoryBefore(inverseAt);
        auto emulator = StartEmulator(memory, LineOptions(faults));
        Form->ShowFields(TypedFields());

        QVERIFY(Click("Button1"));

        const QString status = StatusText();
        if (writeEnd.isEmpty()) {
            QVERIFY2(status.contains(" — verified"), qPrintable(status));
            QVERIFY2(Boxes.Shown.isEmpty(), qPrintable(Boxes.Shown.value(0).Text));
            QCOMPARE(ReadBytes(Memory()), WrittenMemory(EncodeImage(TypedFields()), memory));
            // The boxes show what the tracker holds.
            QCOMPARE(Form->GatherFields(), DecodeImage(EncodeImage(TypedFields())));
            return;
        }
        QVERIFY2(FailedWith(status, "Write", writeEnd), qPrintable(status));
        // The bar says briefly that the stores went out unchecked, the tooltip why.
        if (writeEnd.startsWith(QRegularExpression::escape("stored 0 to 31, but the read-back")))
            QCOMPARE(Control<QStatusBar>("StatusBar1")->currentMessage(),
                     QString("Write failed: stored, not verified"));
        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Kind, EBoxKind::Error);
        // The boxes keep what was typed, whatever the tracker took.
        QCOMPARE(Form->GatherFields(), TypedFields());
    }
};

QTEST_MAIN(TWindowHostileLineTest)
#include "window_hostile_line_test.moc"
