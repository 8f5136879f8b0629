// The window in the user's language, used as the user uses it: the background's menu, the
// question before edited fields are replaced, the status line and the box after a failed Read
// (the serial port's own words among them), a dump that cannot be opened, a number that is
// none, the help of a box, the mark of a value stored otherwise, a recorded image cut short, a
// Write whose read-back fails and one stopped in its read-back. Each case runs in C, where every
// text is the program's English, and in German.

#include "app/Vormel_config.h"
#include "app/file_chooser.h"
#include "app/stored_otherwise_marks.h"
#include "config/encode_image.h"
#include "link/stop_request.h"
#include "store/interrupted_write.h"
#include "store/write_journal.h"
#include "tests/app/spoken_language.h"
#include "tests/app/window_fixture.h"
#include "tests/support/emulator_log.h"
#include "tests/support/emulator_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/sample_settings.h"
#include "tests/support/temp_dir.h"
#include "tests/support/translation_text.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <csignal>
#include <memory>

using namespace vormel;
using namespace vormel::test;

namespace {

// One locale for the German rows, with the territory given because number formats follow it: the
// preview test expects a decimal comma for Germany and a point for Switzerland.
const QLocale InGerman(QLocale::German, QLocale::Germany);

// Answers the open dialog with the path a test gives.
class TScriptedChooser final : public IFileChooser {
  public:
    // Both questions get the same prepared path, so a test that opens one file and then saves to
    // another must change Answer between the two steps. init() empties it before each data row.
    QString ChooseDumpToOpen(QWidget*, const QString&) override { return Answer; }
    QString ChooseDumpToSave(QWidget*, const QString&) override { return Answer; }
    QString Answer;
};

// Drops each ampersand, so "&Replace" becomes "Replace" and menu texts can be compared with the
// words a user sees, wherever the access key was put.
QString WithoutAccessKey(QString text) {
    return text.remove(u'&');
}

} // namespace

// QtTest runs the private slots as tests and pairs each one with the slot of the same name ending
// in _data, which supplies its rows. init() and cleanup() run around each row, so a row starts
// with fresh boxes and no window. The window, the recorded boxes and the folder come from
// TWindowFixture. QObject has to stay the first base, as moc requires it.
class TWindowLanguageTest : public QObject, protected TWindowFixture {
    Q_OBJECT

  private:
    // The window is handed only the address of this chooser. As a member of the derived class it
    // is destroyed before the fixture's own members, so the window has to be gone by then, which
    // cleanup() sees to after each row.
    TScriptedChooser Chooser;

    // The window as the program makes it, once the language's translations are installed,
    // shown.
    void MakeWindow() {
        TWindowServices services;
        services.Files = &Chooser;
        // The base's name must be spelled out: the function without parameters declared here hides
        // the fixture's, and an unqualified call would look no further than this class.
        TWindowFixture::MakeWindow(std::move(services));
        // By default a failing QVERIFY returns from this helper only. The failure is recorded, yet
        // the test that called MakeWindow() runs on to its next statement.
        QVERIFY(ShowWindow());
    }

    // The marks on screen, as "box: tooltip", in the order of the boxes.
    // The boxes in the mark's colour, each with the reason its tooltip begins with.
    QStringList ShownMarks() {
        QStringList marks;
        // A mark is recognised by the box's background colour, and only the first line of the
        // tooltip is kept. With 1000 typed into Edit6 the English entry reads "Edit6: stored as
        // 255: the tracker holds 0 to 255 minutes".
        for (QLineEdit* edit : Form->findChildren<QLineEdit*>())
            if (edit->palette().color(QPalette::Base) == TStoredOtherwiseMarks::MarkColour())
                marks.append(edit->objectName() + ": " + edit->toolTip().section('\n', 0, 0));
        return marks;
    }

    // Adds the column the tests fetch as "language". The _data slots call it before adding their
    // own columns, because values are streamed into a row in column order and each row begins with
    // its locale.
    static void AddLanguages() { QTest::addColumn<QLocale>("language"); }

  private slots:
    // Makes the files the cases share: a complete image, a file of one byte that stands in for a
    // wrong port, and an empty dump. Later cases name them by relative paths such as "./plain", so
    // they rely on the current folder being the one entered here. If entering it fails, QVERIFY
    // returns before Dir is used and QtTest runs none of the cases.
    void initTestCase() {
        QVERIFY(EnterOwnFolders());
        WriteFile(*Dir / "other.qcf", EncodeImage(SampleSettings()).Bytes());
        WriteFile(*Dir / "plain", {0x41});
        WriteFile(*Dir / "empty.qcf", {});
    }

    void cleanupTestCase() { LeaveOwnFolders(); }

    // Box counts such as "exactly one shown" hold per data row only because the record is emptied
    // here. Within a row the counts add up.
    void init() {
        Boxes = {};
        Chooser.Answer.clear();
    }

    // Destroys the window while the chooser it points to still exists. This runs after the test
    // function has returned, so after the function's locals, an emulator among them, are gone.
    void cleanup() { Form.reset(); }

    void BackgroundMenuSpeaksTheLanguage_data() {
        AddLanguages();
        // The whole list is compared, so the order of the menu counts as well as its words. The
        // test also takes entries[3] as the entry that opens the preview; an entry added before it
        // moves that index.
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("noBackups");
        QTest::addColumn<QString>("previewTitle");
        QTest::newRow("C") << QLocale::c()
                           << QStringList{"Open dump…",           "Open backup",
                                          "Save fields as dump…", "What the tracker sends…",
                                          "Choose symbol…",       "Fast transfers",
                                          "What's this?"}
                           << "No backups yet"
                           << "What the tracker sends";
        QTest::newRow("German") << InGerman
                                << QStringList{"Dump öffnen…",
                                               "Sicherung öffnen",
                                               "Felder als Dump speichern…",
                                               "Was der Tracker sendet…",
                                               "Symbol wählen…",
                                               "Schnelle Übertragungen",
                                               "Was ist das?"}
                                << "Noch keine Sicherungen"
                                << "Was der Tracker sendet";
    }
    void BackgroundMenuSpeaksTheLanguage() {
        QFETCH(QLocale, language);
        QFETCH(QStringList, entries);
        QFETCH(QString, noBackups);
        QFETCH(QString, previewTitle);
        // The translations are installed before the window is made, and the result is held in a
        // local until the test function ends. The other tests keep the same order.
        const auto translations = SpeakLanguage(language);
        MakeWindow();
        QMenu* menu = OpenBackgroundMenu();
        QVERIFY(menu);
        QStringList shown;
        QSet<QChar> keys;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            shown.append(WithoutAccessKey(action->text()));
            // Each entry has an access key of its own, so that a key reaches the one entry.
            const qsizetype amp = action->text().indexOf(u'&');
            // There must be an ampersand with a character after it. For "&Open" amp is 0 and 1 is
            // less than 5, so the key is "o"; a text that ends in its ampersand fails here, before
            // at() could read past the end.
            QVERIFY2(amp >= 0 && amp + 1 < action->text().size(), qPrintable(action->text()));
            const QChar key = action->text().at(amp + 1).toLower();
            // Keys are compared in lower case, so "&Save" and "&symbol" would count as the same
            // key. The message names the second of the two entries.
            QVERIFY2(!keys.contains(key), qPrintable(action->text()));
            keys.insert(key);
        }
        QCOMPARE(shown, entries);

        // The backup submenu, filled as it opens: no backups in this test's folder.
        auto* backups = menu->findChild<QMenu*>("BackupMenu");
        QVERIFY(backups);
        // The submenu is opened by popup() at the right edge of its own entry, which lets it fill
        // itself as it would for a user, without depending on hover delays.
        backups->popup(menu->mapToGlobal(menu->actionGeometry(backups->menuAction()).topRight()));
        QTRY_VERIFY(backups->isVisible());
        // Exactly one action is expected: the line that says there are no backups takes the place
        // of the list, so a real backup in the folder would fail the test here.
        QCOMPARE(backups->actions().size(), 1);
        QCOMPARE(backups->actions().front()->text(), noBackups);
        backups->close();

        // The preview window, opened from the menu.
        QAction* preview = nullptr;
        // The entry is found by its translated text, so a wrong translation leaves the pointer
        // null and stops the test at the check below, before the click.
        for (QAction* action : menu->actions())
            if (WithoutAccessKey(action->text()) == entries[3])
                preview = action;
        QVERIFY(preview);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(preview).center());
        QWidget* window = nullptr;
        // The assignment sits inside the condition on purpose: QTRY_VERIFY evaluates it again on
        // each try, so the window is looked up anew until it exists and is visible.
        QTRY_VERIFY((window = Form->findChild<QWidget*>("PreviewWindow")) && window->isVisible());
        QCOMPARE(window->windowTitle(), previewTitle);
    }

    // The preview writes its decimal numbers as the language does: "402,0 ms" in Germany, the
    // point in English and in Switzerland, whose German writes it too.
    void PreviewWritesDecimalsAsTheLanguageDoes_data() {
        AddLanguages();
        // Three of the rows share the language and differ only in territory. That shows the mark
        // comes from the locale's number format and not from the translation.
        QTest::addColumn<QString>("mark");
        QTest::newRow("C") << QLocale::c() << ".";
        QTest::newRow("German, Germany") << QLocale(QLocale::German, QLocale::Germany) << ",";
        QTest::newRow("German, Austria") << QLocale(QLocale::German, QLocale::Austria) << ",";
        QTest::newRow("German, Switzerland")
            << QLocale(QLocale::German, QLocale::Switzerland) << ".";
    }
    void PreviewWritesDecimalsAsTheLanguageDoes() {
        QFETCH(QLocale, language);
        QFETCH(QString, mark);
        const auto translations = SpeakLanguage(language);
        MakeWindow();
        // The fields get known settings first, since the preview is made from what they hold.
        // Ctrl+P is then sent to an ordinary edit box, so the shortcut also has to work while a
        // field has the focus.
        Form->ShowFields(SampleSettings());
        QLineEdit* callSign = Control<QLineEdit>("Edit1");
        callSign->setFocus();
        QTest::keyClick(callSign, Qt::Key_P, Qt::ControlModifier);
        auto* frames = Form->findChild<QPlainTextEdit*>("Frames");
        QVERIFY(frames);
        const QString text = frames->toPlainText();
        // Each frame's airtime and the Tx delay, and each row's channel time.
        const QRegularExpression decimal("\\b[0-9]+([.,])[0-9] (ms|s)\\b");
        // Counts the numbers checked. Without the count a preview that held no such number at all
        // would pass, as the loop would have nothing to refuse.
        int found = 0;
        // The pattern wants one digit after the mark and then a unit, so "402,0 ms" matches and
        // captures the comma. A position such as 0000.00N has no unit after it and is left to the
        // check at the end.
        for (const auto& match : decimal.globalMatch(text)) {
            QVERIFY2(match.captured(1) == mark, qPrintable(match.captured() + "\n" + text));
            ++found;
        }
        QVERIFY2(found >= 3, qPrintable(text));
        // The frames are data: their position keeps its point.
        QVERIFY2(text.contains(":!0000.00N/00000.00E"), qPrintable(text));
    }

    void QuestionBeforeEditedFieldsAreReplaced_data() {
        AddLanguages();
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("detail");
        // The buttons are listed in the order the box shows them, and the test picks its answers
        // by index: 0 replaces the fields, 1 keeps them.
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("C") << QLocale::c() << "Replace the edited fields?"
                           << "The fields hold changes that were neither written to the tracker "
                              "nor saved. Opening other.qcf replaces them."
                           << QStringList{"Replace", "Cancel"};
        // The German is looked up by context and English source text, with other.qcf put in for
        // %1. A change to the English wording in the program has to be made here too, or the
        // lookup no longer matches.
        QTest::newRow("German")
            << InGerman << GermanText("vormel::TForm1", "Replace the edited fields?")
            << GermanText("vormel::TForm1",
                          "The fields hold changes that were neither written to the tracker nor "
                          "saved. Opening %1 replaces them.",
                          QString("other.qcf"))
            << QStringList{GermanText("vormel::TForm1", "Replace"),
                           GermanText("vormel::TForm1", "Cancel")};
    }
    void QuestionBeforeEditedFieldsAreReplaced() {
        QFETCH(QLocale, language);
        QFETCH(QString, question);
        QFETCH(QString, detail);
        QFETCH(QStringList, buttons);
        const auto translations = SpeakLanguage(language);
        MakeWindow();
        auto* text = Control<QLineEdit>("Edit5");
        // Typing makes the field count as edited. Without an edit there would be nothing to ask
        // about and the file would be opened at once.
        TypeInto(text, "my own text");
        // Ctrl+O, the file chosen, and the question answered with its second button.
        Chooser.Answer = QString::fromStdString((*Dir / "other.qcf").string());
        // The answer is given as the button's text, so it must be set in the language of the row
        // and before the key is sent.
        Boxes.Answer = buttons.value(1);
        QTest::keyClick(text, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(Boxes.Asked.size(), 1);
        QCOMPARE(Boxes.Asked[0].Text, question);
        QCOMPARE(Boxes.Asked[0].Detail, detail);
        QCOMPARE(Boxes.Asked[0].Buttons, buttons);
        // After Cancel the typed text must still be there; the file was chosen but none of it may
        // have reached the fields.
        QCOMPARE(text->text(), QString("my own text"));
        // Now the first button: the file's values replace the edit.
        Boxes.Answer = buttons.value(0);
        QTest::keyClick(text, Qt::Key_O, Qt::ControlModifier);
        // Two, not one: the record of questions is not emptied between the two openings. The edit
        // survived the first, so the second has to ask again.
        QCOMPARE(Boxes.Asked.size(), 2);
        // other.qcf was written from SampleSettings(), so its beacon text is what the field must
        // now show.
        QCOMPARE(text->text(), QString::fromStdString(SampleSettings().BeaconText));
    }

    void FailedReadSaysSoInTheLanguage_data() {
        AddLanguages();
        QTest::addColumn<QString>("port");
        // The full status text and the bar's brief message are separate columns because they can
        // differ: for "./plain" the status names the device that can't be opened, while the bar
        // says only "not a serial port".
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("shown"); // what the bar shows, briefly
        QTest::newRow("C, no port") << QLocale::c() << ""
                                    << "Read failed: No port given"
                                    << "No port given."
                                    << "Type the tracker's port into the port box (for example "
                                       "/dev/ttyUSB0) or choose one from its list."
                                    << "Read failed: No port given";
        // The expected status is built in two steps, the reason translated first and then put into
        // the translated "Read failed: %1". The box shows the same reason with a full stop added.
        QTest::newRow("German, no port")
            << InGerman << ""
            << GermanText("StatusLine", "Read failed: %1",
                          GermanText("vormel::TForm1", "No port given"))
            << GermanText("vormel::TForm1", "No port given") + "."
            << GermanText("vormel::TForm1", "Type the tracker's port into the port box (for "
                                            "example /dev/ttyUSB0) or choose one from its list.")
            << "Lesefehler: Kein Port angegeben";
        // The serial port's own words: a regular file is no serial device.
        QTest::newRow("C, port refused")
            << QLocale::c() << "./plain"
            << "Read failed: Can't open device ./plain"
            << "Can't open device ./plain."
            << "./plain is a regular file, not a serial device: choose the tracker's port."
            << "Read failed: not a serial port";
        // The reason comes from the context "Link" and the frame around it from "StatusLine", so
        // this row fails if either part stays English. The path is a parameter and stays the same
        // in both languages.
        QTest::newRow("German, port refused")
            << InGerman << "./plain"
            << GermanText("StatusLine", "Read failed: %1",
                          GermanText("Link", "Can't open device %1", QString("./plain")))
            << GermanText("Link", "Can't open device %1", QString("./plain")) + "."
            << "./plain ist eine reguläre Datei, kein serielles Gerät: Wählen Sie den Port des "
               "Trackers."
            << "Lesefehler: kein serieller Port";
    }
    void FailedReadSaysSoInTheLanguage() {
        QFETCH(QLocale, language);
        QFETCH(QString, port);
        QFETCH(QString, status);
        QFETCH(QString, box);
        QFETCH(QString, detail);
        QFETCH(QString, shown);
        const auto translations = SpeakLanguage(language);
        MakeWindow();
        // The port is typed into the combo box's own line edit, as a user would do with a port
        // that is not in the list. An empty string stands for no port given.
        TypeInto(Control<QComboBox>("ComboBox1")->lineEdit(), port);
        QVERIFY(Click("Button2"));
        QCOMPARE(StatusText(), status);
        QCOMPARE(Control<QStatusBar>("StatusBar1")->currentMessage(), shown);
        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Text, box);
        QCOMPARE(Boxes.Shown[0].Detail, detail);
    }

    void DumpThatCannotBeOpenedSaysSoInTheLanguage_data() {
        AddLanguages();
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("why"); // the detail's first line
        // The absolute path is worked out while the rows are made. QtTest calls the _data slot
        // after initTestCase(), so the current folder is already the test's own.
        QTest::newRow("C, empty") << QLocale::c() << "empty.qcf"
                                  << "empty.qcf is empty, not a dump file."
                                  << "Not opened: " + QDir::current().absoluteFilePath("empty.qcf");
        QTest::newRow("German, empty")
            << InGerman << "empty.qcf"
            << "empty.qcf ist leer, keine Dump-Datei."
            << "Nicht geöffnet: " + QDir::current().absoluteFilePath("empty.qcf");
        QTest::newRow("C, folder") << QLocale::c() << "data"
                                   << "File access denied."
                                   << "a directory, not a dump file";
        QTest::newRow("German, folder") << InGerman << "data"
                                        << "Zugriff auf die Datei verweigert."
                                        << "ein Verzeichnis, keine Dump-Datei";
    }
    void DumpThatCannotBeOpenedSaysSoInTheLanguage() {
        QFETCH(QLocale, language);
        QFETCH(QString, file);
        QFETCH(QString, box);
        QFETCH(QString, why);
        const auto translations = SpeakLanguage(language);
        MakeWindow();
        // Makes the folder the "data" rows try to open as a file. mkpath() also succeeds when the
        // folder is there already, so it does no harm in the other rows.
        QDir().mkpath(QStringLiteral("data"));
        Chooser.Answer = file;
        QTest::keyClick(Form.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Text, box);
        // Only the first line of the detail is compared; whatever follows it is left out of this
        // test.
        QCOMPARE(Boxes.Shown[0].Detail.split(u'\n').front(), why);
    }

    void NumberThatIsNoneSaysSoInTheLanguage_data() {
        AddLanguages();
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("detail");
        QTest::newRow("C") << QLocale::c() << "'9x' is not a valid integer value."
                           << "The value in “Beacon interval” is not a whole number. Correct it "
                              "and try Save again.";
        // Two contexts are needed: the sentence belongs to vormel::TForm1, the field's label to
        // TForm1. The label is translated first and then put into the sentence, so the box names
        // the field as the window does.
        QTest::newRow("German")
            << InGerman
            << GermanText("Config", "'%1' is not a valid integer value", QString("9x")) + "."
            << GermanText("vormel::TForm1",
                          "The value in “%1” is not a whole number. Correct it and try Save again.",
                          GermanText("TForm1", "Beacon interval"));
    }
    void NumberThatIsNoneSaysSoInTheLanguage() {
        QFETCH(QLocale, language);
        QFETCH(QString, box);
        QFETCH(QString, detail);
        const auto translations = SpeakLanguage(language);
        MakeWindow();
        // A good dump is opened first so that the fields hold valid values and 9x is the only one
        // that can be refused. The check that no box was shown makes sure the one counted later
        // comes from the save.
        Chooser.Answer = QStringLiteral("other.qcf");
        QTest::keyClick(Form.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(Boxes.Shown.isEmpty());
        TypeInto(Control<QLineEdit>("Edit6"), "9x");
        // The path to save to has to replace the one just opened, as the chooser would otherwise
        // answer with other.qcf again.
        Chooser.Answer = QStringLiteral("saved.qcf");
        QTest::keyClick(Form.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Text, box);
        QCOMPARE(Boxes.Shown[0].Detail, detail);
    }

    void HelpAndMarksSpeakTheLanguage_data() {
        AddLanguages();
        QTest::addColumn<QString>("name");
        // Only the beginning of the help is given, up to and including the line with the range, so
        // text after it can change without touching this test.
        QTest::addColumn<QString>("helpBegins");
        QTest::addColumn<QString>("mark");
        QTest::newRow("C") << QLocale::c() << "Beacon interval"
                           << "The time between two position frames while SmartBeaconing does "
                              "not set the pace.\n0 to 255 minutes.\n"
                           << "stored as 255: the tracker holds 0 to 255 minutes";
        QTest::newRow("German")
            << InGerman << GermanText("TForm1", "Beacon interval")
            << "Die Zeit zwischen zwei Positionsrahmen, solange SmartBeaconing nicht den Takt "
               "vorgibt.\n0 bis 255 Minuten.\n"
            << GermanText("StoredOtherwise", "stored as %1: %2", QString("255"),
                          GermanText("Settings", "the tracker holds 0 to 255 minutes"));
    }
    void HelpAndMarksSpeakTheLanguage() {
        QFETCH(QLocale, language);
        QFETCH(QString, name);
        QFETCH(QString, helpBegins);
        QFETCH(QString, mark);
        const auto translations = SpeakLanguage(language);
        MakeWindow();
        auto* box = Control<QLineEdit>("Edit6");
        // The message prints the whole help text, as a failed startsWith() alone would not show
        // where the two differ.
        QVERIFY2(box->whatsThis().startsWith(helpBegins), qPrintable(box->whatsThis()));
        // What a screen reader says of the box: its label and its help.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->text(QAccessible::Description), box->whatsThis());

        // No box shows a mark while the tracker would hold every value as shown; a value it
        // cannot hold: the mark in that box alone says what it would hold.
        QCOMPARE(ShownMarks(), QStringList());
        // 1000 lies above the range of 0 to 255, so the mark has to name 255, the value the
        // tracker would hold. Comparing the full list also proves that no other box is marked.
        TypeInto(box, "1000");
        QCOMPARE(ShownMarks(), QStringList{"Edit6: " + mark});
    }

    // The record of an unfinished write whose image was cut short since: the offer to write it
    // now, made after the hello, ends in a box that says so, and nothing is stored.
    void RecordedImageCutShortSaysSoInTheLanguage_data() {
        AddLanguages();
        QTest::addColumn<QString>("writeNow"); // the offer's button
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("box");
        QTest::newRow("C") << QLocale::c() << "Write the recorded image now"
                           << "Write failed: the recorded image holds 64 bytes, not the 128 of "
                              "its record"
                           << "the recorded image holds 64 bytes, not the 128 of its record.";
        // Made once because the status and the box both contain it: the status puts it after
        // "Write failed:", the box adds a full stop. 64 is the length the test cuts the file to,
        // 128 the length in the record.
        const QString cutShort =
            GermanText("RecordOffer", "the recorded image holds %1 bytes, not the %2 of its record",
                       QString("64"), QString("128"));
        QTest::newRow("German") << InGerman
                                << GermanText("RecordOffer", "Write the recorded image now")
                                << GermanText("StatusLine", "Write failed: %1", cutShort)
                                << cutShort + ".";
    }
    void RecordedImageCutShortSaysSoInTheLanguage() {
        QFETCH(QLocale, language);
        QFETCH(QString, writeNow);
        QFETCH(QString, status);
        QFETCH(QString, box);
        const auto translations = SpeakLanguage(language);
        TEmulatorProcess emulator({"--no-pacing", "--last-address", "31"});
        const TWriteJournal journal(WriteJournalFolder());
        const std::string port = JournalPort(emulator.DevicePath());
        // The record is made under the name JournalPort() gives the emulator's device, and before
        // the window exists, so the first command on that port finds it.
        const TWriteRecord record = journal.Begin(port, EncodeImage(SampleSettings()).Bytes());
        // Removes the record however the test ends, an early return from a failed check included.
        // Declared after the emulator, it runs before the emulator is destroyed, so the port name
        // it uses is still valid.
        const auto forget = qScopeGuard([&] { journal.End(port); });
        // Replaces the image file with 64 bytes while the record goes on saying 128. The length
        // alone gives the damage away.
        WriteFile(record.ImagePath, std::vector<std::uint8_t>(64, 0x40));
        MakeWindow();
        TypeInto(Control<QComboBox>("ComboBox1")->lineEdit(), emulator.DevicePath().c_str());
        Boxes.Answer = writeNow;

        // The spy must exist before the click, or a command that ends quickly would go unseen.
        QSignalSpy ended(Form.get(), &TForm1::CommandEnded);
        QTest::mouseClick(Control<QPushButton>("Button2"), Qt::LeftButton);
        // The signal may already have come during the click, and wait() returns true only for a
        // further one. So the count is looked at first, and only then up to 60 seconds are waited.
        QVERIFY(ended.count() == 1 || ended.wait(60000));

        QCOMPARE(Boxes.Asked.size(), 1);
        QCOMPARE(StatusText(), status);
        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Text, box);
        // The record must survive the refusal: the write it stands for is still unfinished, and
        // ending it would lose the offer at the next command.
        QVERIFY(journal.Find(port).has_value());
    }

    // A Write whose read-back gets no answer: the box says what was stored, in the link's
    // words for the failure.
    void FailedReadBackSaysSoInTheLanguage_data() {
        AddLanguages();
        QTest::addColumn<QString>("box");
        QTest::newRow("C") << QLocale::c()
                           << "stored 0 to 31, but the read-back failed: No reply from the "
                              "tracker at address 0.";
        // Two parts again: the link's own words for the missing reply go into the %2 of the
        // command's sentence. The 31 is the last address the emulator is started with.
        QTest::newRow("German")
            << InGerman
            << GermanText(
                   "TrackerCommands", "stored 0 to %1, but the read-back failed: %2", QString("31"),
                   GermanText("Link", "No reply from the tracker at address %1", QString("0"))) +
                   ".";
    }
    void FailedReadBackSaysSoInTheLanguage() {
        QFETCH(QLocale, language);
        QFETCH(QString, box);
        const auto translations = SpeakLanguage(language);
        // With this fault the emulator answers the hello and then nothing more. The stores still
        // count as sent, and the first request of the read-back, for address 0, is the one that
        // fails.
        TEmulatorProcess emulator(
            {"--no-pacing", "--last-address", "31", "--fault", "silent-after-hello"});
        // A write that was not confirmed can leave its record in the journal. Ending it here keeps
        // the next row from being met with an offer to write the recorded image.
        const auto forget = qScopeGuard(
            [&] { TWriteJournal(WriteJournalFolder()).End(JournalPort(emulator.DevicePath())); });
        MakeWindow();
        Form->SetPortName(QString::fromStdString(emulator.DevicePath()));
        Form->ShowFields(SampleSettings());
        QVERIFY(Click("Button1"));
        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Text, box);
    }

    // A Write stopped (a signal) in the read-back that follows its stores: the box says what
    // to do next.
    void StopDuringTheReadBackSaysSoInTheLanguage_data() {
        AddLanguages();
        QTest::addColumn<QString>("detail");
        QTest::newRow("C") << QLocale::c()
                           << "The read-back that checks the stores was stopped; the next Read "
                              "or Write offers to write the image again.";
        QTest::newRow("German") << InGerman
                                << GermanText("TrackerCommands",
                                              "The read-back that checks the stores was stopped; "
                                              "the next Read or Write offers to write the image "
                                              "again.");
    }
    void StopDuringTheReadBackSaysSoInTheLanguage() {
        QFETCH(QLocale, language);
        QFETCH(QString, detail);
        const auto translations = SpeakLanguage(language);
        // Declared before the emulator, so the folder outlives the process that writes its log
        // there.
        const TTempDir here;
        const std::filesystem::path log = here / "received.log";
        // Slow replies early in the read-back leave the stop seconds to arrive in, each well
        // within the time a reply is waited for.
        std::vector<std::string> options{"--no-pacing", "--last-address", "31", "--log",
                                         log.string()};
        // Addresses 2 to 11 give ten late replies, about six seconds at 600 ms each. Addresses 0
        // and 1 are answered promptly, which lets the log reach the length awaited below.
        for (int address = 2; address < 12; ++address)
            options.insert(options.end(),
                           {"--fault", "late-reply=" + std::to_string(address) + ":600"});
        TEmulatorProcess emulator(options);
        // The stop request is not part of the window and would outlast it, so it is cleared here
        // even when a check fails; a leftover request could stop the command of the next row. The
        // journal's record is ended as well.
        const auto forget = qScopeGuard([&] {
            ClearStopRequest();
            TWriteJournal(WriteJournalFolder()).End(JournalPort(emulator.DevicePath()));
        });
        InstallStopHandlers();
        // Starts the row without a stop request, so the write gets through its stores and only the
        // request made below can end it.
        ClearStopRequest();
        MakeWindow();
        Form->SetPortName(QString::fromStdString(emulator.DevicePath()));
        Form->ShowFields(SampleSettings());

        QSignalSpy ended(Form.get(), &TForm1::CommandEnded);
        QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton);
        // The last address 31 makes 32 addresses, so the sum is 1 + 96 + 4 = 101. The first 97
        // cover the hello and the stores, the last 4 the first two requests of the read-back. A
        // stop sent any sooner could fall among the stores and lead to a different box.
        const std::size_t readBackUnderWay = 1 + 3 * 32 + 2 * 2;
        // QTRY_VERIFY runs the event loop between its looks at the log, so the write goes on while
        // the test waits.
        QTRY_VERIFY_WITH_TIMEOUT(ReadEmulatorLog(log).size() >= readBackUnderWay, 60000);
        RequestStop(SIGTERM);
        // The command may have ended already, in which case wait() would time out, so the spy's
        // record is checked first.
        QVERIFY(!ended.isEmpty() || ended.wait(60000));

        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Detail, detail);
    }
};

// Supplies main() with a QApplication, which widgets need, and runs the class's tests. The moc
// file is included after it because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(TWindowLanguageTest)
#include "window_language_test.moc"
