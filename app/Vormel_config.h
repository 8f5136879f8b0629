#pragma once
// The tool's one window: the fields of the tracker's configuration, the port box, the
// "Read" and "Write" buttons and the progress bar. The design (places, sizes, texts, focus
// order) is Vormel_config.ui; this class holds the behaviour.

#include "app/command_thread.h"
#include "app/field_boxes.h"
#include "app/message_boxes.h"
#include "app/status_line.h"
#include "app/window_call.h"
#include "config/config_fields.h"
#include "config/config_image.h"
#include "link/port_discovery.h"
#include "link/vacomm_messages.h" // NoTrackerMessage, shown when no tracker answers

#include <QPointer>
#include <QWidget>

class QAction;
class QMenu;

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class TForm1;
}

namespace vormel {

class IFileChooser;
class TEditedFields;
class TStoredOtherwiseMarks;
struct TCommandPace;
class TPreviewActions;
struct TSessionHooks;
class TTrackerLink;
struct TTrackerIdentity;
struct TWriteRecord;

// What the window uses besides its boxes; every member may stay empty for the real thing.
struct TWindowServices {
    IFileChooser* Files = nullptr;         // the file dialogs; must outlive the window
    TCommandThread::TPortFactory MakePort; // the serial port the commands use
    std::function<std::vector<TPortEntry>()> PortSource; // the system's ports for the port box
};

// How one of the window's exchanges begins.
struct TExchangeStart {
    // The user has switched the tracker off and on since (the link then sends nothing to
    // complete a store request an earlier write cut off).
    bool TrackerRestarted = false;
    // A record of an unfinished write to the port is offered once the hello has shown the
    // tracker (OfferRecordAtHello); not at the Write of the recorded image itself.
    bool OfferRecord = true;
};

class TForm1 : public QWidget {
    Q_OBJECT

  public:
    // `boxes` shows the two standard boxes and must outlive the window.
    explicit TForm1(IMessageBoxes& boxes, QWidget* parent = nullptr, TWindowServices services = {});
    ~TForm1() override;

    // Puts every member into its control; a text ends at its first code 0.
    void ShowFields(const TConfigFields& fields);
    // The text of each field control as it stands and the state of the two check boxes.
    TConfigFields GatherFields() const;

    // The text of the port box, e.g. a port given on the command line.
    void SetPortName(const QString& name);

    // True while a command runs: the fields, the port box and the buttons take no input.
    bool IsBusy() const { return Busy_; }

    // Puts a dump's values into the fields; the tracker is not touched. Fields edited and
    // not yet written or saved are replaced only when the user says so. Shows an error box
    // and returns false when the file cannot be read as a dump. A backup's status line names
    // the tracker it is of.
    enum class EOpened { Dump, Backup };
    bool OpenDump(const QString& path, EOpened opened = EOpened::Dump);
    // Encodes the fields and saves all 128 bytes as a dump; a conversion error is shown as
    // a Write's. Returns whether the file was written.
    bool SaveDump(const QString& path);

  signals:
    // Emitted at the end of every command, after its box (if any) has been closed.
    void CommandEnded();

  protected:
    // A close request during a command is held until the command has ended.
    void closeEvent(QCloseEvent* event) override;
    // The first show keeps the designed place where the window fits on its screen.
    void showEvent(QShowEvent* event) override;
    // The background's menu: open a dump or a backup, save the fields as a dump. It opens
    // from the mouse, the Menu key and Shift+F10 anywhere in the window; a field's own menu
    // (Cut, Copy, Paste, ...) has the window's items below its own.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The fields' menus, and the help of the boxes as a screen reader can read it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // During a command the focus stays where the user left it: the controls are disabled
    // without the focus moving on, and Tab does not move it.
    bool focusNextPrevChild(bool next) override;
    // A dump (*.qcf) dropped on the window is opened.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private slots:
    void Button2Click(); // Read
    void Button1Click(); // Write
    void OpenClick();    // Ctrl+O
    void SaveClick();    // Ctrl+S

  private:
    using TExchange = std::function<TCommandOutcome(TTrackerLink&, const TSessionHooks&)>;

    void AddSystemPorts();
    void StartExchange(ECommandKind kind, TExchange exchange, TExchangeStart start = {});
    void EndCommand(ECommandKind kind, const QString& port, const TCommandOutcome& outcome);
    // The window takes input again (and closes, when asked to meanwhile); CommandEnded.
    void EndBusy();
    void SetBusy(bool busy);
    void ShowError(const QString& message, const QString& detail = {});
    // An empty port box: an error box, and false.
    bool PortNameGiven(ECommandKind kind);
    // On the worker, once the hello of a command of `kind` on `port` has shown the tracker's
    // identity: the record of an unfinished write to the port, if there is one, is asked about
    // in the window while the worker waits (record_offer.h). "Write the recorded image now"
    // sets `chosen` and ends the exchange (end byte sent, ERecordedImageFirst); "Discard" drops
    // the record and the command goes on; "Not now" lets it go on, but a Write with another
    // tracker's record kept is refused before any store.
    void OfferRecordAtHello(ECommandKind kind, const std::string& port,
                            const TTrackerIdentity& identity, std::optional<TWriteRecord>& chosen);
    // The verified Write of the recorded image, in the place of a command of `kind` (a Read
    // follows it once it is verified); the fields stay as they are.
    void StartRecordedWrite(ECommandKind kind, const TWriteRecord& record);
    // The Read of the port box's port.
    void StartRead();
    // Asks before edited fields are replaced by a file; true when they may be.
    bool MayReplaceEditedFields(const QString& path);
    TCommandPace CommandPace();
    void ShowStatus(const TStatusLine& line);
    // The fields as a fresh image, or an error box naming the field that does not convert,
    // with that field focused and its text selected.
    // `use` names the action (Write or Save) in the status line and the box.
    enum class EEncodeFor { Write, Save };
    std::optional<TConfigImage> EncodeFieldsOrShowError(EEncodeFor use);
    void PlaceOnItsScreen();
    std::string PortName() const;
    // The help of the box that has the focus, where the user asked for it with Shift+F1.
    void ShowFocusedHelp();
    // Shows the "What's This?" text of `box` at `place`, named for a screen reader.
    void ShowHelp(QWidget* box, QPoint place);
    // The background's menu, made once.
    QMenu* BackgroundMenu();
    // Shift+F10: the menu of the focused control, as the Menu key opens it.
    void OpenMenuFromKeyboard();

    IMessageBoxes& Boxes_;
    IFileChooser* Files_;
    std::unique_ptr<IFileChooser> OwnFiles_;
    std::unique_ptr<Ui::TForm1> Ui_;
    std::vector<TFieldBox> FieldBoxes_;
    QAction* OpenAction_ = nullptr;
    QAction* SaveAction_ = nullptr;
    QAction* WhatsThisAction_ = nullptr;
    QAction* FastAction_ = nullptr;
    TStoredOtherwiseMarks* Marks_ = nullptr;
    TEditedFields* Edited_ = nullptr;
    QPointer<QMenu> ContextMenu_;
    TPreviewActions* PreviewActions_ = nullptr; // what the tracker sends, symbols by name
    bool Placed_ = false;
    bool Busy_ = false;
    bool ClosePending_ = false;
    bool ReadAfterRecordedWrite_ = false; // the recorded image's Write took a Read's place
    // The last address of the settings shown, when they came from a Read or a dump: a Write
    // is refused by a tracker of another range. Settings typed into a new window have none.
    std::optional<std::uint8_t> SettingsLast_;
    QPointer<QWidget> FocusBeforeCommand_;
    TWindowCall NoTrackerCall_;
    TWindowCall RecordOfferCall_; // the question about a record, asked after the hello
    std::unique_ptr<TCommandThread> Worker_;
    // The command under way, to go on with once the tracker restarted.
    TExchange LastExchange_;
    TExchangeStart LastStart_;
};

} // namespace vormel
