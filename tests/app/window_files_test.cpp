// Offline editing: a dump or a backup opened into the fields (Ctrl+O, a drop, the background's
// menu), the fields saved as a dump (Ctrl+S). The tracker is never touched: the window's port
// is a double that counts every use.

#include "app/Vormel_config.h"
#include "app/file_chooser.h"
#include "app/file_size_signal.h"
#include "app/stored_otherwise_marks.h"
#include "config/config_fields.h"
#include "config/decode_image.h"
#include "config/encode_image.h"
#include "link/serial_port.h"
#include "store/backup_store.h"
#include "tests/app/window_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/sample_settings.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace vormel;
using namespace vormel::test;

namespace {

// Counts every use of the port; a window that only edits files never opens it.
class TCountingPort final : public ISerialPort {
  public:
    // Holds a reference, not a copy, so the count outlives the port: the window can destroy its
    // port and cleanup still reads the total from the fixture's counter. The counter is atomic, so
    // uses made on another thread would be counted properly too.
    explicit TCountingPort(std::atomic<int>& uses) : Uses_(uses) {}
    void Open(const std::string&) override { ++Uses_; }
    // The comma first counts the use and then yields false, so a caller that did use the port sees
    // a failed write. The two reads work the same way and leave their output argument untouched.
    bool WriteByte(std::uint8_t) override { return ++Uses_, false; }
    bool ReadByte(std::uint8_t&) override { return ++Uses_, false; }
    bool ReadByteWithin(std::uint8_t&, std::chrono::microseconds) override {
        return ++Uses_, false;
    }
    // Closing and asking whether the port is open leave the counter alone; opening, writing and
    // reading are what make cleanup fail.
    void Close() override {}
    bool IsOpen() const override { return false; }

  private:
    std::atomic<int>& Uses_;
};

// Answers the file dialogs with the path a test gives, and records what they were offered.
class TScriptedChooser final : public IFileChooser {
  public:
    QString ChooseDumpToOpen(QWidget*, const QString& folder) override {
        OfferedFolder = folder;
        return Answer;
    }
    QString ChooseDumpToSave(QWidget*, const QString& suggestedPath) override {
        OfferedPath = suggestedPath;
        return Answer;
    }
    // One answer serves both dialogs, so a test that saves and then opens gets the same path
    // twice. A default-built chooser answers with a null string, which stands for a cancelled
    // dialog, and an OfferedPath still null shows that the save dialog was not asked.
    QString Answer, OfferedFolder, OfferedPath;
};

// The shared sample with a beacon text beyond ASCII, so that a dump saved and opened again
// shows the 8-bit text survives the trip.
TConfigFields SampleFields() {
    TConfigFields fields = SampleSettings();
    // The escape ends at the space, because a hex escape takes in as many hex digits as follow it.
    // A letter from a to f directly after E9 would become part of the number.
    fields.BeaconText = "Caf\xE9 on the road";
    return fields;
}

// Passes an explicit length, so zero bytes inside the image do not end the text. A smaller count
// gives the image's first bytes, as a short dump would hold them; it must not exceed the image's
// size.
std::string ImageText(const TConfigImage& image, std::size_t count = TConfigImage::Size) {
    return std::string(reinterpret_cast<const char*>(image.Bytes().data()), count);
}

} // namespace

class TWindowFilesTest : public QObject, protected TWindowFixture {
    Q_OBJECT

  private:
    TScriptedChooser Chooser;
    std::atomic<int> PortUses{0};

    std::string PathIn(const char* name) const { return (*Dir / name).string(); }

    // The key goes to whichever widget has the focus, so the window has to be active and a widget
    // focused, or there is no receiver. The first combination of the platform's standard sequence
    // is sent.
    void Shortcut(QKeySequence::StandardKey key) {
        const QKeyCombination combination = QKeySequence(key)[0];
        QTest::keyClick(QApplication::focusWidget(), combination.key(),
                        combination.keyboardModifiers());
    }

    // Clicks an item of an open menu, as the user does.
    static void ClickItem(QMenu* menu, QAction* action) {
        // Clicks the spot where the menu draws the entry, so the menu must be showing. Going
        // through the menu rather than triggering the action means a disabled entry does not fire.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }

    // What the bar itself shows, its brief form of the line.
    QString ShownStatus() { return Control<QStatusBar>("StatusBar1")->currentMessage(); }

    // Plays a drag as Qt delivers it: the enter event first, and the drop only after the window
    // accepted the enter. A failed comparison in here returns from this helper alone; the calling
    // test is marked as failed but runs on.
    void Drop(const QString& path, bool expectAccepted) {
        // Both events keep a pointer to this data, so it has to live until the drop has been
        // handled.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at(120, 200);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(Form.get(), &enter);
        QCOMPARE(enter.isAccepted(), expectAccepted);
        if (!expectAccepted)
            return;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(Form.get(), &drop);
    }

  private slots:
    void init() {
        QVERIFY(EnterOwnFolders());
        QCoreApplication::setApplicationName("Trackcfg");
        Boxes = {};
        Chooser = {};
        PortUses = 0;
        TWindowServices services;
        services.Files = &Chooser;
        services.MakePort = [this] { return std::make_unique<TCountingPort>(PortUses); };
        MakeWindow(std::move(services));
        QVERIFY(ShowWindow());
    }

    void cleanup() {
        Form.reset();
        QCOMPARE(PortUses.load(), 0);
        LeaveOwnFolders();
    }

    void CtrlOOpensADumpIntoTheFields_data() {
        QTest::addColumn<int>("length");
        // The lengths cover a full image, a dump that ends early and the shortest file that still
        // counts as a dump.
        QTest::newRow("whole memory") << 128;
        QTest::newRow("short dump of a tracker with last address 31") << 32;
        QTest::newRow("one byte") << 1;
    }
    void CtrlOOpensADumpIntoTheFields() {
        QFETCH(int, length);
        const TConfigImage memory = EncodeImage(SampleFields());
        WriteFile(PathIn("saved.qcf"), ImageText(memory, length));
        // Copies the first `length` bytes and leaves the rest as a fresh image has them. With 32,
        // addresses 0 to 31 come from the sample and 32 to 127 keep their initial values, which is
        // what a short dump must open as.
        TConfigImage expected;
        for (int address = 0; address < length; ++address)
            expected.Set(address, memory.At(address));
        Chooser.Answer = QString::fromStdString(PathIn("saved.qcf"));

        Shortcut(QKeySequence::Open);

        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        QCOMPARE(Form->GatherFields(), DecodeImage(expected));
        QCOMPARE(Chooser.OfferedFolder, QDir::currentPath());
        QVERIFY2(StatusText().startsWith("Opened saved.qcf at "), qPrintable(StatusText()));
        // The tooltip's first line is skipped; what follows the first line break must be the full
        // path, while the status text itself gives just the file's name.
        QCOMPARE(Control<QStatusBar>("StatusBar1")->toolTip().section('\n', 1), Chooser.Answer);
    }

    void OpeningABadFileChangesNoField_data() {
        QTest::addColumn<QString>("content"); // empty: no file at all
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("why");   // in the box's detail
        QTest::addColumn<QString>("brief"); // what the bar shows after "Open failed: "
        QTest::newRow("missing") << ""
                                 << "File not found."
                                 << ""
                                 << "file not found";
        // vormelctl refuses an empty file as well: no tracker holds no bytes.
        QTest::newRow("empty") << "empty"
                               << "big.qcf is empty, not a dump file."
                               << ""
                               << "empty file";
        QTest::newRow("over 128 bytes") << QString(129, 'x') << ""
                                        << ""
                                        << "file too large";
        QTest::newRow("a pipe, which would block") << "fifo"
                                                   << "File access denied."
                                                   << "not a dump file"
                                                   << "access denied";
        QTest::newRow("a folder") << "folder"
                                  << ""
                                  << "a directory, not a dump file"
                                  << "a folder";
    }
    void OpeningABadFileChangesNoField() {
        QFETCH(QString, content);
        QFETCH(QString, message);
        QFETCH(QString, why);
        QFETCH(QString, brief);
        if (content == "empty")
            WriteFile(PathIn("big.qcf"), "");
        else if (content == "fifo")
            QCOMPARE(::mkfifo(PathIn("big.qcf").c_str(), 0600), 0);
        else if (content == "folder")
            std::filesystem::create_directory(PathIn("big.qcf"));
        else if (content == "empty")
            WriteFile(PathIn("big.qcf"), "");
        else if (!content.isEmpty())
            WriteFile(PathIn("big.qcf"), content.toStdString());
        TConfigFields typed = SampleFields();
        Form->ShowFields(typed);
        Chooser.Answer = QString::fromStdString(PathIn("big.qcf"));

        Shortcut(QKeySequence::Open);

        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Kind, EBoxKind::Error);
        if (!message.isEmpty())
            QCOMPARE(Boxes.Shown[0].Text, message);
        QVERIFY(Boxes.Shown[0].Detail.contains(Chooser.Answer));
        QVERIFY2(Boxes.Shown[0].Detail.contains(why), qPrintable(Boxes.Shown[0].Detail));
        QVERIFY2(StatusText().startsWith("Open failed: "), qPrintable(StatusText()));
        QCOMPARE(ShownStatus(), "Open failed: " + brief);
        QCOMPARE(Form->GatherFields(), typed);
    }

    void CancelledDialogsChangeNothing() {
        Form->ShowFields(SampleFields());
        // init left the chooser's answer null, so both dialogs count as cancelled. The sample's
        // numbers convert, so the save gets as far as its dialog instead of stopping at a bad
        // field.
        Shortcut(QKeySequence::Open);
        Shortcut(QKeySequence::Save);
        QCOMPARE(Form->GatherFields(), SampleFields());
        QVERIFY(Boxes.Shown.isEmpty());
        QVERIFY(StatusText().isEmpty());
        // A cancelled save must not leave an empty or partly written file in the working folder
        // either.
        QCOMPARE(QDir::current().entryList(QDir::Files).size(), 0);
    }

    void CtrlSSavesTheFieldsAsADump() {
        Form->ShowFields(SampleFields());
        Chooser.Answer = QString::fromStdString(PathIn("mine.qcf"));

        Shortcut(QKeySequence::Save);

        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        // The call sign suggests the name, in the working folder.
        QCOMPARE(Chooser.OfferedPath, QDir::current().filePath("DL1ABC-9.qcf"));
        QCOMPARE(ReadFile(PathIn("mine.qcf")), ImageText(EncodeImage(SampleFields())));
        QVERIFY2(StatusText().startsWith("Saved 128 bytes to mine.qcf at "),
                 qPrintable(StatusText()));
        QVERIFY2(ShownStatus().startsWith("Saved ") && ShownStatus().endsWith(" — mine.qcf"),
                 qPrintable(ShownStatus()));

        // What was saved opens into the same fields.
        Form->ShowFields(StartFields());
        Shortcut(QKeySequence::Open);
        QCOMPARE(Form->GatherFields(), DecodeImage(EncodeImage(SampleFields())));
    }

    void SaveWithABadNumberIsRefusedLikeAWrite() {
        TConfigFields typed = SampleFields();
        typed.HighSpeed = "fast";
        Form->ShowFields(typed);
        Chooser.Answer = QString::fromStdString(PathIn("mine.qcf"));

        Shortcut(QKeySequence::Save);

        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Text, QString("'fast' is not a valid integer value."));
        QVERIFY2(Boxes.Shown[0].Detail.contains("“High Speed”"), qPrintable(Boxes.Shown[0].Detail));
        // The refusal leads the user back to the field at fault and selects its text, so the next
        // key typed replaces the bad value.
        QCOMPARE(QApplication::focusWidget(), Control<QWidget>("Edit9"));
        QCOMPARE(Control<QLineEdit>("Edit9")->selectedText(), QString("fast"));
        QVERIFY(!std::filesystem::exists(PathIn("mine.qcf")));
    }

    void SaveThatCannotBeWrittenKeepsTheOldFile() {
        WriteFile(PathIn("old.qcf"), "old");
        std::filesystem::permissions(PathIn("old.qcf"), std::filesystem::perms::owner_read);
        Form->ShowFields(SampleFields());
        Chooser.Answer = QString::fromStdString(PathIn("old.qcf"));

        Shortcut(QKeySequence::Save);

        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Text, QString("File access denied."));
        QCOMPARE(StatusText(), QString("Save failed: File access denied"));
        QCOMPARE(ShownStatus(), QString("Save failed: access denied"));
        QCOMPARE(ReadFile(PathIn("old.qcf")), std::string("old"));
    }

    // Under a file-size limit (ulimit -f) smaller than a dump, a Save fails as on a full disk:
    // its box and status line say why, the old file stays, and no signal ends the window (the
    // window ignores SIGXFSZ from its start, as here; window_interrupt_test checks the program).
    void SaveOverAFileSizeLimitFailsAsOnAFullDisk() {
        WriteFile(PathIn("old.qcf"), "old");
        Form->ShowFields(SampleFields());
        Chooser.Answer = QString::fromStdString(PathIn("old.qcf"));
        IgnoreFileSizeSignal();
        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit limited = before;
        limited.rlim_cur = 100; // less than a dump
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);

        Shortcut(QKeySequence::Save);

        ::setrlimit(RLIMIT_FSIZE, &before);
        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Text, QString("File size limit reached."));
        QVERIFY2(Boxes.Shown[0].Detail.contains("Not saved: " +
                                                QString::fromStdString(PathIn("old.qcf"))),
                 qPrintable(Boxes.Shown[0].Detail));
        QCOMPARE(StatusText(), QString("Save failed: File size limit reached"));
        QCOMPARE(ShownStatus(), QString("Save failed: file too large"));
        QCOMPARE(ReadFile(PathIn("old.qcf")), std::string("old"));
        QCOMPARE(QDir::current().entryList(QDir::Files), QStringList{"old.qcf"});
    }

    void DroppedDumpIsOpened() {
        const TConfigImage memory = EncodeImage(SampleFields());
        // Both files hold the same bytes, so the different outcome comes from the name: the .QCF
        // ending is taken in capitals too, and .txt is turned away at the drag.
        WriteFile(PathIn("dropped.QCF"), ImageText(memory));
        WriteFile(PathIn("notes.txt"), ImageText(memory));

        Drop(QString::fromStdString(PathIn("notes.txt")), false);
        // No drop was sent after the refused drag, so the fields must still be those a new window
        // starts with.
        QCOMPARE(Form->GatherFields(), StartFields());

        Drop(QString::fromStdString(PathIn("dropped.QCF")), true);
        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        QCOMPARE(Form->GatherFields(), DecodeImage(memory));
    }

    // Opens the background menu's backup submenu as the user does, by clicking its entry.
    QMenu* OpenBackupMenu(QMenu* menu) {
        QAction* backups = ActionNamed(menu, "Open backup");
        if (!backups || !backups->menu())
            return nullptr;
        ClickItem(menu, backups);
        // The submenu appears some time after the click, so its visibility is waited for. Callers
        // may read its entries only then, since they are filled in when it shows.
        if (!QTest::qWaitFor([&] { return backups->menu()->isVisible(); }))
            return nullptr;
        return backups->menu();
    }

    // Qt Test runs private slots that take no arguments and return nothing. This helper and its
    // neighbours have parameters or a return value, so they can stand in the slots section without
    // being run as tests.
    static QStringList Texts(const QList<QAction*>& actions) {
        QStringList texts;
        // Separators have no text of their own and become "---", so an expected list can show
        // where they stand.
        for (const QAction* action : actions)
            texts << (action->isSeparator() ? QString("---") : action->text().remove('&'));
        return texts;
    }

    // A Read's backup `minutes` before a fixed moment, with its own call sign.
    void KeepBackupOf(const std::string& callSign, int minutes) {
        TConfigFields fields = SampleFields();
        fields.CallSign = callSign;
        // The moment is 10:53:07 UTC, and `minutes` counts back from it: 10 gives 10:43:07. A
        // fixed moment keeps the order and the labels the same whenever the test runs.
        const auto moment = std::chrono::sys_days(std::chrono::year(2026) / 12 / 22) +
                            std::chrono::hours(10) + std::chrono::minutes(53) +
                            std::chrono::seconds(7);
        // The call sign goes both into the image and to the backup store, so a test can recognise
        // a backup by its menu label and again by the fields it opens into.
        KeepBackup(BackupFolder(), EncodeImage(fields).Bytes(), callSign,
                   moment - std::chrono::minutes(minutes));
    }

    void BackgroundMenuOffersOpenSaveAndTheBackupsNewestFirst() {
        // Two Reads' backups, a day apart; the list shows the newer first.
        const std::string folder = BackupFolder();
        const auto now = std::chrono::system_clock::now();
        TConfigFields older = SampleFields();
        older.CallSign = "OLD1";
        TConfigFields newer = SampleFields();
        newer.CallSign = "NEW2-7";
        KeepBackup(folder, EncodeImage(older).Bytes(), older.CallSign,
                   now - std::chrono::hours(24));
        KeepBackup(folder, EncodeImage(newer).Bytes(), newer.CallSign, now);

        QMenu* menu = OpenBackgroundMenu();
        QVERIFY(menu);
        QAction* open = ActionNamed(menu, "Open dump");
        QAction* save = ActionNamed(menu, "Save fields as dump");
        QVERIFY(open && save && ActionNamed(menu, "Open backup"));
        QCOMPARE(open->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(save->shortcut(), QKeySequence(QKeySequence::Save));

        // Into the submenu and onto the older backup, as the user does.
        QMenu* backups = OpenBackupMenu(menu);
        QVERIFY(backups);
        QList<QAction*> listed = backups->actions();
        listed.removeIf([](const QAction* action) { return action->isSeparator(); });
        QCOMPARE(listed.size(), 2);
        QVERIFY2(listed[0]->text().startsWith("NEW2-7 — "), qPrintable(listed[0]->text()));
        QVERIFY2(listed[1]->text().startsWith("OLD1 — "), qPrintable(listed[1]->text()));
        ClickItem(backups, listed[1]);

        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        QCOMPARE(Form->GatherFields(), DecodeImage(EncodeImage(older)));
        // The bar names the tracker, the tooltip the backup's list entry and its path.
        QVERIFY2(ShownStatus().startsWith("Opened ") && ShownStatus().endsWith(" — backup OLD1"),
                 qPrintable(ShownStatus()));
        QVERIFY2(StatusText().startsWith("Opened backup " + listed[1]->text() + " at "),
                 qPrintable(StatusText()));
    }

    // A box whose value the tracker would hold otherwise shows a mark while the user types;
    // its tooltip says what would be stored and why.
    void ValuesStoredOtherwiseAreMarkedWhileTyping_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tip"); // empty: no mark
        QTest::newRow("beacon interval over its range")
            << "Edit6"
            << "300"
            << "stored as 255: the tracker holds 0 to 255 minutes";
        QTest::newRow("beacon interval in range") << "Edit6"
                                                  << "30"
                                                  << "";
        QTest::newRow("low speed beyond its knots")
            << "Edit8"
            << "500"
            << "stored as 472: the tracker holds 0 to 472 km/h";
        QTest::newRow("speed read back as the nearest whole knot")
            << "Edit8"
            << "10"
            << "stored as 9 km/h: the tracker holds whole knots of 1.852 km/h";
        QTest::newRow("speed of whole knots") << "Edit8"
                                              << "9"
                                              << "";
        QTest::newRow("tx delay") << "Edit7"
                                  << "1000"
                                  << "stored as 204: the tracker holds 0 to 204 ms";
        QTest::newRow("pathing rate") << "ComboBox2"
                                      << "9"
                                      << "stored as 5: the tracker holds 0 to 5";
        QTest::newRow("beacon text too long")
            << "Edit5" << QString(98, 'x')
            << "stored as the first 40 characters: the beacon text holds 40 characters of "
               "Windows-1252, no control characters";
        QTest::newRow("no number: said by the Write, not marked") << "Edit6"
                                                                  << "12x"
                                                                  << "";
    }
    void ValuesStoredOtherwiseAreMarkedWhileTyping() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, tip);
        Form->ShowFields(SampleFields());
        QWidget* control = Control<QWidget>(qPrintable(box));
        auto* combo = qobject_cast<QComboBox*>(control);
        QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(control);
        QVERIFY(edit);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, typed);
        // Completion may offer the rest of a list item; Delete drops it, as a user would.
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), typed);

        // The mark is the box's colour; its reason leads the tooltip and the description.
        QWidget* shown = combo ? static_cast<QWidget*>(combo) : edit;
        const bool marked =
            shown->palette().color(QPalette::Base) == TStoredOtherwiseMarks::MarkColour();
        if (tip.isEmpty()) {
            QVERIFY(!marked);
            QVERIFY(shown->toolTip().isEmpty() || box == "Edit2");
            return;
        }
        QVERIFY(marked);
        QCOMPARE(shown->toolTip().section('\n', 0, 0), tip);
        QCOMPARE(edit->accessibleDescription().section('\n', 0, 0), tip);
        // The mark follows the box: a dump opened over it puts a value the tracker holds.
        const TConfigImage memory = EncodeImage(SampleFields());
        WriteFile(PathIn("held.qcf"), ImageText(memory));
        Boxes.Answer = "Replace";
        Drop(QString::fromStdString(PathIn("held.qcf")), true);
        QCOMPARE(Form->GatherFields(), DecodeImage(memory));
        QVERIFY(shown->palette().color(QPalette::Base) != TStoredOtherwiseMarks::MarkColour());
        QVERIFY(!shown->toolTip().startsWith(tip));
    }

    // Fields edited and not yet written or saved are replaced by a file only when the user
    // says so; fields as a command or a file left them are replaced without a question.
    void MarkLeavesTheValueWhole() {
        // Typed into the 25-pixel Beacon interval box, "300" stays readable beside its mark;
        // a box with a hint of its own keeps it below the reason.
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        auto* interval = Control<QLineEdit>("Edit6");
        const QRect room =
            interval->style()->subElementRect(QStyle::SE_LineEditContents, nullptr, interval);
        QTest::mouseClick(interval, Qt::LeftButton);
        QTest::keyClicks(interval, "300");
        QCOMPARE(interval->palette().color(QPalette::Base), TStoredOtherwiseMarks::MarkColour());
        QVERIFY(interval->actions().isEmpty());
        const QImage drawn = interval->grab().toImage();
        QCOMPARE(drawn.pixelColor(drawn.width() - 4, drawn.height() / 2),
                 TStoredOtherwiseMarks::MarkColour());
        QVERIFY(interval->fontMetrics().horizontalAdvance("300") <= interval->width() - 4);
        QCOMPARE(interval->style()->subElementRect(QStyle::SE_LineEditContents, nullptr, interval),
                 room);
        QTest::keyClick(interval, Qt::Key_Backspace);
        QCOMPARE(interval->text(), QString("30"));
        QVERIFY(interval->palette().color(QPalette::Base) != TStoredOtherwiseMarks::MarkColour());
        QVERIFY(interval->toolTip().isEmpty());

        auto* path = Control<QLineEdit>("Edit2");
        const QString hint = path->toolTip();
        const QString help = path->accessibleDescription();
        QTest::mouseClick(path, Qt::LeftButton);
        QTest::keyClick(path, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(path, "WIDE1-1,WIDE2-1");
        QVERIFY(path->toolTip().endsWith('\n' + hint));
        QVERIFY(path->accessibleDescription().endsWith('\n' + help));
        QVERIFY(path->toolTip().startsWith("stored as "));
        QTest::keyClick(path, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(path, "WIDE2-2");
        QCOMPARE(path->toolTip(), hint);
        QCOMPARE(path->accessibleDescription(), help);
    }

    // Fields edited and not yet written or saved are replaced by a file only when the user
    // says so; fields as a command or a file left them are replaced without a question.
    void OpeningOverEditedFieldsAsksFirst_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("drop, not edited") << "drop" << false << "" << true;
        // A blank answer stands for Cancel, so the edits stay.
        QTest::newRow("drop over edits, Cancel") << "drop" << true << "" << false;
        QTest::newRow("drop over edits, Replace") << "drop" << true << "Replace" << true;
        QTest::newRow("Ctrl+O over edits, Cancel") << "open" << true << "" << false;
        QTest::newRow("Ctrl+O over edits, Replace") << "open" << true << "Replace" << true;
    }
    void OpeningOverEditedFieldsAsksFirst() {
        QFETCH(QString, how);
        QFETCH(bool, edited);
        QFETCH(QString, answer);
        QFETCH(bool, replaced);
        const TConfigImage memory = EncodeImage(SampleFields());
        WriteFile(PathIn("other.qcf"), ImageText(memory));
        Boxes.Answer = answer;
        auto* text = Control<QLineEdit>("Edit5");
        if (edited) {
            QTest::mouseClick(text, Qt::LeftButton);
            QTest::keyClicks(text, "my own text");
        }
        // Taken after the typing, so Cancel has to leave the typed text in place, not go back to
        // what the window started with.
        const TConfigFields before = Form->GatherFields();

        if (how == "drop") {
            Drop(QString::fromStdString(PathIn("other.qcf")), true);
        } else {
            Chooser.Answer = QString::fromStdString(PathIn("other.qcf"));
            Shortcut(QKeySequence::Open);
        }

        QCOMPARE(Boxes.Asked.size(), edited ? 1 : 0);
        if (edited) {
            QCOMPARE(Boxes.Asked[0].Text, "Replace the edited fields?");
            QCOMPARE(Boxes.Asked[0].Buttons, QStringList({"Replace", "Cancel"}));
            // The number is an index into the buttons: 0 is Replace and 1 is Cancel. Escape and
            // Enter therefore both keep the edits, and replacing them takes a deliberate choice.
            QCOMPARE(Boxes.Asked[0].Escape, 1);
            QCOMPARE(Boxes.Asked[0].Default, 1);
        }
        QCOMPARE(Form->GatherFields(), replaced ? DecodeImage(memory) : before);
        // Once replaced, the fields are the file's: opening again asks nothing.
        if (replaced) {
            // Forgets the first question, so the check below sees only what the second drop asks.
            Boxes.Asked.clear();
            Drop(QString::fromStdString(PathIn("other.qcf")), true);
            QVERIFY(Boxes.Asked.isEmpty());
        }
    }

    // A number that does not convert is said before the file dialog opens, as a Save.
    void SaveWithABadNumberSaysSaveBeforeTheDialog() {
        TConfigFields typed = SampleFields();
        typed.TxDelay = "12x";
        Form->ShowFields(typed);
        // A usable path is given although no dialog should ask for it: if one did, a file could
        // appear at this path and the last checks would notice.
        Chooser.Answer = QString::fromStdString(PathIn("never.qcf"));

        Shortcut(QKeySequence::Save);

        QCOMPARE(Chooser.OfferedPath, QString()); // the dialog never opened
        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Kind, EBoxKind::Error);
        QCOMPARE(Boxes.Shown[0].Text, QString("'12x' is not a valid integer value."));
        QCOMPARE(Boxes.Shown[0].Detail, QString("The value in “Tx delay” is not a whole number. "
                                                "Correct it and try Save again."));
        QVERIFY2(StatusText().startsWith("Save failed: "), qPrintable(StatusText()));
        QVERIFY(!std::filesystem::exists(PathIn("never.qcf")));
        QCOMPARE(QApplication::focusWidget(), Control<QWidget>("Edit7"));
    }

    // "Fast transfers" in the background's menu: off until the user ticks it, then kept
    // under the XDG config folder for the next start.
    void FastTransfersAreRememberedBetweenStarts() {
        QMenu* menu = OpenBackgroundMenu();
        QVERIFY(menu);
        QAction* fast = ActionNamed(menu, "Fast transfers");
        QVERIFY(fast && fast->isCheckable());
        QVERIFY(!fast->isChecked());
        ClickItem(menu, fast);
        QVERIFY(fast->isChecked());
        // The setting has to be on disk as soon as it is ticked, while the window is still open.
        // Its folder is called vormel-config although init gave the application another name.
        QVERIFY(std::filesystem::exists(*Dir / "config/vormel-config/vormel-config.conf"));

        // The old window goes before the new one is built, so the tick can only come back from the
        // stored setting. The menu and action pointers from above die with it, which is why both
        // are looked up again.
        Form.reset();
        TWindowServices services;
        services.Files = &Chooser;
        services.MakePort = [this] { return std::make_unique<TCountingPort>(PortUses); };
        Form = std::make_unique<TForm1>(Boxes, nullptr, std::move(services));
        Form->show();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        menu = OpenBackgroundMenu();
        QVERIFY(menu);
        fast = ActionNamed(menu, "Fast transfers");
        QVERIFY(fast && fast->isChecked());
        // Unticks it in the second window, so turning the setting off is tested as well as turning
        // it on.
        ClickItem(menu, fast);
        QVERIFY(!fast->isChecked());
    }

    void BackgroundMenuWithoutBackups() {
        QMenu* menu = OpenBackgroundMenu();
        QVERIFY(menu);
        QMenu* backups = OpenBackupMenu(menu);
        QVERIFY(backups);
        QCOMPARE(Texts(backups->actions()), QStringList{"No backups yet"});
        QVERIFY(!backups->actions()[0]->isEnabled());
        // Escape closes just the submenu. The parent menu stays open, and the click on its other
        // entry below depends on that.
        QTest::keyClick(backups, Qt::Key_Escape);
        QTRY_VERIFY(!backups->isVisible());
        // With no answer set, the dialog counts as cancelled. The entry must come through that
        // without an error box.
        ClickItem(menu, ActionNamed(menu, "Open dump"));
        QVERIFY(Boxes.Shown.isEmpty());
    }

    void BackupMenuSaysWhyItCannotListTheBackups() {
        // A file where the backup folder would be: its one entry gives the reason.
        std::filesystem::create_directories(*Dir / "data/vormel-config");
        WriteFile(*Dir / "data/vormel-config/backups", "not a folder");
        QMenu* menu = OpenBackgroundMenu();
        QVERIFY(menu);
        QMenu* backups = OpenBackupMenu(menu);
        QVERIFY(backups);
        QCOMPARE(backups->actions().size(), 1);
        const QAction* entry = backups->actions()[0];
        QVERIFY(!entry->isEnabled());
        // The wording of the reason is left open. What matters is that a failure to list is not
        // passed off as having no backups.
        QVERIFY2(!entry->text().isEmpty() && entry->text() != "No backups yet",
                 qPrintable(entry->text()));
    }

    // The submenu lists the newest 30, and "More…" when there are more.
    void BackupMenuListsTheNewest_data() {
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("listed");
        QTest::addColumn<bool>("more");
        QTest::newRow("one") << 1 << 1 << false;
        QTest::newRow("one short of the limit") << 29 << 29 << false;
        QTest::newRow("the limit") << 30 << 30 << false;
        QTest::newRow("one more than the limit") << 31 << 30 << true;
        QTest::newRow("many more") << 45 << 30 << true;
    }
    void BackupMenuListsTheNewest() {
        QFETCH(int, kept);
        QFETCH(int, listed);
        QFETCH(bool, more);
        // Kept in a shuffled order; "N<i>" is i minutes older than N0.
        for (int i = 0; i < kept; ++i) {
            const int age = (i * 7) % kept;
            KeepBackupOf("N" + std::to_string(age), age);
        }
        QMenu* menu = OpenBackgroundMenu();
        QVERIFY(menu);
        QMenu* backups = OpenBackupMenu(menu);
        QVERIFY(backups);
        // Each call sign a tracker of its own, each below its section.
        QStringList expected;
        for (int age = 0; age < listed; ++age)
            expected << "---" << QString("N%1 — ").arg(age);
        if (more)
            expected << "---"
                     << "More…";
        QStringList shown = Texts(backups->actions());
        for (QString& text : shown)
            text = text.section(u'—', 0, 0) + (text.contains(u'—') ? "— " : "");
        QCOMPARE(shown, expected);
        if (!more)
            return;

        // "More…" offers the backup folder, and the file chosen there opens as any backup.
        Chooser.Answer = QString::fromStdString(ListBackups(BackupFolder()).back().Path);
        ClickItem(backups, backups->actions().back());
        QCOMPARE(Chooser.OfferedFolder, QString::fromStdString(BackupFolder()));
        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        QCOMPARE(Form->GatherFields().CallSign, "N" + std::to_string(kept - 1));
    }

    void BackupMenuIsTakenAfreshAtEachShowing() {
        KeepBackupOf("FIRST", 10);
        QMenu* menu = OpenBackgroundMenu();
        QVERIFY(menu);
        QAction* entry = ActionNamed(menu, "Open backup");
        QVERIFY(entry && entry->menu());
        // Nothing is listed before the submenu is asked to show.
        QCOMPARE(entry->menu()->actions().size(), 0);
        QMenu* backups = OpenBackupMenu(menu);
        QVERIFY(backups);
        QCOMPARE(Texts(backups->actions()).size(), 2); // the section of its tracker, and it
        QTest::keyClick(backups, Qt::Key_Escape);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());

        // A Read in between: the next showing lists it, and the old entries are gone.
        KeepBackupOf("SECOND", 0);
        QMenu* again = OpenBackgroundMenu();
        QCOMPARE(again, menu);
        backups = OpenBackupMenu(again);
        QVERIFY(backups);
        QStringList texts = Texts(backups->actions());
        texts.removeAll("---");
        QCOMPARE(texts.size(), 2);
        QVERIFY2(texts[0].startsWith("SECOND — ") && texts[1].startsWith("FIRST — "),
                 qPrintable(texts.join(", ")));
    }

    // Each tracker's backups stand together below a section of its call sign, the tracker
    // read last first; each entry names call sign, time and port (none for a backup kept
    // before ports were named).
    void BackupMenuGroupsByTrackerAndNamesThePort() {
        const QByteArray zoneBefore = qgetenv("TZ");
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "UTC");
        const auto restore =
            qScopeGuard([&] { hadZone ? qputenv("TZ", zoneBefore) : qunsetenv("TZ"); });
        const auto moment =
            std::chrono::sys_days(std::chrono::year(2026) / 12 / 22) + std::chrono::hours(10);
        const std::string folder = BackupFolder();
        const auto keep = [&](const std::string& callSign, int minutes, const std::string& port,
                              const std::string& beaconText) {
            TConfigFields fields = SampleFields();
            fields.CallSign = callSign;
            fields.BeaconText = beaconText;
            KeepBackup(folder, EncodeImage(fields).Bytes(), callSign,
                       moment + std::chrono::minutes(minutes), port);
        };
        keep("DL1ABC-9", 3, "/dev/ttyUSB0", "newest");
        keep("N0CALL", 2, "/dev/serial/by-id/usb-FTDI_A5-if00-port0", "other");
        keep("DL1ABC-9", 1, "", "oldest");
        QMenu* menu = OpenBackgroundMenu();
        QVERIFY(menu);
        QMenu* backups = OpenBackupMenu(menu);
        QVERIFY(backups);
        QCOMPARE(Texts(backups->actions()),
                 (QStringList{"---", "DL1ABC-9 — 2026-12-22 10:03:00 — ttyUSB0",
                              "DL1ABC-9 — 2026-12-22 10:01:00", "---",
                              "N0CALL — 2026-12-22 10:02:00 — usb-FTDI_A5-if00-port0"}));
        QStringList sections;
        for (const QAction* action : backups->actions())
            if (action->isSeparator())
                sections << action->text();
        QCOMPARE(sections, (QStringList{"DL1ABC-9", "N0CALL"}));
        // The older backup of the first tracker, chosen below the newer one, opens.
        ClickItem(backups, backups->actions()[2]);
        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        QCOMPARE(Form->GatherFields().BeaconText, "oldest");
    }

    void BackupLabelsAreInTheDesktopsTimeZone() {
        // 10:53:07 UTC is 16:23:07 in India, half an hour off any whole-hour guess.
        const QByteArray zoneBefore = qgetenv("TZ");
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "Asia/Kolkata");
        KeepBackupOf("VU2ABC", 0);
        QMenu* menu = OpenBackgroundMenu();
        QVERIFY(menu);
        QMenu* backups = OpenBackupMenu(menu);
        hadZone ? qputenv("TZ", zoneBefore) : qunsetenv("TZ");
        QVERIFY(backups);
        QCOMPARE(Texts(backups->actions()), (QStringList{"---", "VU2ABC — 2026-12-22 16:23:07"}));
    }
    // Every way the user changes a field counts as an edit, not only typing: a text pasted,
    // typing undone after a save, a rate picked from its list, a symbol chosen by name.
    void EveryKindOfEditAsksBeforeOpening_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("pathing rate picked with the arrow key") << "rate";
        QTest::newRow("symbol chosen by name") << "symbol";
        QTest::newRow("text pasted") << "paste";
        QTest::newRow("typing undone after a save") << "undo";
    }
    void EveryKindOfEditAsksBeforeOpening() {
        QFETCH(QString, how);
        WriteFile(PathIn("other.qcf"), ImageText(EncodeImage(SampleFields())));
        Form->ShowFields(SampleFields());
        TConfigFields kept = SampleFields(); // what the fields held when last filled or saved
        if (how == "paste" || how == "undo") {
            QLineEdit* text = Control<QLineEdit>("Edit5");
            QTest::mouseClick(text, Qt::LeftButton);
            if (how == "paste") {
                QApplication::clipboard()->setText(QStringLiteral(" pasted"));
                QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClicks(text, " typed");
                Chooser.Answer = QString::fromStdString(PathIn("saved.qcf"));
                Shortcut(QKeySequence::Save);
                QVERIFY2(StatusText().startsWith("Saved"), qPrintable(StatusText()));
                kept = Form->GatherFields();
                QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
            }
        } else if (how == "rate") {
            auto* rate = Control<QComboBox>("ComboBox2");
            rate->setFocus();
            const QString before = rate->currentText();
            QTest::keyClick(rate,
                            rate->currentIndex() + 1 < rate->count() ? Qt::Key_Down : Qt::Key_Up);
            QVERIFY(rate->currentText() != before);
        } else {
            // The symbol box's own menu, "Choose symbol…", then a name typed and Enter.
            QLineEdit* code = Control<QLineEdit>("Edit4");
            QMenu* menu = RightClick(code, QPoint(4, 4));
            QVERIFY(menu);
            QAction* choose = ActionNamed(menu, "Choose symbol");
            QVERIFY(choose);
            ClickItem(menu, choose);
            QWidget* chooser = nullptr;
            QTRY_VERIFY((chooser = Form->findChild<QWidget*>("SymbolChooser")) &&
                        chooser->isVisible());
            auto* search = chooser->findChild<QLineEdit*>("SymbolSearch");
            QTRY_COMPARE(QApplication::focusWidget(), search);
            QTest::keyClicks(search, "fire truck");
            QTest::keyClick(search, Qt::Key_Return);
            QTRY_VERIFY(!Form->findChild<QWidget*>("SymbolChooser"));
            QCOMPARE(code->text(), QStringLiteral("f"));
        }
        const TConfigFields edited = Form->GatherFields();
        QVERIFY(edited != kept);

        Drop(QString::fromStdString(PathIn("other.qcf")), true);

        QCOMPARE(Boxes.Asked.size(), 1);
        QCOMPARE(Boxes.Asked[0].Text, "Replace the edited fields?");
        QCOMPARE(Form->GatherFields(), edited); // Cancel, the default, keeps the edits
    }
};

// Builds a QApplication, which widgets need, and runs the class's test slots. The class with
// Q_OBJECT stands in a .cpp file, so the code moc generates for it has to be included after it.
QTEST_MAIN(TWindowFilesTest)
#include "window_files_test.moc"
