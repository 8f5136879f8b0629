// Offline editing: a dump or a backup opened into the fields (Ctrl+O, a drop, the background's
// menu), the fields saved as a dump (Ctrl+S). The tracker is never touched: the window's port
// is a double that counts every use.

#include "app/Vormel_config.h"
#include "app/file_chooser.h"
#include "config/config_fields.h"
#include "config/decode_image.h"
#include "config/encode_image.h"
#include "link/serial_port.h"
#include "store/backup_store.h"
#include "tests/app/recording_boxes.h"
#include "tests/app/status_text.h"
#include "tests/support/file_bytes.h"
#include "tests/support/sample_settings.h"
#include "tests/support/temp_dir.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <memory>
#include <sys/stat.h>

using namespace vormel;
using namespace vormel::test;

namespace {

// Counts every use of the port; a window that only edits files never opens it.
class TCountingPort final : public ISerialPort {
  public:
    explicit TCountingPort(std::atomic<int>& uses) : Uses_(uses) {}
    void Open(const std::string&) override { ++Uses_; }
    bool WriteByte(std::uint8_t) override { return ++Uses_, false; }
    bool ReadByte(std::uint8_t&) override { return ++Uses_, false; }
    bool ReadByteWithin(std::uint8_t&, std::chrono::microseconds) override {
        return ++Uses_, false;
    }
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
    QString Answer, OfferedFolder, OfferedPath;
};

// The shared sample with a beacon text beyond ASCII, so that a dump saved and opened again
// shows the 8-bit text survives the trip.
TConfigFields SampleFields() {
    TConfigFields fields = SampleSettings();
    fields.BeaconText = "Caf\xE9 on the road";
    return fields;
}

std::string ImageText(const TConfigImage& image, std::size_t count = TConfigImage::Size) {
    return std::string(reinterpret_cast<const char*>(image.Bytes().data()), count);
}

} // namespace

class TWindowFilesTest : public QObject {
    Q_OBJECT

  private:
    QString StartDir;
    std::unique_ptr<TTempDir> Dir;
    TRecordingBoxes Boxes;
    TScriptedChooser Chooser;
    std::atomic<int> PortUses{0};
    std::unique_ptr<TForm1> Form;

    template <class T> T* Control(const char* name) {
        T* control = Form->findChild<T*>(name);
        if (!control)
            qFatal("no control %s", name);
        return control;
    }

    std::string PathIn(const char* name) const { return (*Dir / name).string(); }
    QString StatusText() { return vormel::test::StatusText(*Control<QStatusBar>("StatusBar1")); }

    void Shortcut(QKeySequence::StandardKey key) {
        const QKeyCombination combination = QKeySequence(key)[0];
        QTest::keyClick(QApplication::focusWidget(), combination.key(),
                        combination.keyboardModifiers());
    }

    // Right-clicks the window's background (left of the call-sign box, where no control is)
    // and returns the menu that opens.
    QMenu* OpenBackgroundMenu() {
        const QPoint background(4, 4);
        QContextMenuEvent event(QContextMenuEvent::Mouse, background,
                                Form->mapToGlobal(background));
        QApplication::sendEvent(Form->childAt(background) ? Form->childAt(background) : Form.get(),
                                &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    static QAction* ActionNamed(QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions())
            if (action->text().remove('&').startsWith(text))
                return action;
        return nullptr;
    }

    // Clicks an item of an open menu, as the user does.
    static void ClickItem(QMenu* menu, QAction* action) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }

    void Drop(const QString& path, bool expectAccepted) {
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
        StartDir = QDir::currentPath();
        Dir = std::make_unique<TTempDir>();
        QVERIFY(QDir::setCurrent(QString::fromStdString(Dir->Path().string())));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((*Dir / "data").string()));
        QCoreApplication::setApplicationName("Trackcfg");
        Boxes.Shown.clear();
        Chooser = {};
        PortUses = 0;
        TWindowServices services;
        services.Files = &Chooser;
        services.MakePort = [this] { return std::make_unique<TCountingPort>(PortUses); };
        Form = std::make_unique<TForm1>(Boxes, nullptr, std::move(services));
        Form->show();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }

    void cleanup() {
        Form.reset();
        QCOMPARE(PortUses.load(), 0);
        QDir::setCurrent(StartDir);
        Dir.reset();
    }

    void CtrlOOpensADumpIntoTheFields_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("whole memory") << 128;
        QTest::newRow("short dump of a tracker with last address 31") << 32;
    }
    void CtrlOOpensADumpIntoTheFields() {
        QFETCH(int, length);
        const TConfigImage memory = EncodeImage(SampleFields());
        WriteFile(PathIn("saved.qcf"), ImageText(memory, length));
        TConfigImage expected;
        for (int address = 0; address < length; ++address)
            expected.Set(address, memory.At(address));
        Chooser.Answer = QString::fromStdString(PathIn("saved.qcf"));

        Shortcut(QKeySequence::Open);

        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        QCOMPARE(Form->GatherFields(), DecodeImage(expected));
        QCOMPARE(Chooser.OfferedFolder, QDir::currentPath());
        QVERIFY2(StatusText().startsWith("Opened saved.qcf at "), qPrintable(StatusText()));
        QCOMPARE(Control<QStatusBar>("StatusBar1")->toolTip().section('\n', 1), Chooser.Answer);
    }

    void OpeningABadFileChangesNoField_data() {
        QTest::addColumn<QString>("content"); // empty: no file at all
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << ""
                                 << "File not found.";
        QTest::newRow("over 128 bytes") << QString(129, 'x') << "";
        QTest::newRow("empty, as vormelctl refuses it") << "empty"
                                                        << "big.qcf is empty, not a dump file.";
        QTest::newRow("a pipe, which would block") << "fifo"
                                                   << "Not a dump file.";
        QTest::newRow("a folder") << "folder"
                                  << "";
    }
    void OpeningABadFileChangesNoField() {
        QFETCH(QString, content);
        QFETCH(QString, message);
        if (content == "fifo")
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
        QVERIFY2(StatusText().startsWith("Open failed: "), qPrintable(StatusText()));
        QCOMPARE(Form->GatherFields(), typed);
    }

    void CancelledDialogsChangeNothing() {
        Form->ShowFields(SampleFields());
        Shortcut(QKeySequence::Open);
        Shortcut(QKeySequence::Save);
        QCOMPARE(Form->GatherFields(), SampleFields());
        QVERIFY(Boxes.Shown.isEmpty());
        QVERIFY(StatusText().isEmpty());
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
        QCOMPARE(ReadFile(PathIn("old.qcf")), std::string("old"));
    }

    void DroppedDumpIsOpened() {
        const TConfigImage memory = EncodeImage(SampleFields());
        WriteFile(PathIn("dropped.QCF"), ImageText(memory));
        WriteFile(PathIn("notes.txt"), ImageText(memory));

        Drop(QString::fromStdString(PathIn("notes.txt")), false);
        QCOMPARE(Form->GatherFields(), StartFields());

        Drop(QString::fromStdString(PathIn("dropped.QCF")), true);
        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        QCOMPARE(Form->GatherFields(), DecodeImage(memory));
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
        QAction* backups = ActionNamed(menu, "Open backup");
        QVERIFY(open && save && backups && backups->menu());
        QCOMPARE(open->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(save->shortcut(), QKeySequence(QKeySequence::Save));
        const QList<QAction*> listed = backups->menu()->actions();
        QCOMPARE(listed.size(), 2);
        QVERIFY2(listed[0]->text().startsWith("NEW2-7 — "), qPrintable(listed[0]->text()));
        QVERIFY2(listed[1]->text().startsWith("OLD1 — "), qPrintable(listed[1]->text()));

        // Into the submenu and onto the older backup, as the user does.
        ClickItem(menu, backups);
        QTRY_VERIFY(backups->menu()->isVisible());
        ClickItem(backups->menu(), listed[1]);

        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        QCOMPARE(Form->GatherFields(), DecodeImage(EncodeImage(older)));
    }

    void BackgroundMenuWithoutBackups() {
        QMenu* menu = OpenBackgroundMenu();
        QVERIFY(menu);
        QAction* backups = ActionNamed(menu, "Open backup");
        QVERIFY(backups && backups->menu());
        QCOMPARE(backups->menu()->actions().size(), 1);
        QVERIFY(!backups->menu()->actions()[0]->isEnabled());
        ClickItem(menu, ActionNamed(menu, "Open dump"));
        QVERIFY(Boxes.Shown.isEmpty());
    }
};

QTEST_MAIN(TWindowFilesTest)
#include "window_files_test.moc"
