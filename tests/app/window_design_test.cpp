// The window as designed: start values, places and sizes, font, focus cycle, port box,
// completion, hints, and the way ShowFields and GatherFields carry values in and out.

#include "app/Vormel_config.h"
#include "app/error_brief.h"
#include "app/message_boxes.h"
#include "app/read_back_error.h"
#include "app/status_line.h"
#include "config/config_fields.h"
#include "link/port_discovery.h"
#include "link/tracker_session.h"
#include "link/transfer_stopped.h"
#include "link/vacomm_error.h"
#include "store/file_error.h"
#include "tests/app/spoken_language.h"
#include "tests/app/window_fixture.h"
#include "tests/support/sample_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <memory>

// Runs the main window under Qt Test and compares its look, its answers to keys, clicks and input
// method events, and the values it takes in and gives out, with expectations written out here. Qt
// Test calls init and cleanup around each data row, so a row gets a new window and its own folders
// and inherits nothing from the row before. Tests look controls up by their object names, and
// those that need focus or a finished layout put the window on the screen first. The start texts
// and the focus order at the top are shared by the helpers and several tests, so a design change
// has to be carried into them as well as into the geometry rows. The two types registered first
// can then travel as columns of test data.
Q_DECLARE_METATYPE(vormel::TConfigFields)
Q_DECLARE_METATYPE(vormel::TBoxRequest)

using namespace vormel;
using vormel::test::SpeakLanguage;

namespace {

// The sixteen field controls and the text of each at start.
const QList<QPair<QString, QString>> StartTexts = {
    {"Edit1", ""}, {"Edit2", "WIDE1-1"}, {"ComboBox2", "3"}, {"Edit3", ""},  {"Edit4", ""},
    {"Edit5", ""}, {"Edit6", ""},        {"Edit12", ""},     {"Edit7", "0"}, {"Edit8", ""},
    {"Edit9", ""}, {"Edit10", ""},       {"Edit11", ""},     {"Edit15", ""},
};

// The order in which Tab walks the window, from the first name to the last and round to the first
// again. EnterWithTextSelected takes the name before a list's own as its starting point, so
// ComboBox1 is entered from Button1 and ComboBox2 from Button2. FocusedControl uses the same list
// as the set of names it recognises, so a control that joins the cycle must be added here or it
// will not be found.
const QStringList FocusCycle = {"Edit1",     "Edit2",     "Edit3",     "Edit4",     "Edit5",
                                "Edit6",     "Edit7",     "Button1",   "ComboBox1", "Button2",
                                "ComboBox2", "CheckBox1", "CheckBox2", "Edit15",    "Edit8",
                                "Edit9",     "Edit10",    "Edit11",    "Edit12"};

// How the user gets into a drop-down list with its whole text selected.
enum class EEntry { TabIn, ClickAndSelectAll };

// Reads an edit box or a drop-down list. Any other widget gives an empty string, which Geometry
// relies on for the progress bar and the status bar, whose rows expect no text.
QString TextOf(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* box = qobject_cast<QComboBox*>(control))
        return box->currentText();
    return {};
}

} // namespace

// QObject has to stay the first base, because moc requires it there. A slot ending in _data fills
// the rows for the slot of the same name without that ending, and the two must agree on column
// names and types, since QFETCH looks a column up by both.
class TWindowDesignTest : public QObject, protected vormel::test::TWindowFixture {
    Q_OBJECT

  private:
    // The designed control that has the focus (a drop-down list's edit part counts as the
    // list).
    QString FocusedControl() {
        // Starts at the focused widget itself and climbs through its parents until a name is in
        // FocusCycle, so focus on an inner, unnamed part is reported as the control around it. The
        // result is a name and not a pointer so that a failed comparison prints which control had
        // the focus. With no focused widget the loop does not run and the answer is "(none)".
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (FocusCycle.contains(w->objectName()))
                return w->objectName();
        return "(none)";
    }

    // Every field control's text and every check box's state, to compare before and after.
    QStringList Snapshot() {
        // The fourteen texts come first in the order of StartTexts, then the two check boxes as
        // "1" or "0". The port list is left out because it is no field and ShowFields must not
        // touch it.
        QStringList values;
        for (const auto& [name, text] : StartTexts)
            values << TextOf(Control<QWidget>(name));
        values << QString::number(Control<QCheckBox>("CheckBox1")->isChecked())
               << QString::number(Control<QCheckBox>("CheckBox2")->isChecked());
        return values;
    }

    // A click on a box's text (for a drop-down list left of its arrow) lands on the widget
    // under the pointer there.
    static void ClickInto(QWidget* control) {
        // The centre serves for plain controls. For a list the point lies 3 pixels inside the left
        // edge of its edit part at half height, so the click cannot open the list by its arrow.
        // The list must be editable, since lineEdit() is null otherwise.
        QPoint text = control->rect().center();
        if (auto* combo = qobject_cast<QComboBox*>(control))
            text = QPoint(combo->lineEdit()->geometry().left() + 3, combo->height() / 2);
        // QTest::mouseClick delivers the event to exactly the widget it is given and does not
        // search for a child at that point. The child is therefore looked up here, and the point
        // translated into its coordinates. A control with no child there is clicked itself.
        QWidget* under = control->childAt(text);
        if (!under)
            under = control;
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(control, text));
    }

    // Brings a list to the state a user is in just before typing over its text, by either of the
    // two routes, and then checks that the focus and the selection are really there. The
    // completion tests depend on this, because the first key must replace the old text and not be
    // added to it.
    void EnterWithTextSelected(QComboBox* combo, EEntry entry) {
        if (entry == EEntry::TabIn) {
            // Tab from the control before the box in the focus cycle; keyboard entry selects.
            const qsizetype place = FocusCycle.indexOf(combo->objectName());
            // Neither list stands first in the cycle, so place - 1 is a valid index. This focus
            // change is made by code only to reach the starting point; the Tab key that follows
            // makes the change under test, with the keyboard as its reason.
            Control<QWidget>(FocusCycle[place - 1])->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else {
            ClickInto(combo);
            // A click only places the cursor, so Ctrl+A is needed to select the text on this
            // route.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        }
        QCOMPARE(FocusedControl(), combo->objectName());
        QCOMPARE(combo->lineEdit()->selectedText(), combo->currentText());
    }

  private slots:
    void init() {
        // Folders of its own: a port or settings remembered in the user's would change what
        // the window starts with.
        QVERIFY(EnterOwnFolders());
        // The test object lives through the whole run, so boxes recorded by an earlier row would
        // still be listed. Several tests check that the list is empty.
        Boxes.Shown.clear();
        MakeWindow();
    }
    void cleanup() {
        // The window goes before its folders are left, so anything it might still write while
        // being destroyed lands in them and not in the user's.
        Form.reset();
        LeaveOwnFolders();
    }

    void WindowProperties() {
        // The comparison is exact, so the two blanks after the hyphen in the title count.
        QCOMPARE(Form->windowTitle(), QString("Vormel Config -  Halvrick"));
        QCOMPARE(Form->size(), QSize(251, 461));
        // Equal minimum and maximum sizes keep the user from resizing the window, which is what
        // lets Geometry expect fixed pixel places.
        QCOMPARE(Form->minimumSize(), QSize(251, 461));
        QCOMPARE(Form->maximumSize(), QSize(251, 461));
        QCOMPARE(Form->pos(), QPoint(342, 108));
        const Qt::WindowFlags flags = Form->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        QVERIFY(!Form->windowIcon().isNull());
        QCOMPARE(Form->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    }

    void IconIs32By32In16Colours() {
        // An image that cannot be loaded has the size 0 by 0 and fails the size check, so the loop
        // below never passes merely for want of pixels.
        const QImage icon(":/MAINICON");
        QCOMPARE(icon.size(), QSize(32, 32));
        // The set holds whole pixel values with their alpha, so one colour at two levels of
        // transparency counts twice, and a transparent background takes one of the sixteen places.
        QSet<QRgb> colours;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                colours.insert(icon.pixel(x, y));
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    }

    void StartValues() {
        for (const auto& [name, text] : StartTexts)
            QVERIFY2(TextOf(Control<QWidget>(name)) == text, qPrintable(name));
        QVERIFY(!Control<QCheckBox>("CheckBox1")->isChecked());
        QVERIFY(!Control<QCheckBox>("CheckBox2")->isChecked());
        // The port list is checked by itself because it is not among the fields in StartTexts.
        QCOMPARE(Control<QComboBox>("ComboBox1")->currentText(), QString("COM1"));
        QCOMPARE(Control<QProgressBar>("ProgressBar1")->value(), 0);
        QCOMPARE(Control<QProgressBar>("ProgressBar1")->minimum(), 0);
        QCOMPARE(Control<QProgressBar>("ProgressBar1")->maximum(), 100);
        QVERIFY(Control<QStatusBar>("StatusBar1")->currentMessage().isEmpty());
        QVERIFY(!Control<QStatusBar>("StatusBar1")->isSizeGripEnabled());

        const QStringList pathingRates = {"1", "2", "3", "4"};
        auto* rate = Control<QComboBox>("ComboBox2");
        QCOMPARE(rate->count(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(rate->itemText(i), pathingRates[i]);

        // The checks above hold for a window not yet shown. Focus needs one on the screen, and
        // showing it must neither move the focus away from the first box nor bring up a message
        // box.
        QVERIFY(ShowWindow());
        QCOMPARE(FocusedControl(), QString("Edit1"));
        QVERIFY(Boxes.Shown.isEmpty());
    }

    void GatherFieldsAtStart() {
        // Only the three members with a designed start text are set. The others keep their
        // defaults, so the comparison also requires that a newly made TConfigFields matches empty
        // boxes and cleared check boxes.
        TConfigFields expected;
        expected.Path = "WIDE1-1";
        expected.PathingRate = "3";
        expected.TxDelay = "0";
        QCOMPARE(Form->GatherFields(), expected);
        // Ties StartFields to the window as it really starts, since later tests take it as their
        // base and change single members.
        QCOMPARE(Form->GatherFields(), StartFields());
    }

    // The name in a row is both its tag and the object name by which Geometry finds the control.
    // Places are relative to the parent: Edit8 at 120,16 inside GroupBox1 at 16,216 lies at
    // 136,232 in the window. The lowest two rows close the window's height without a gap, as 425 +
    // 17 = 442 and 442 + 19 = 461.
    void Geometry_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("text");
        const struct {
            const char* Name;
            const char* Parent;
            QRect Rect;
            const char* Text;
        } rows[] = {
            {"Label1", "TForm1", {16, 24, 41, 13}, "Call Sign"},
            {"Edit1", "TForm1", {64, 16, 65, 21}, ""},
            {"Label2", "TForm1", {136, 24, 22, 13}, "Path"},
            {"Edit2", "TForm1", {168, 16, 57, 21}, "WIDE1-1"},
            {"Label24", "TForm1", {16, 48, 115, 13}, "Proportional pathing rate"},
            {"ComboBox2", "TForm1", {136, 40, 41, 21}, "3"},
            {"Label3", "TForm1", {16, 72, 64, 13}, "Symbol Table"},
            {"Edit3", "TForm1", {88, 64, 17, 21}, ""},
            {"Label4", "TForm1", {112, 72, 62, 13}, "Symbol Code"},
            {"Edit4", "TForm1", {176, 64, 17, 21}, ""},
            {"Label7", "TForm1", {16, 104, 21, 13}, "Text"},
            {"Edit5", "TForm1", {48, 96, 121, 21}, ""},
            {"Label5", "TForm1", {16, 128, 74, 13}, "Beacon interval"},
            {"Edit6", "TForm1", {96, 120, 25, 21}, ""},
            {"Label12", "TForm1", {120, 128, 16, 13}, "min"},
            {"Label11", "TForm1", {16, 152, 94, 13}, "Beacon text interval"},
            {"Edit12", "TForm1", {120, 144, 25, 21}, ""},
            {"Label9", "TForm1", {152, 152, 26, 13}, "frame"},
            {"CheckBox1", "TForm1", {160, 168, 73, 17}, "CSE/SPD"},
            {"Label6", "TForm1", {16, 192, 40, 13}, "Tx delay"},
            {"Edit7", "TForm1", {72, 184, 33, 21}, "0"},
            {"Label13", "TForm1", {112, 192, 13, 13}, "ms"},
            {"CheckBox2", "TForm1", {160, 192, 57, 17}, "altitude"},
            {"GroupBox1", "TForm1", {16, 216, 217, 129}, "Smart Beaconing"},
            {"Label14", "GroupBox1", {16, 24, 52, 13}, "Low speed"},
            {"Edit8", "GroupBox1", {120, 16, 41, 21}, ""},
            {"Label17", "GroupBox1", {168, 24, 25, 13}, "km/h"},
            {"Label15", "GroupBox1", {16, 48, 56, 13}, "High Speed"},
            {"Edit9", "GroupBox1", {120, 40, 41, 21}, ""},
            {"Label18", "GroupBox1", {168, 48, 25, 13}, "km/h"},
            {"Label8", "GroupBox1", {16, 72, 83, 13}, "Slow beacon rate"},
            {"Edit10", "GroupBox1", {120, 64, 41, 21}, ""},
            {"Label19", "GroupBox1", {168, 72, 16, 13}, "min"},
            {"Label10", "GroupBox1", {16, 96, 80, 13}, "Fast beacon rate"},
            {"Edit11", "GroupBox1", {120, 88, 41, 21}, ""},
            {"Label20", "GroupBox1", {168, 96, 5, 13}, "s"},
            {"Label25", "TForm1", {16, 360, 85, 13}, "GPS config. string"},
            {"Edit15", "TForm1", {112, 352, 121, 21}, ""},
            {"Button2", "TForm1", {16, 384, 75, 25}, "Read"},
            {"Button1", "TForm1", {96, 384, 75, 25}, "Write"},
            {"ComboBox1", "TForm1", {176, 384, 57, 21}, "COM1"},
            {"ProgressBar1", "TForm1", {0, 425, 251, 17}, ""},
            {"StatusBar1", "TForm1", {0, 442, 251, 19}, ""},
        };
        for (const auto& row : rows)
            QTest::newRow(row.Name) << row.Parent << row.Rect << row.Text;
    }
    void Geometry() {
        QFETCH(QString, parent);
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        // The row's tag is the control's name, so renaming a row makes the lookup fail, and
        // WindowControl ends the run for a name it does not find.
        auto* control = Control<QWidget>(QTest::currentDataTag());
        QCOMPARE(control->parentWidget()->objectName(), parent);
        if (qobject_cast<QLabel*>(control)) {
            // A label sizes itself to its caption from its designed left and top.
            QCOMPARE(control->pos(), rect.topLeft());
            QCOMPARE(control->height(), rect.height());
        } else {
            QCOMPARE(control->geometry(), rect);
        }
        // TextOf covers edit boxes and lists; the branches below replace its empty result for
        // captioned controls. Check boxes need no branch of their own, since they are
        // QAbstractButtons like the push buttons.
        QString shown = TextOf(control);
        if (auto* label = qobject_cast<QLabel*>(control))
            shown = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            shown = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            shown = group->title();
        QCOMPARE(shown, text);
    }

    void EveryControlIsDesigned() {
        // 43 widgets and the serial port object make the 44 components.
        QCOMPARE(Form->findChildren<QLabel*>().size(), 21);
        // findChildren searches at every depth, so controls inside the group box are counted too.
        // The counts add up to the 43 widgets as 21 + 2 + 2 + 1 + 1 + 1 + 2 = 30, plus the
        // thirteen edit boxes that are not part of a list.
        QCOMPARE(Form->findChildren<QPushButton*>().size(), 2);
        QCOMPARE(Form->findChildren<QCheckBox*>().size(), 2);
        QCOMPARE(Form->findChildren<QGroupBox*>().size(), 1);
        QCOMPARE(Form->findChildren<QProgressBar*>().size(), 1);
        QCOMPARE(Form->findChildren<QStatusBar*>().size(), 1);
        QCOMPARE(Form->findChildren<QComboBox*>().size(), 2);
        // Thirteen edit boxes and the edit parts of the two drop-down lists.
        QCOMPARE(Form->findChildren<QLineEdit*>().size(), 15);
    }

    void FontAndLabelsFit_data() {
        QTest::addColumn<QLocale>("language");
        QTest::addColumn<QString>("readCaption");
        QTest::newRow("C") << QLocale::c() << "Read";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "Read";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "Lesen";
    }

    void FontAndLabelsFit() {
        // Every control but the status bar uses Liberation Sans at 11 pixels, and each
        // label's text fits its place without running into another control, in every language
        // the window speaks.
        QFETCH(QLocale, language);
        // The expected caption of Button2 shows that the language took effect. Without that check
        // a German row could pass by measuring English captions.
        QFETCH(QString, readCaption);
        const auto translations = SpeakLanguage(language);
        // The window made by init was built before the language was set, so it is replaced by one
        // built under it.
        MakeWindow();
        QCOMPARE(Control<QPushButton>("Button2")->text(), readCaption);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        const auto controls = Form->findChildren<QWidget*>();
        for (QWidget* control : controls) {
            // Composite widgets hold helper widgets that Qt creates itself, without a name or with
            // one beginning with "qt_". They are not part of the design and need not follow its
            // font.
            if (control->objectName().isEmpty() || control->objectName().startsWith("qt_"))
                continue;
            if (control->objectName() == "StatusBar1") {
                // The status bar is exempt from the designed font, and this makes sure the
                // exemption is real: a bar that took over the window's font would fail.
                QVERIFY(control->font() != Form->font());
                continue;
            }
            // QFontInfo describes the font that was actually matched, while QFont only repeats
            // what was asked for. A machine without Liberation Sans therefore fails here and does
            // not go on to measure a substitute.
            const QFontInfo info(control->font());
            QVERIFY2(info.family() == "Liberation Sans", qPrintable(control->objectName()));
            QVERIFY2(info.pixelSize() == 11, qPrintable(control->objectName()));
        }
        for (QLabel* label : Form->findChildren<QLabel*>()) {
            const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(textWidth <= label->width(), qPrintable(label->objectName()));
            QVERIFY(label->fontMetrics().height() <= label->height());
            // No control to the right of a label, on its line, begins before the text ends.
            const QRect text(label->pos(), QSize(textWidth, label->height()));
            for (QWidget* sibling :
                 label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QRect place = sibling->geometry();
                // Only siblings that begin further right and share at least one pixel row with the
                // label can be run into. For Label1 at left 16, Edit1 at left 64 is such a one.
                // QRect's right edge is left + width - 1, so a text of 48 pixels ends at 63 and
                // passes, and one of 49 fails.
                if (sibling == label || place.left() <= text.left() ||
                    place.bottom() < text.top() || place.top() > text.bottom())
                    continue;
                QVERIFY2(text.right() < place.left(),
                         qPrintable(label->objectName() + " runs into " + sibling->objectName()));
            }
        }
        // The check boxes show their whole caption beside the box.
        for (const char* name : {"CheckBox1", "CheckBox2"}) {
            auto* box = Control<QCheckBox>(name);
            // The style is asked for the area left for the caption, so the size of the box and its
            // spacing are taken from the style in use and not assumed. initFrom supplies the
            // widget's rectangle and state, without which that area would be meaningless.
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect caption =
                box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <= caption.width(), name);
        }
        // The buttons show their whole caption inside their frame, and the group box its title.
        for (QPushButton* button : Form->findChildren<QPushButton*>()) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect caption =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // The ampersand marks the shortcut letter and is not drawn, so it is taken out before
            // measuring. Counting it would make the caption seem wider than it appears.
            QVERIFY2(button->fontMetrics().horizontalAdvance(
                         QString(button->text()).remove(u'&')) <= caption.width(),
                     qPrintable(button->objectName()));
        }
        for (QGroupBox* group : Form->findChildren<QGroupBox*>())
            QVERIFY2(group->fontMetrics().horizontalAdvance(group->title()) < group->width(),
                     qPrintable(group->objectName()));
    }

    void StatusTextsFit_data() {
        QTest::addColumn<QLocale>("language");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    }
    void StatusTextsFit() {
        // Every line the status bar shows after a command or a file operation fits the
        // designed window whole, in every language the window speaks, at the bar's font; the
        // longest arguments each line takes (address 127, every setting stored otherwise).
        QFETCH(QLocale, language);
        const auto translations = SpeakLanguage(language);
        MakeWindow();
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        const auto* bar = Control<QStatusBar>("StatusBar1");
        // A fixed time keeps the widths the same from run to run and lets the last checks look for
        // "20:48" in the shortened lines.
        const QTime at(20, 48);
        QList<TStatusLine> lines;
        for (const ECommandKind kind : {ECommandKind::Read, ECommandKind::Write}) {
            // This one outcome is changed step by step and earlier changes stay. After the loop
            // Fast is true, and the lines with settings stored otherwise still carry the backup
            // error, so they are measured in combination. Moving a step changes which combinations
            // are covered.
            TCommandOutcome done = EndedOutcome(ECommandEnd::Done);
            done.Bytes = 128;
            done.DumpPath = "/home/op/config.qcf";
            for (const bool fast : {false, true}) {
                done.Fast = fast;
                lines << CommandStatusLine(kind, "/dev/ttyUSB0", done, at);
            }
            done.BackupError = "/home/op/b: No space left on device";
            lines << CommandStatusLine(kind, "/dev/ttyUSB0", done, at);
            // One, two and fourteen entries cover a single setting, the smallest plural and the
            // longest case, as the wording may differ between one and several.
            for (const qsizetype count : {1, 2, 14}) {
                done.StoredOtherwise = QStringList(count, "Beacon interval stored as 255");
                lines << CommandStatusLine(kind, "/dev/ttyUSB0", done, at);
            }
            lines << CommandStatusLine(kind, "/dev/ttyUSB0", EndedOutcome(ECommandEnd::NoTracker),
                                       at);
            // The errors with a brief form, each with the command it can end.
            const std::vector<std::size_t> one{127}, all(128, 0);
            // The braces above make a list holding the single address 127, while the parentheses
            // make 128 entries of zero. Swapping the two forms would change how many addresses the
            // brief reports. The briefs gathered here can end either command.
            QStringList briefs = {ErrorBrief(EStrayBytesError("stray")),
                                  ErrorBrief(ETransferStopped()),
                                  QCoreApplication::translate("vormel::TForm1", "No port given")};
            // A port that cannot be opened, for each reason that has a brief form.
            for (const EPortOpenFailure why :
                 {EPortOpenFailure::NoSuchPort, EPortOpenFailure::NotSerial,
                  EPortOpenFailure::AccessDenied, EPortOpenFailure::InUse})
                briefs << ErrorBrief(EPortOpenError("can't open", {}, why));
            // From here on the errors belong to one command only: a missing reply or an
            // unconfirmed read to Read, a failed or differing read-back to Write.
            if (kind == ECommandKind::Read)
                briefs << ErrorBrief(ENoReplyError("no reply", 127))
                       << ErrorBrief(EUnconfirmedReadError(one))
                       << ErrorBrief(EUnconfirmedReadError(all));
            else
                briefs << ErrorBrief(EReadBackError("stored 0 to 127, but the read-back failed"))
                       << QCoreApplication::translate("TrackerCommands", "1 address differs")
                       << QCoreApplication::translate("TrackerCommands", "%1 addresses differ")
                              .arg(128);
            for (const QString& brief : briefs) {
                // An empty brief is a failure of its own, since a line without it could pass the
                // width check while the text to be measured is absent.
                QVERIFY(!brief.isEmpty());
                lines << CommandStatusLine(kind, "/dev/ttyUSB0", FailedOutcome("x", {}, brief), at);
            }
            lines << BusyStatusLine(kind);
        }
        // A value that is no whole number, named by the label of its box (a Write's and a
        // Save's line alike): every label the window shows.
        for (const QLabel* label : Form->findChildren<QLabel*>(QRegularExpression("^Label")))
            lines << TStatusLine{"x", {}, NotANumberBrief(label->text())};
        // The file and device names are deliberately long, as real ones can be. The two progress
        // words have no building function here and are looked up in their translation context, so
        // their source text must match the one used there, down to the single ellipsis character.
        lines << OpenedStatusLine("/home/op/N0CALL-15.qcf", at)
              << SavedStatusLine("/home/op/N0CALL-15.qcf", 128, at) << WriteCancelledStatusLine()
              << RecordDiscardedStatusLine("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1-if00")
              << TStatusLine{QCoreApplication::translate("TrackerCommands", "Confirming…"), {}}
              << TStatusLine{QCoreApplication::translate("TrackerCommands", "Verifying…"), {}}
              << BackupOpenedStatusLine(
                     "/home/op/.local/share/vormel-config/backups/"
                     "20261222T105307Z-N0CALL-15@usb-FTDI_FT232R_USB_UART_A1-if00.qcf",
                     at);
        // A dump that cannot be opened or saved, for each kind of file error with a brief form.
        for (const EFileAction action : {EFileAction::Open, EFileAction::Save})
            for (const int code : {ENOENT, ENOTDIR, EMFILE, EACCES, EISDIR, ENOSPC, EFBIG, 0}) {
                // Both actions are paired with eight codes, which gives sixteen lines. Code 0
                // stands for a failure without a system reason and must still yield a brief.
                const QString brief = ErrorBrief(EFileError(FileErrorMessage(code), code));
                QVERIFY2(!brief.isEmpty(), qPrintable(QString::number(code)));
                lines << FileFailedStatusLine(action, "x", brief);
            }
        // This error brings its own wording along with the code, where the ones above take their
        // message from the code.
        lines << FileFailedStatusLine(EFileAction::Open, "x",
                                      ErrorBrief(EFileError("is empty, not a dump file", EINVAL)));
        // Taken after the window is on the screen, when the bar has its laid-out width. The same
        // value serves as the limit for the whole lines and as the room for the shortened ones.
        const int room = StatusRoom(*bar);
        QStringList tooWide;
        // Lines that are too wide are collected and reported together with their widths, so one
        // run shows each text that needs shortening and by how much.
        for (const TStatusLine& line : lines) {
            const int width = bar->fontMetrics().horizontalAdvance(line.Shown());
            if (width > room)
                tooWide << QString("%1 px: %2").arg(width).arg(line.Shown());
        }
        QVERIFY2(tooWide.isEmpty(),
                 qPrintable(QString("room %1 px\n").arg(room) + tooWide.join('\n')));
        // A file name too long for the bar is shortened in its middle: its start and its
        // extension stay, and so does the time before it.
        const QString longName = "DL1ABC-9-club-meeting-settings-before-the-winter-trip.qcf";
        for (const TStatusLine& line : {OpenedStatusLine("/home/op/" + longName, at),
                                        SavedStatusLine("/home/op/" + longName, 128, at)}) {
            const QString shown = FittedBrief(line, bar->fontMetrics(), room);
            QVERIFY2(bar->fontMetrics().horizontalAdvance(shown) <= room, qPrintable(shown));
            // Requiring the ellipsis also proves that the example name was too long in this
            // language. If it fitted whole, the shortening would go untested.
            QVERIFY2(shown.contains("20:48") && shown.contains("DL1ABC") &&
                         shown.endsWith(".qcf") && shown.contains(u'…'),
                     qPrintable(shown));
        }
    }

    void StandardButtonsSpeakTheUsersLanguage() {
        // Qt's own texts, such as the standard buttons of the boxes and dialogs, follow the
        // language too.
        const auto translations = SpeakLanguage(QLocale(QLocale::German, QLocale::Germany));
        // The box is never shown; its buttons have their captions as soon as it is made. It has to
        // be created after the language is set, since the captions are looked up at that moment.
        QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString("Abbrechen"));
    }

    void FocusCycleForwardsAndBackwards() {
        QVERIFY(ShowWindow());
        QCOMPARE(FocusedControl(), FocusCycle.front());
        // Counting to the size of the list and taking the remainder checks the way round as well:
        // the nineteenth Tab leads from Edit12 back to index 0, Edit1.
        for (int i = 1; i <= FocusCycle.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(FocusedControl(), FocusCycle[i % FocusCycle.size()]);
        }
        // The walk back starts on Edit1, so the first step must wrap to index 18, Edit12, and the
        // last one ends on Edit1 again. The Tab after the loop relies on that to arrive in Edit2.
        for (int i = FocusCycle.size() - 1; i >= 0; --i) {
            // Shift+Tab reaches a widget as the key Backtab with Shift held, so it is sent in that
            // form.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(FocusedControl(), FocusCycle[i]);
        }
        // Entering a box with the keyboard selects its whole text.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusedControl(), QString("Edit2"));
        QCOMPARE(Control<QLineEdit>("Edit2")->selectedText(), QString("WIDE1-1"));
    }

    void EnterAndEscapeStartNoCommand() {
        QVERIFY(ShowWindow());
        // The spy is set up before the first key. It catches a command that starts and ends while
        // the loop runs, and IsBusy catches one still running afterwards; neither check alone
        // covers both.
        QSignalSpy ended(Form.get(), &TForm1::CommandEnded);
        for (const char* name : {"Edit1", "Edit7", "Edit15", "ComboBox1", "ComboBox2"}) {
            ClickInto(Control<QWidget>(name));
            QCOMPARE(FocusedControl(), QString(name));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        QVERIFY(!Form->IsBusy());
        // A default button, or in a dialog an auto-default one, is pressed by Enter from another
        // control. Both properties have to be off for both buttons, or Enter in an edit box could
        // start a Read or a Write.
        QVERIFY(!Control<QPushButton>("Button1")->isDefault());
        QVERIFY(!Control<QPushButton>("Button2")->isDefault());
        QVERIFY(!Control<QPushButton>("Button1")->autoDefault());
        QVERIFY(!Control<QPushButton>("Button2")->autoDefault());
        QCOMPARE(ended.count(), 0);
        QVERIFY(Boxes.Shown.isEmpty());
    }

    void PortBoxItems() {
        auto* port = Control<QComboBox>("ComboBox1");
        QVERIFY(port->isEditable());
        QCOMPARE(port->maxVisibleItems(), 8);
        QCOMPARE(port->insertPolicy(), QComboBox::NoInsert);
        QStringList system;
        // Each by its stable /dev/serial/by-id name where it has one.
        for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
            // An empty result means that the port has no stable name, and its system location is
            // then expected in the list.
            const std::string stable = StablePortName(info.systemLocation().toStdString());
            system << (stable.empty() ? info.systemLocation() : QString::fromStdString(stable));
        }
        // The designed items from the start, the system's once the window is on the screen.
        QCOMPARE(port->count(), 9);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        // The system's ports may arrive only after the window is exposed, so the count is polled
        // until it fits or the time runs out. With two ports present it must grow from 9 to 11.
        QTRY_COMPARE(port->count(), 9 + int(system.size()));
        QStringList items;
        for (int i = 0; i < port->count(); ++i)
            items << port->itemText(i);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(items[i], QString("COM%1").arg(i + 1));
        // The comparison goes both ways, so neither a strange entry nor a missing port passes, and
        // the size of the set below rules out duplicates. The order of the system's ports is left
        // open.
        for (int i = 9; i < items.size(); ++i)
            QVERIFY2(system.contains(items[i]), qPrintable(items[i]));
        for (const QString& location : system)
            QVERIFY2(items.contains(location), qPrintable(location));
        QCOMPARE(QSet<QString>(items.begin(), items.end()).size(), items.size());
    }

    // Typed letters keep their case and the rest comes from the first item that matches regardless
    // of case, left selected so that the next key replaces it. In the row "c\bo", the c gives cOM1
    // with OM1 selected, Backspace removes only that selection and leaves c, and the o then gives
    // coM1 with M1 selected. In COM12 the 2 matches no item, so the text stays as typed.
    void Completion_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("entry");
        // "\b" is Backspace, "\x7f" Delete.
        const struct {
            const char* Name;
            const char* Box;
            const char* Typed;
            const char* Text;
            const char* Selected;
        } rows[] = {
            {"capital C", "ComboBox1", "C", "COM1", "OM1"},
            {"small c keeps its case", "ComboBox1", "c", "cOM1", "OM1"},
            {"two small letters", "ComboBox1", "co", "coM1", "M1"},
            {"mixed case", "ComboBox1", "cO", "cOM1", "M1"},
            {"first of several", "ComboBox1", "com", "com1", "1"},
            {"a whole item", "ComboBox1", "COM1", "COM1", ""},
            {"past every item", "ComboBox1", "COM12", "COM12", ""},
            {"begins no item", "ComboBox1", "/dev/nothing", "/dev/nothing", ""},
            {"backspace completes nothing", "ComboBox1", "c\b", "c", ""},
            {"backspace after three letters", "ComboBox1", "COM\b", "COM", ""},
            {"delete completes nothing", "ComboBox1", "c\x7f", "c", ""},
            {"typing on after a deletion", "ComboBox1", "c\bo", "coM1", "M1"},
            {"pathing rate 7 stays", "ComboBox2", "7", "7", ""},
            {"pathing rate item", "ComboBox2", "2", "2", ""},
            {"pathing rate past every item", "ComboBox2", "21", "21", ""},
        };
        // Each of the fifteen rows runs once for each way into the box, thirty in all. The entry
        // travels as an int, so the enum needs no registration as a meta type, and Completion
        // turns it back.
        for (const auto& row : rows)
            for (const auto& [entry, how] :
                 {std::pair{EEntry::TabIn, "tab"}, std::pair{EEntry::ClickAndSelectAll, "click"}})
                QTest::addRow("%s, %s", row.Name, how)
                    << row.Box << row.Typed << row.Text << row.Selected << int(entry);
    }
    void Completion() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(int, entry);
        QVERIFY(ShowWindow());
        auto* combo = Control<QComboBox>(box);
        // Remembered so that the end of the test can show that neither typing nor Enter added an
        // item.
        const int items = combo->count();
        EnterWithTextSelected(combo, EEntry(entry));
        // The keys go one at a time to whatever has the focus, so completion runs after each one,
        // as it does for a user. Setting the whole text at once would skip the steps in between.
        for (const QChar c : typed) {
            if (c == u'\b')
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            else if (c == u'\x7f')
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
            else
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        }
        QCOMPARE(combo->currentText(), text);
        QCOMPARE(combo->lineEdit()->selectedText(), selected);
        // Leaving the box, or Enter in it, keeps the text as typed and adds no item.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!combo->hasFocus());
        QCOMPARE(combo->currentText(), text);
        QCOMPARE(combo->count(), items);
    }

    // The rows differ from typed keys in that several letters can arrive in one step: "co" is
    // committed whole and must be completed once, to coM1. The ü cannot begin an item and has to
    // stay alone.
    void CompletionThroughAnInputMethod_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::newRow("capital C") << "ComboBox1"
                                   << "C"
                                   << "COM1"
                                   << "OM1";
        QTest::newRow("small c") << "ComboBox1"
                                 << "c"
                                 << "cOM1"
                                 << "OM1";
        QTest::newRow("several letters at once") << "ComboBox1"
                                                 << "co"
                                                 << "coM1"
                                                 << "M1";
        QTest::newRow("begins no item") << "ComboBox1"
                                        << "ü"
                                        << "ü"
                                        << "";
        QTest::newRow("pathing rate") << "ComboBox2"
                                      << "9"
                                      << "9"
                                      << "";
    }
    void CompletionThroughAnInputMethod() {
        // An input method (compose key, on-screen keyboard) commits text to the focused
        // widget, with a pre-edit first that completes nothing.
        QFETCH(QString, box);
        QFETCH(QString, committed);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QVERIFY(ShowWindow());
        auto* combo = Control<QComboBox>(box);
        EnterWithTextSelected(combo, EEntry::TabIn);
        // Carries the text as a pre-edit only, which is displayed but not yet part of the box's
        // content. sendEvent delivers at once and does not take ownership, so events on the stack
        // are fine here.
        QInputMethodEvent preedit(committed, {});
        QApplication::sendEvent(QApplication::focusWidget(), &preedit);
        // An event without pre-edit text ends the composition, and its commit string is what
        // enters the box, in place of the text that was selected. If the pre-edit had been
        // completed or kept, the text would not match the row.
        QInputMethodEvent commit;
        commit.setCommitString(committed);
        QApplication::sendEvent(QApplication::focusWidget(), &commit);
        QCOMPARE(combo->currentText(), text);
        QCOMPARE(combo->lineEdit()->selectedText(), selected);
    }

    void Hints() {
        auto* path = Control<QLineEdit>("Edit2");
        auto* gps = Control<QLineEdit>("Edit15");
        QCOMPARE(path->toolTip(), QString("First digipeater fields only i.e. WIDE1-1"));
        // Backslashes as typed: the hint holds no line break.
        QCOMPARE(gps->toolTip(), QString("Sony: @NC10000100\\r\\n  SIRF: $PSRF103,04,00,00,01*20"
                                         "\\r\\n $PSRF103,05,00,01,01*20\\r\\n"));
        QVERIFY(!gps->toolTip().contains('\n'));
        // Qt counts this duration in milliseconds, so the hints stay for two and a half seconds.
        QCOMPARE(path->toolTipDuration(), 2500);
        QCOMPARE(gps->toolTipDuration(), 2500);
        for (QWidget* control : Form->findChildren<QWidget*>())
            if (control != path && control != gps)
                QVERIFY2(control->toolTip().isEmpty(), qPrintable(control->objectName()));
        QVERIFY(Form->toolTip().isEmpty());
    }

    void ShowThenGatherKeepsControls_data() {
        QTest::addColumn<TConfigFields>("fields");
        QTest::newRow("start values") << StartFields();
        TConfigFields full = test::SampleSettings();
        // The text holds single bytes above 0x7F, among them 0x80 and 0x81, which must come back
        // as the same bytes after passing through the Unicode text of an edit box. Rate 200 is not
        // among the list's four items and must survive as free text.
        full.BeaconText = "Caf\xE9 \x80 5\xB0 \x81 end";
        full.PathingRate = "200";
        full.CseSpd = false;
        full.Altitude = true;
        QTest::newRow("every member, 8-bit text, rate off the list") << full;
        TConfigFields blanks = full;
        // Blanks around a value are part of it: neither ShowFields nor GatherFields may trim them
        // or change the case. The check boxes are the reverse of the row before, so each is
        // carried both set and cleared.
        blanks.CallSign = " lower case ";
        blanks.TxDelay = " 0 ";
        blanks.CseSpd = true;
        blanks.Altitude = false;
        QTest::newRow("blanks and case kept") << blanks;
    }
    void ShowThenGatherKeepsControls() {
        QFETCH(TConfigFields, fields);
        Form->ShowFields(fields);
        // The first comparison follows the values through the controls and back; the one after it
        // shows that putting the gathered values in again leaves the controls as they were.
        // Together they catch a change in either direction.
        QCOMPARE(Form->GatherFields(), fields);
        const QStringList shown = Snapshot();
        Form->ShowFields(Form->GatherFields());
        QCOMPARE(Snapshot(), shown);
        // Showing a rate that is not in the list, such as 200, must not add it as a fifth item.
        QCOMPARE(Control<QComboBox>("ComboBox2")->count(), 4);
    }

    void ShowFieldsEndsTextAtCodeZero() {
        TConfigFields fields = StartFields();
        // The lengths are given because a std::string made from a bare literal would end at the
        // zero itself and never hold the bytes behind it. Of the five bytes here AB is shown; a
        // zero in first place leaves the box empty; and E9 before a zero appears as é.
        fields.BeaconText = std::string("AB\0CD", 5);
        fields.SymbolTable = std::string("\0X", 2);
        fields.GpsConfig = std::string("\xE9\0\xE9", 3);
        Form->ShowFields(fields);
        QCOMPARE(Control<QLineEdit>("Edit5")->text(), QString("AB"));
        QCOMPARE(Control<QLineEdit>("Edit3")->text(), QString(""));
        QCOMPARE(Control<QLineEdit>("Edit15")->text(), QString("é"));
    }

    void ShowFieldsTouchesOnlyTheFields() {
        QVERIFY(ShowWindow());
        auto* port = Control<QComboBox>("ComboBox1");
        // Port, progress and focus are given values that differ from the start, so a ShowFields
        // that reset any of them would be noticed. The call sign and the check box are changed as
        // well, to prove that the call did something.
        port->setEditText("/dev/ttyUSB7");
        Control<QProgressBar>("ProgressBar1")->setValue(40);
        Control<QLineEdit>("Edit9")->setFocus();
        TConfigFields fields = StartFields();
        fields.CallSign = "N0CALL";
        fields.CseSpd = true;
        Form->ShowFields(fields);
        QCOMPARE(Control<QLineEdit>("Edit1")->text(), QString("N0CALL"));
        QVERIFY(Control<QCheckBox>("CheckBox1")->isChecked());
        QCOMPARE(port->currentText(), QString("/dev/ttyUSB7"));
        QCOMPARE(Control<QProgressBar>("ProgressBar1")->value(), 40);
        QCOMPARE(FocusedControl(), QString("Edit9"));
    }

    void StandardBoxes_data() {
        QTest::addColumn<TBoxRequest>("request");
        QTest::addColumn<int>("icon");
        QTest::newRow("message") << MessageBoxRequest("Trackcfg", NoTrackerMessage)
                                 << int(QMessageBox::NoIcon);
        // The markup in these rows would vanish or change the look if the box took it for rich
        // text, so it shows that texts from outside, such as a port name, appear as they are.
        QTest::newRow("error, markup shown as typed")
            << ErrorBoxRequest("Trackcfg", "'<b>1</b>' is not a valid integer value")
            << int(QMessageBox::Critical);
        QTest::newRow("error with its reason below")
            << ErrorBoxRequest("Trackcfg", "Can't open device <i>/dev/ttyUSB0</i>",
                               "Permission denied <b>now</b>: join the dialout group")
            << int(QMessageBox::Critical);
    }
    void StandardBoxes() {
        // The real boxes show what the window asks for: modal, titled, one "OK" button.
        QFETCH(TBoxRequest, request);
        QFETCH(int, icon);
        // Seen, Modal, Icon and Format start with values that the checks reject: -1 is no message
        // box icon and AutoText is not the plain text expected. A box that never appeared
        // therefore cannot pass.
        struct {
            bool Seen = false;
            bool Modal = false;
            QString Title, Text;
            int Icon = -1;
            Qt::TextFormat Format = Qt::AutoText;
            QMessageBox::StandardButtons Buttons;
            QString Detail;
            Qt::TextFormat DetailFormat = Qt::PlainText;
        } shown;
        // Show does not return until the box is closed, so the box has to be examined from inside
        // its own event loop. The timer, started beforehand, looks every 10 milliseconds. It is
        // declared after the struct it fills and so is destroyed before it.
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            // Until the box is up, and again once it has closed, there is no active modal message
            // box and the tick does nothing.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // This is the object name Qt itself gives to the label with the additional text. A box
            // without such text may have no such label, and then counts as plain.
            const auto* detail = box->findChild<QLabel*>("qt_msgbox_informativelabel");
            // Everything is copied before accept, because the box may no longer exist once Show
            // has returned.
            shown = {true,
                     box->isModal(),
                     box->windowTitle(),
                     box->text(),
                     box->icon(),
                     box->textFormat(),
                     box->standardButtons(),
                     box->informativeText(),
                     detail ? detail->textFormat() : Qt::PlainText};
            box->accept();
        });
        poll.start();
        TQtMessageBoxes().Show(request);
        QVERIFY(shown.Seen);
        QVERIFY(shown.Modal);
        QCOMPARE(shown.Title, request.Title);
        QCOMPARE(shown.Text, request.Text);
        QCOMPARE(shown.Icon, icon);
        QCOMPARE(shown.Format, Qt::PlainText);
        QCOMPARE(shown.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(shown.Detail, request.Detail);
        QCOMPARE(shown.DetailFormat, Qt::PlainText);
    }

    void PortNamePreset() {
        // A preset name goes into the edit part of the list. It must not replace the first item,
        // which stays COM1.
        Form->SetPortName("/dev/ttyUSB0");
        QCOMPARE(Control<QComboBox>("ComboBox1")->currentText(), QString("/dev/ttyUSB0"));
        QCOMPARE(Control<QComboBox>("ComboBox1")->itemText(0), QString("COM1"));
    }
};

// The test needs widgets, and this macro then creates a QApplication and runs the slots. Since the
// class with Q_OBJECT is defined in a .cpp file, the code moc generates for it has to be included
// after it, or the program would not link.
QTEST_MAIN(TWindowDesignTest)
#include "window_design_test.moc"
