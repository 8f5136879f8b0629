// The window as trustworthy as vormelctl, clicked for real against the tracker emulator: a Read
// that keeps only a confirmed image, a Write that reads back what it stored, values stored
// otherwise named, a question before a Write with warnings, the offer to finish an earlier
// write once the hello has shown whose it is, and an empty port box.

#include "app/Vormel_config.h"
#include "app/message_boxes.h"
#include "config/config_fields.h"
#include "config/decode_image.h"
#include "config/encode_image.h"
#include "store/interrupted_write.h"
#include "store/request_notes_file.h"
#include "store/write_journal.h"
#include "tests/app/window_fixture.h"
#include "tests/support/emulator_log.h"
#include "tests/support/emulator_process.h"
#include "tests/support/sample_settings.h"
#include "tests/support/temp_dir.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <memory>

using namespace vormel;
using namespace vormel::test;
using namespace std::chrono_literals;

namespace {

// Addresses 0..last of `image`, zeros above: what a Read of a tracker of that range gets.
TConfigImage Range(const TConfigImage& image, std::size_t last) {
    TConfigImage range;
    for (std::size_t address = 0; address <= last; ++address)
        range.Set(address, image.At(address));
    return range;
}

// Values without a warning of the checks, unlike what the trackers here hold.
TConfigFields TypedFields() {
    TConfigFields fields = SampleSettings();
    fields.CallSign = "DL2XYZ-5";
    fields.BeaconText = "typed in the window";
    return fields;
}

// The window's boxes as `boxes` takes them, noting for each question the thread it is asked on
// and the bytes the tracker had received by then.
class TNotingBoxes final : public IMessageBoxes {
  public:
    TNotingBoxes(IMessageBoxes& boxes, std::filesystem::path log)
        : Boxes_(boxes), Log_(std::move(log)) {}
    void Show(const TBoxRequest& request) override { Boxes_.Show(request); }
    int Ask(const TQuestionRequest& request) override {
        OnWindowThread.append(QThread::currentThread() == QCoreApplication::instance()->thread());
        const std::vector<std::uint8_t> bytes =
            LoggedBytes(AwaitEmulatorLog(Log_, 0, std::chrono::milliseconds(0)));
        Received.append(QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())));
        return Boxes_.Ask(request);
    }
    QList<bool> OnWindowThread;
    QList<QByteArray> Received;

  private:
    IMessageBoxes& Boxes_;
    std::filesystem::path Log_;
};

} // namespace

class TWindowTrustTest : public QObject, protected TWindowFixture {
    Q_OBJECT

  private:
    std::unique_ptr<TQtMessageBoxes> RealBoxes;
    std::unique_ptr<TNotingBoxes> Noting;
    QStringList StatusSeen;

    std::filesystem::path Dump() const { return *Dir / "config.qcf"; }
    std::filesystem::path Memory() const { return *Dir / "memory.bin"; }
    std::filesystem::path Log() const { return *Dir / "received.log"; }

    void MakeForm(IMessageBoxes& boxes) {
        MakeWindow(boxes);
        QVERIFY(ShowWindow());
        StatusSeen.clear();
        connect(Control<QStatusBar>("StatusBar1"), &QStatusBar::messageChanged, this,
                [this](const QString& text) { StatusSeen.append(text); });
    }

    // The emulator on `memory`, logging what it receives to Log().
    std::unique_ptr<TEmulatorProcess> StartEmulator(const TConfigImage& memory,
                                                    std::vector<std::string> options) {
        options.insert(options.begin(), {"--log", Log().string()});
        return TWindowFixture::StartEmulator(memory, std::move(options));
    }

    // The journal's record of the emulator's port, if one is kept.
    static std::optional<TWriteRecord> RecordOf(const TEmulatorProcess& emulator) {
        return TWriteJournal(WriteJournalFolder()).Find(JournalPort(emulator.DevicePath()));
    }

  private slots:
    void init() {
        QVERIFY(EnterOwnFolders());
        QCoreApplication::setApplicationName("Trackcfg");
        Boxes = {};
        MakeForm(Boxes);
    }

    void cleanup() {
        Form.reset();
        RealBoxes.reset();
        Noting.reset();
        LeaveOwnFolders();
    }

    // The first pass paced, then a confirming pass in the same exchange: one hello, two
    // passes of read requests, one end byte; the status line says so while it confirms.
    void ReadIsConfirmedBeforeTheEndByte() {
        const TConfigImage memory = EncodeImage(SampleSettings());
        auto emulator = StartEmulator(memory, {"--last-address", "15"});

        QVERIFY(Click("Button2"));

        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        QCOMPARE(Form->GatherFields(), DecodeImage(Range(memory, 15)));
        QVERIFY2(StatusSeen.contains(QString("Confirming…")), qPrintable(StatusSeen.join('|')));
        QVERIFY2(StatusText().contains(" — confirmed, backup kept"), qPrintable(StatusText()));
        const std::vector<std::uint8_t> bytes =
            LoggedBytes(AwaitEmulatorLog(Log(), 1 + 2 * 2 * 16 + 1, std::chrono::seconds(10)));
        QCOMPARE(bytes.size(), std::size_t(1 + 2 * 2 * 16 + 1));
        QCOMPARE(bytes.front(), std::uint8_t('!'));
        QCOMPARE(std::count(bytes.begin(), bytes.end(), std::uint8_t('R')), 32);
        QCOMPARE(bytes.back(), std::uint8_t('$'));
    }

    // An address that reads differently each time: nothing reaches the fields, the dump or
    // the backups, and the box names the address.
    void UnsteadyAddressFailsTheReadAndKeepsNothing() {
        const TConfigImage memory = EncodeImage(SampleSettings());
        auto emulator = StartEmulator(memory, {"--last-address", "15", "--fault", "unsteady=9"});
        WriteBytes(Dump(), "earlier dump");
        Form->ShowFields(TypedFields());

        QVERIFY(Click("Button2"));

        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Kind, EBoxKind::Error);
        QCOMPARE(Boxes.Shown[0].Text, "reads of the tracker do not agree at address 9.");
        QVERIFY(Boxes.Shown[0].Detail.contains("4 whole reads"));
        QCOMPARE(StatusText(), "Read failed: reads of the tracker do not agree at address 9");
        QCOMPARE(Form->GatherFields(), TypedFields());
        QCOMPARE(ReadBytes(Dump()), QByteArray("earlier dump"));
        QVERIFY(!std::filesystem::exists(*Dir / "data/vormel-config/backups") ||
                std::filesystem::is_empty(*Dir / "data/vormel-config/backups"));
    }

    // A tracker that answers every store and keeps its old settings: the Write fails, lists
    // what differs and what the tracker holds, and keeps the record for the next command.
    void StoreIgnoringTrackerFailsTheWrite() {
        const TConfigImage memory = EncodeImage(SampleSettings());
        auto emulator = StartEmulator(memory, {"--no-pacing", "--fault", "ignore-store=all"});
        Form->ShowFields(TypedFields());

        QVERIFY(Click("Button1"));

        QCOMPARE(Boxes.Asked, QList<TQuestionRequest>{});
        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Kind, EBoxKind::Error);
        QVERIFY2(Boxes.Shown[0].Text.startsWith("the tracker does not hold what was stored: "),
                 qPrintable(Boxes.Shown[0].Text));
        const QString detail = Boxes.Shown[0].Detail;
        QVERIFY2(detail.contains("Call Sign: stored “DL2XYZ-5”, the tracker holds “" +
                                 QString::fromStdString(SampleSettings().CallSign) + "”"),
                 qPrintable(detail));
        QVERIFY2(detail.contains(QRegularExpression("\\baddress \\d+: sent 0x[0-9A-F]{2}, read "
                                                    "0x[0-9A-F]{2}\\b")),
                 qPrintable(detail));
        QVERIFY2(StatusText().startsWith("Write failed: the tracker does not hold"),
                 qPrintable(StatusText()));
        QVERIFY2(StatusSeen.contains(QString("Verifying…")), qPrintable(StatusSeen.join('|')));
        QCOMPARE(ReadBytes(Memory()), ImageBytes(memory));
        const std::optional<TWriteRecord> record = RecordOf(*emulator);
        QVERIFY(record.has_value());
        QCOMPARE(ReadBytes(record->ImagePath), ImageBytes(EncodeImage(TypedFields())));
        // The boxes keep what was typed: the tracker did not take it.
        QCOMPARE(Form->GatherFields(), TypedFields());
        // One exchange: one hello, the stores, a read-back that differs read once more the
        // other way round, one end byte.
        const std::size_t stores = 1 + 128 * 3, reads = 2 * 128 * 2;
        const std::vector<std::uint8_t> bytes =
            LoggedBytes(AwaitEmulatorLog(Log(), stores + reads + 1, std::chrono::seconds(10)));
        QCOMPARE(bytes.size(), stores + reads + 1);
        QCOMPARE(bytes.front(), std::uint8_t('!'));
        for (std::size_t i = 0; i < 2 * 128; ++i) {
            const std::size_t address = i < 128 ? i : 255 - i;
            QCOMPARE(bytes[stores + 2 * i], std::uint8_t('R'));
            QCOMPARE(bytes[stores + 2 * i + 1], std::uint8_t(address));
        }
        QCOMPARE(bytes.back(), std::uint8_t('$'));
    }

    // Each kind of value the tracker holds otherwise: stored as the encoder stores it, then
    // the boxes show what the tracker holds and the status line names each.
    void ValuesStoredOtherwiseAreNamedAfterTheWrite() {
        const TConfigImage memory = EncodeImage(SampleSettings());
        auto emulator = StartEmulator(memory, {"--no-pacing"});
        Form->ShowFields(TypedFields());
        TypeInto(Control<QLineEdit>("Edit6"), "300");
        TypeInto(Control<QLineEdit>("Edit8"), "500");
        TypeInto(Control<QLineEdit>("Edit7"), "1000");
        TypeInto(Control<QComboBox>("ComboBox2")->lineEdit(), "9");
        TypeInto(Control<QLineEdit>("Edit5"), QString(98, 'b'));
        const TConfigImage stored = EncodeImage(Form->GatherFields());
        // A beacon text that long leaves no room in the frame: the Write asks first.
        Boxes.Answer = "Write anyway";

        QVERIFY(Click("Button1"));

        QCOMPARE(Boxes.Asked.size(), 1);
        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        QCOMPARE(ReadBytes(Memory()), ImageBytes(stored));
        QVERIFY2(StatusText().endsWith(
                     " — verified — Text stored as the first 40 characters, Beacon interval "
                     "stored as 255, Tx delay stored as 204, Proportional pathing rate stored as "
                     "5, Low speed stored as 472"),
                 qPrintable(StatusText()));
        QCOMPARE(Control<QLineEdit>("Edit6")->text(), "255");
        QCOMPARE(Control<QLineEdit>("Edit8")->text(), "472");
        QCOMPARE(Control<QLineEdit>("Edit7")->text(), "204");
        QCOMPARE(Control<QComboBox>("ComboBox2")->currentText(), "5");
        QCOMPARE(Control<QLineEdit>("Edit5")->text(), QString(40, 'b'));
        // What was held as typed stays as typed.
        QCOMPARE(Control<QLineEdit>("Edit1")->text(), "DL2XYZ-5");
    }

    // An empty call sign and symbol: the real question box opens before the port does;
    // Escape cancels with nothing on the line, "Write anyway" writes.
    void WriteWithWarningsAsksFirst() {
        Form.reset();
        RealBoxes = std::make_unique<TQtMessageBoxes>();
        MakeForm(*RealBoxes);
        const TConfigImage memory = EncodeImage(SampleSettings());
        auto emulator = StartEmulator(memory, {"--no-pacing", "--last-address", "31"});
        TConfigFields typed = TypedFields();
        typed.CallSign.clear();
        typed.SymbolTable.clear();
        typed.SymbolCode.clear();
        Form->ShowFields(typed);

        QString question, warnings;
        const auto answer = [&](const std::function<void(QMessageBox*)>& act) {
            QTimer::singleShot(0, this, [&, act] {
                QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                question = box->text();
                warnings = box->informativeText();
                act(box);
            });
        };
        answer([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QVERIFY(Click("Button1"));
        QVERIFY2(question.contains("Write them to the tracker anyway?"), qPrintable(question));
        QVERIFY2(warnings.contains("Call Sign “”"), qPrintable(warnings));
        QVERIFY2(warnings.contains("Symbol Table “"), qPrintable(warnings));
        QVERIFY2(!warnings.contains("CallSign") && !warnings.contains("SymbolTable"),
                 qPrintable(warnings));
        QCOMPARE(StatusText(), "Write cancelled; nothing was sent");
        QTest::qWait(300);
        QVERIFY(LoggedBytes(ReadEmulatorLog(Log())).empty());

        answer([](QMessageBox* box) {
            for (QAbstractButton* button : box->buttons())
                if (button->text() == "Write anyway")
                    QTest::mouseClick(button, Qt::LeftButton);
        });
        QVERIFY(Click("Button1"));
        QVERIFY2(StatusText().contains(" — verified"), qPrintable(StatusText()));
        QCOMPARE(ReadBytes(Memory()),
                 ImageBytes(EncodeImage(typed), 32) + ImageBytes(memory).mid(32));
    }

    // The window made anew with boxes that note each question, before the emulator starts.
    TNotingBoxes& UseNotingBoxes() {
        Form.reset();
        Noting = std::make_unique<TNotingBoxes>(Boxes, Log());
        MakeForm(*Noting);
        return *Noting;
    }

    // A record of an unfinished write to the chosen port is offered once the hello has shown
    // the tracker: of this tracker, or of one the record does not name (said so).
    void InterruptedWriteIsOffered_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("named"); // the record names this tracker
        QTest::newRow("write the recorded image now") << "Write the recorded image now" << true;
        QTest::newRow("write the image of an unknown tracker's record")
            << "Write the recorded image now" << false;
        QTest::newRow("discard") << "Discard" << true;
        QTest::newRow("not now") << "Not now" << false;
        QTest::newRow("escape") << "" << true;
    }
    void InterruptedWriteIsOffered() {
        QFETCH(QString, answer);
        QFETCH(bool, named);
        TNotingBoxes& noting = UseNotingBoxes();
        const TConfigImage memory = EncodeImage(SampleSettings());
        // A tracker of addresses 0 to 31 (identity 1 2 31), and a record of that range.
        const TConfigImage recorded = EncodeImage(TypedFields());
        auto emulator = StartEmulator(memory, {"--no-pacing", "--last-address", "31"});
        TWriteJournal(WriteJournalFolder())
            .Begin(JournalPort(emulator->DevicePath()), recorded.Bytes().first(32),
                   std::chrono::system_clock::now(),
                   named ? std::optional<TRecordedIdentity>({1, 2, 31}) : std::nullopt);
        TConfigFields edited = StartFields();
        edited.BeaconText = "being edited";
        Form->ShowFields(edited);
        Boxes.Answer = answer;

        QVERIFY(Click("Button2"));

        QCOMPARE(Boxes.Asked.size(), 1);
        // Asked in the window, once the tracker had the hello and nothing else.
        QCOMPARE(noting.OnWindowThread, QList<bool>{true});
        QCOMPARE(noting.Received, QList<QByteArray>{"!"});
        const TQuestionRequest& offer = Boxes.Asked[0];
        QVERIFY2(offer.Text.startsWith(
                     QString("An earlier write to %1, begun ").arg(emulator->DevicePath().c_str())),
                 qPrintable(offer.Text));
        QVERIFY2(!offer.Text.contains("UTC"), qPrintable(offer.Text)); // local time, as elsewhere
        QCOMPARE(offer.Text.endsWith(" did not end; its record does not say to which tracker."),
                 !named);
        QCOMPARE(offer.Detail.endsWith(" Write it only if that write was to this tracker "
                                       "(identity 1 2 31)."),
                 !named);
        QCOMPARE(offer.Buttons,
                 QStringList({"Write the recorded image now", "Discard", "Not now"}));
        QCOMPARE(offer.Default, 2);
        QCOMPARE(offer.Escape, 2);
        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        const std::vector<std::uint8_t> begun = LoggedBytes(AwaitEmulatorLog(Log(), 4, 10s));
        if (answer == "Write the recorded image now") {
            // The hello's exchange ends; a verified Write of the recorded image, then the Read
            // that was asked for: the fields and the dump hold what the tracker now holds, and
            // the command ends once.
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(begun.data()), 4), "!$!W");
            QCOMPARE(ReadBytes(Memory()), ImageBytes(recorded, 32) + ImageBytes(memory).mid(32));
            QVERIFY(!RecordOf(*emulator));
            QCOMPARE(Form->GatherFields(), DecodeImage(Range(recorded, 31)));
            QCOMPARE(ReadBytes(Dump()), ImageBytes(recorded, 32));
            QVERIFY2(StatusText().contains("confirmed"), qPrintable(StatusText()));
            QVERIFY(!Form->IsBusy());
            QCOMPARE(Boxes.Asked.size(), 1);
            return;
        }
        // The Read goes on as asked, in the same exchange.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(begun.data()), 2), "!R");
        QCOMPARE(Form->GatherFields(), DecodeImage(Range(memory, 31)));
        QCOMPARE(ReadBytes(Dump()), ImageBytes(memory, 32));
        QCOMPARE(RecordOf(*emulator).has_value(), answer != "Discard");
    }

    // The record of a write to another tracker on the same port is named as that tracker's and
    // never written into this one: a Read goes on either way, a Write only once it is discarded.
    void AnotherTrackersRecordIsNeverWritten_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("answer");
        QTest::newRow("read, not now") << "Button2"
                                       << "Not now";
        QTest::newRow("read, discard") << "Button2"
                                       << "Discard";
        QTest::newRow("write, not now") << "Button1"
                                        << "Not now";
        QTest::newRow("write, escape") << "Button1"
                                       << "";
        QTest::newRow("write, discard") << "Button1"
                                        << "Discard";
    }
    void AnotherTrackersRecordIsNeverWritten() {
        QFETCH(QString, button);
        QFETCH(QString, answer);
        const bool writing = button == "Button1";
        TNotingBoxes& noting = UseNotingBoxes();
        const TConfigImage memory = EncodeImage(SampleSettings());
        const TConfigImage recorded = EncodeImage(TypedFields());
        // A record made with a tracker of identity 1 2 127; this one is 1 2 31.
        auto emulator = StartEmulator(memory, {"--no-pacing", "--last-address", "31"});
        const std::string port = JournalPort(emulator->DevicePath());
        TWriteJournal(WriteJournalFolder())
            .Begin(port, recorded.Bytes().first(32), std::chrono::system_clock::now(),
                   TRecordedIdentity{1, 2, 127});
        TConfigFields typed = TypedFields();
        typed.CallSign = "DL3ABC-7";
        Form->ShowFields(typed);
        Boxes.Answer = answer;

        QVERIFY(Click(button.toLatin1().constData()));

        QCOMPARE(Boxes.Asked.size(), 1);
        QCOMPARE(noting.OnWindowThread, QList<bool>{true});
        QCOMPARE(noting.Received, QList<QByteArray>{"!"});
        const TQuestionRequest& offer = Boxes.Asked[0];
        QCOMPARE(offer.Text,
                 QString("A write to another tracker (identity 1 2 127) on %1 did not end.")
                     .arg(port.c_str()));
        QVERIFY2(offer.Detail.contains("never written into this one (identity 1 2 31)"),
                 qPrintable(offer.Detail));
        QCOMPARE(offer.Buttons, QStringList({"Discard", "Not now"}));
        QCOMPARE(offer.Default, 1);
        QCOMPARE(offer.Escape, 1);
        const bool discarded = answer == "Discard";
        QCOMPARE(RecordOf(*emulator).has_value(), !discarded);
        if (!discarded)
            QCOMPARE(ReadBytes(RecordOf(*emulator)->ImagePath), ImageBytes(recorded, 32));
        if (writing && !discarded) {
            // Refused before any store: the tracker had the hello and the end byte.
            QCOMPARE(Boxes.Shown.size(), 1);
            QCOMPARE(Boxes.Shown[0].Kind, EBoxKind::Error);
            QCOMPARE(Boxes.Shown[0].Text,
                     QString("a write to another tracker (identity 1 2 127) on %1 did not end; "
                             "its record is kept, and nothing was stored.")
                         .arg(port.c_str()));
            QVERIFY2(StatusText().startsWith("Write failed: "), qPrintable(StatusText()));
            QCOMPARE(ReadBytes(Memory()), ImageBytes(memory));
            const std::vector<std::uint8_t> bytes = LoggedBytes(AwaitEmulatorLog(Log(), 2, 10s));
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())),
                     "!$");
            return;
        }
        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        if (writing) {
            QVERIFY2(StatusText().contains(" — verified"), qPrintable(StatusText()));
            QCOMPARE(ReadBytes(Memory()),
                     ImageBytes(EncodeImage(typed), 32) + ImageBytes(memory).mid(32));
        } else {
            QVERIFY2(StatusText().contains("confirmed"), qPrintable(StatusText()));
            QCOMPARE(Form->GatherFields(), DecodeImage(Range(memory, 31)));
            QCOMPARE(ReadBytes(Memory()), ImageBytes(memory));
        }
    }

    // A Read that waits for the tracker to be switched off and on offers the record once the
    // hello of the Read that goes on has shown the tracker, and not before.
    void RecordIsOfferedAfterTheTrackerIsSwitchedOffAndOn() {
        TNotingBoxes& noting = UseNotingBoxes();
        const TConfigImage memory = EncodeImage(SampleSettings());
        auto emulator = StartEmulator(memory, {"--no-pacing", "--last-address", "31"});
        const std::string port = emulator->DevicePath();
        // A store request cut off after its address byte: the tracker may wait for its value.
        TConfigImage image;
        for (std::size_t a = 0; a < 32; ++a)
            image.Set(a, std::uint8_t(a ^ 0x5A)); // a "W" at address 13
        TRequestNotesFile notes;
        notes.Begin(port, image, 31);
        notes.Note(port, {13, image.At(13), 2});
        TWriteJournal(WriteJournalFolder())
            .Begin(JournalPort(port), image.Bytes().first(32), std::chrono::system_clock::now(),
                   TRecordedIdentity{1, 2, 31});
        Boxes.Answer = "Switched off and on"; // the record's offer then takes its Escape

        QVERIFY(Click("Button2"));

        QCOMPARE(Boxes.Asked.size(), 2);
        QCOMPARE(Boxes.Asked[0].Buttons, QStringList({"Switched off and on", "Cancel"}));
        QCOMPARE(Boxes.Asked[1].Buttons,
                 QStringList({"Write the recorded image now", "Discard", "Not now"}));
        // Nothing went out before the user had switched it off and on; then the hello alone.
        QCOMPARE(noting.Received, QList<QByteArray>({"", "!"}));
        QCOMPARE(noting.OnWindowThread, QList<bool>({true, true}));
        QVERIFY2(StatusText().contains("confirmed"), qPrintable(StatusText()));
        QCOMPARE(Form->GatherFields(), DecodeImage(Range(memory, 31)));
        QVERIFY(RecordOf(*emulator).has_value());
        QCOMPARE(ReadBytes(Memory()), ImageBytes(memory));
    }

    // Ticks "Fast transfers" in the background's menu, as a user does.
    bool TickFastTransfers() {
        const QPoint background(4, 4);
        QContextMenuEvent event(QContextMenuEvent::Mouse, background,
                                Form->mapToGlobal(background));
        QApplication::sendEvent(Form.get(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        QAction* fast = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().remove('&') == "Fast transfers")
                fast = action;
        if (!fast || fast->isChecked())
            return false;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(fast).center());
        return fast->isChecked();
    }

    // Ticked in the background's menu, "Fast transfers" is what the status line reports.
    void FastTransfersAreReported() {
        QVERIFY(TickFastTransfers());
        const TConfigImage memory = EncodeImage(SampleSettings());
        auto emulator = StartEmulator(memory, {"--last-address", "15"});

        QVERIFY(Click("Button2"));
        QVERIFY2(StatusText().contains(" (fast) — confirmed, backup kept"),
                 qPrintable(StatusText()));
        QCOMPARE(Form->GatherFields(), DecodeImage(Range(memory, 15)));
        Form->ShowFields(TypedFields());
        QVERIFY(Click("Button1"));
        QVERIFY2(StatusText().contains(" (fast) — verified"), qPrintable(StatusText()));
        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
    }

    // With Fast transfers the stores go answer-paced; a tracker that stores for 40 ms after
    // each answer, deaf meanwhile, loses some: they are stored again at the fixed pauses in the
    // same Write, which is verified and says so, and the next Write keeps the fixed pauses.
    void FastStoresATrackerLostAreStoredAgain() {
        QVERIFY(TickFastTransfers());
        const TConfigImage memory = EncodeImage(SampleSettings());
        auto emulator =
            StartEmulator(memory, {"--last-address", "31", "--fault", "deaf-after-store=40"});
        Form->ShowFields(TypedFields());

        QVERIFY(Click("Button1"));
        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        QVERIFY2(StatusText().contains(" (fast) — verified — "), qPrintable(StatusText()));
        QVERIFY2(StatusText().contains(" — the answer-paced stores did not all take hold "
                                       "(addresses "),
                 qPrintable(StatusText()));
        QVERIFY2(StatusText().endsWith("stored them again at the fixed pauses; the tracker "
                                       "(identity 1 2 31) is remembered as needing the fixed "
                                       "pauses"),
                 qPrintable(StatusText()));
        QCOMPARE(ReadBytes(Memory()).left(32), ImageBytes(EncodeImage(TypedFields())).left(32));

        Form->ShowFields(DecodeImage(memory));
        QVERIFY(Click("Button1"));
        QVERIFY2(StatusText().contains(" — stores at the fixed pauses: the tracker (identity 1 2 "
                                       "31) is known to need them ("),
                 qPrintable(StatusText()));
        QCOMPARE(ReadBytes(Memory()).left(32), ImageBytes(memory).left(32));
    }

    // The recorded image is written only to a tracker of its range.
    void RecordedImageOfAnotherRangeIsNotWritten() {
        const TConfigImage memory = EncodeImage(SampleSettings());
        auto emulator = StartEmulator(memory, {"--no-pacing", "--last-address", "31"});
        TWriteJournal(WriteJournalFolder())
            .Begin(JournalPort(emulator->DevicePath()), EncodeImage(TypedFields()).Bytes());
        Form->ShowFields(TypedFields());
        Boxes.Answer = "Write the recorded image now";

        QVERIFY(Click("Button1"));

        QCOMPARE(Boxes.Asked.size(), 1);
        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Text,
                 "the recorded image holds addresses 0 to 127, but the tracker's memory has "
                 "addresses 0 to 31; nothing was stored.");
        QCOMPARE(ReadBytes(Memory()), ImageBytes(memory));
        QVERIFY(RecordOf(*emulator).has_value());
    }

    // A tracker that reports another range at the Write than at the Read would take part of
    // the settings: refused before any store, as a dump of another length is.
    void WriteToAnotherRangeThanTheReadsStoresNothing() {
        const TConfigImage memory = EncodeImage(SampleSettings());
        auto emulator = StartEmulator(memory, {"--no-pacing", "--fault", "later-last-address=40"});
        QVERIFY(Click("Button2"));
        QVERIFY2(StatusText().contains("confirmed"), qPrintable(StatusText()));
        TypeInto(Control<QLineEdit>("Edit1"), "DL2XYZ-5");

        QVERIFY(Click("Button1"));

        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Text,
                 "the settings in the window are of addresses 0 to 127, but the tracker now "
                 "reports addresses 0 to 40; nothing was stored.");
        QVERIFY2(StatusText().startsWith("Write failed: "), qPrintable(StatusText()));
        QVERIFY2(!StatusText().contains("verified"), qPrintable(StatusText()));
        // The Read's exchange, then the Write's hello and its end byte alone.
        const std::size_t read = 1 + 2 * 2 * 128 + 1;
        const std::vector<std::uint8_t> bytes =
            LoggedBytes(AwaitEmulatorLog(Log(), read + 2, std::chrono::seconds(10)));
        QCOMPARE(std::vector<std::uint8_t>(bytes.begin() + std::ptrdiff_t(read), bytes.end()),
                 std::vector<std::uint8_t>({'!', '$'}));
        QCOMPARE(ReadBytes(Memory()), ImageBytes(memory));
    }

    // An empty port box is said as such, before anything else.
    void EmptyPortBoxIsAClearBox_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Read") << "Button2";
        QTest::newRow("Write") << "Button1";
    }
    void EmptyPortBoxIsAClearBox() {
        QFETCH(QString, button);
        Form->ShowFields(TypedFields());
        TypeInto(Control<QComboBox>("ComboBox1")->lineEdit(), "");

        QVERIFY(Click(qPrintable(button)));

        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Kind, EBoxKind::Error);
        QCOMPARE(Boxes.Shown[0].Text, "No port given.");
        QVERIFY(Boxes.Shown[0].Detail.contains("port box"));
        QCOMPARE(StatusText(),
                 QString(button == "Button2" ? "Read" : "Write") + " failed: No port given");
        QVERIFY(!Form->IsBusy());
    }
};

QTEST_MAIN(TWindowTrustTest)
#include "window_trust_test.moc"
