#include "app/Vormel_config.h"

#include "app/backup_label.h"
#include "app/file_chooser.h"
#include "app/message_boxes.h"
#include "app/prefix_completion.h"
#include "app/tracker_commands.h"
#include "app/window_placement.h"
#include "config/convert_error.h"
#include "config/decode_image.h"
#include "config/encode_image.h"
#include "link/tracker_session.h"
#include "store/backup_store.h"
#include "store/dump_file.h"
#include "store/dump_input.h"
#include "ui_Vormel_config.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QScreen>
#include <QShowEvent>
#include <QTime>
#include <QWhatsThis>
#include <QWindow>

#include <exception>

namespace vormel {

namespace {

// Every control but the status bar uses this font: Liberation Sans at the designed
// character height of 11 pixels, condensed to 95 % of its width. Its letters are about 5 %
// wider than those the window was laid out for; condensed, every label keeps clear of the
// control beside it.
QFont WindowFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setStretch(95);
    return font;
}

// The title of both boxes: the program sets the application name to its title at start.
QString ApplicationTitleText() {
    return QCoreApplication::applicationName();
}

// The one local dump file among dropped URLs, or an empty text.
QString DroppedDump(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(u".qcf", Qt::CaseInsensitive))
        return {};
    return url.toLocalFile();
}

} // namespace

TForm1::TForm1(IMessageBoxes& boxes, QWidget* parent, TWindowServices services)
    : QWidget(parent), Boxes_(boxes), Files_(services.Files), Ui_(std::make_unique<Ui::TForm1>()),
      NoTrackerCall_(this),
      Worker_(std::make_unique<TCommandThread>(this, std::move(services.MakePort))) {
    if (!Files_) {
        OwnFiles_ = std::make_unique<TFileDialogChooser>();
        Files_ = OwnFiles_.get();
    }
    Ui_->setupUi(this);
    FieldBoxes_ = FieldBoxes(*Ui_);
    DescribeBoxes(FieldBoxes_, Ui_->ComboBox1);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    move(property("designedPosition").toPoint());

    setFont(WindowFont());
    // The bar's style sheet (it draws the bar in segments) keeps the font from reaching it.
    Ui_->ProgressBar1->setFont(WindowFont());
    // Labels size themselves to their captions, from their designed left and top.
    for (QLabel* label : findChildren<QLabel*>())
        label->resize(label->sizeHint().width(), label->height());
    QFont statusFont = QApplication::font(Ui_->StatusBar1);
    statusFont.setResolveMask(QFont::AllPropertiesResolved);
    Ui_->StatusBar1->setFont(statusFont);

    TPrefixCompletion::Attach(Ui_->ComboBox1);
    TPrefixCompletion::Attach(Ui_->ComboBox2);
    AddSystemPorts();

    connect(Ui_->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Ui_->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    // Shortcuts, not access keys: the captions stay "Read" and "Write".
    Ui_->Button2->setShortcut(QKeySequence(Qt::ALT | Qt::Key_R));
    Ui_->Button1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_W));

    // Offline editing: window-wide shortcuts, also offered by the background's menu.
    OpenAction_ = new QAction(QStringLiteral("&Open dump…"), this);
    OpenAction_->setShortcut(QKeySequence::Open);
    connect(OpenAction_, &QAction::triggered, this, &TForm1::OpenClick);
    SaveAction_ = new QAction(QStringLiteral("&Save fields as dump…"), this);
    SaveAction_->setShortcut(QKeySequence::Save);
    connect(SaveAction_, &QAction::triggered, this, &TForm1::SaveClick);
    addActions({OpenAction_, SaveAction_});
    // Help: Shift+F1 explains the focused box; the background's menu offers the pointer that
    // explains the box it is clicked on.
    auto* focusedHelp = new QAction(this);
    focusedHelp->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    connect(focusedHelp, &QAction::triggered, this, &TForm1::ShowFocusedHelp);
    addAction(focusedHelp);
    WhatsThisAction_ = new QAction(QStringLiteral("What's &this?"), this);
    connect(WhatsThisAction_, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    setAcceptDrops(true);
    Worker_->start();
}

TForm1::~TForm1() {
    // A worker waiting for the "device not connected" box must not wait for a window that
    // is gone; then the worker ends after its command and closes the port.
    NoTrackerCall_.Release();
    Worker_.reset();
}

void TForm1::AddSystemPorts() {
    Ui_->ComboBox1->RefreshPorts();
}

void TForm1::ShowFields(const TConfigFields& fields) {
    for (const TFieldBox& field : FieldBoxes_)
        ShowInBox(field, fields);
}

TConfigFields TForm1::GatherFields() const {
    TConfigFields fields;
    for (const TFieldBox& field : FieldBoxes_)
        GatherFromBox(field, fields);
    return fields;
}

void TForm1::ShowFocusedHelp() {
    QWidget* focused = focusWidget();
    // The line edit inside an editable list has the focus; the list carries the help.
    while (focused && focused->whatsThis().isEmpty() && focused->parentWidget() != this)
        focused = focused->parentWidget();
    if (focused && !focused->whatsThis().isEmpty())
        QWhatsThis::showText(focused->mapToGlobal(QPoint(0, focused->height())),
                             focused->whatsThis(), focused);
    else
        QWhatsThis::enterWhatsThisMode();
}

void TForm1::SetPortName(const QString& name) {
    Ui_->ComboBox1->setEditText(name);
}

std::string TForm1::PortName() const {
    return Ui_->ComboBox1->currentText().toStdString();
}

void TForm1::Button2Click() {
    if (Busy_)
        return;
    StartExchange(ECommandKind::Read,
                  [port = PortName()](TTrackerLink& link, const TSessionHooks& hooks) {
                      return ReadCommand(link, port, hooks);
                  });
}

void TForm1::Button1Click() {
    if (Busy_)
        return;
    // Only a-z change; no byte of a multi-byte UTF-8 character is one of them, so the rule
    // applies to the box's own text and leaves every other character as typed.
    Ui_->Edit1->setText(
        QString::fromStdString(UpperCaseCallSign(Ui_->Edit1->text().toStdString())));
    Ui_->ProgressBar1->setValue(0);
    const std::optional<TConfigImage> image = EncodeFieldsOrShowError(ECommandKind::Write);
    if (!image) {
        emit CommandEnded();
        return;
    }
    StartExchange(ECommandKind::Write, [port = PortName(), image = *image](
                                           TTrackerLink& link, const TSessionHooks& hooks) {
        return WriteCommand(link, port, image, hooks);
    });
}

std::optional<TConfigImage> TForm1::EncodeFieldsOrShowError(ECommandKind kind) {
    const TConfigFields fields = GatherFields();
    try {
        return EncodeImage(fields);
    } catch (const std::exception& error) {
        // A conversion error names the setting whose text failed.
        const auto* convert = dynamic_cast<const EConvertError*>(&error);
        const TFieldBox* field = convert ? FindBox(FieldBoxes_, convert->Setting()) : nullptr;
        const QString again =
            kind == ECommandKind::Write ? QStringLiteral("Write") : QStringLiteral("Save");
        const QString detail =
            field ? QStringLiteral("The value in “%1” is not a whole number. Correct it and "
                                   "try %2 again.")
                        .arg(BoxName(*field), again)
                  : QString();
        const QString message = ErrorText(error);
        ShowStatus({(kind == ECommandKind::Write ? QStringLiteral("Write failed: ")
                                                 : QStringLiteral("Save failed: ")) +
                        message,
                    detail});
        ShowError(message, detail);
        if (field)
            FocusAndSelect(*field);
        return std::nullopt;
    }
}

bool TForm1::OpenDump(const QString& path) {
    if (Busy_)
        return false;
    try {
        // The rule of every front end: a regular file of 1 to 128 bytes; a pipe or a device,
        // which would block the window, is refused unopened.
        ShowFields(DecodeImage(LoadDumpImage(path.toStdString())));
    } catch (const std::exception& error) {
        QString message = ErrorText(error);
        // "is empty, not a dump file" says what the file is: name it first.
        if (!message.isEmpty() && message.front().isLower())
            message = QFileInfo(path).fileName() + u' ' + message;
        const QString why = ErrorDetail(error);
        ShowStatus(FileFailedStatusLine(QStringLiteral("Open"), message));
        ShowError(message, (why.isEmpty() ? QString() : why + u'\n') +
                               QStringLiteral("Not opened: ") + QFileInfo(path).absoluteFilePath());
        return false;
    }
    ShowStatus(OpenedStatusLine(path, QTime::currentTime()));
    return true;
}

bool TForm1::SaveDump(const QString& path) {
    if (Busy_)
        return false;
    const std::optional<TConfigImage> image = EncodeFieldsOrShowError(ECommandKind::Write);
    if (!image)
        return false;
    try {
        vormel::SaveDump(path.toStdString(), image->Bytes());
    } catch (const std::exception& error) {
        const QString message = ErrorText(error);
        ShowStatus(FileFailedStatusLine(QStringLiteral("Save"), message));
        ShowError(message, QStringLiteral("Not saved: ") + QFileInfo(path).absoluteFilePath());
        return false;
    }
    ShowStatus(SavedStatusLine(path, int(image->Bytes().size()), QTime::currentTime()));
    return true;
}

void TForm1::OpenClick() {
    if (Busy_)
        return;
    const QString path = Files_->ChooseDumpToOpen(this, QDir::currentPath());
    if (!path.isEmpty())
        OpenDump(path);
}

void TForm1::SaveClick() {
    if (Busy_)
        return;
    QString name = Ui_->Edit1->text().trimmed().toUpper();
    name.replace(QRegularExpression(QStringLiteral("[^A-Z0-9-]")), QStringLiteral("_"));
    const QString suggested = QDir::current().filePath(
        name.isEmpty() ? QString(DumpFileName) : name + QStringLiteral(".qcf"));
    const QString path = Files_->ChooseDumpToSave(this, suggested);
    if (!path.isEmpty())
        SaveDump(path);
}

QMenu* TForm1::BuildBackupMenu(QWidget* parent) {
    auto* menu = new QMenu(QStringLiteral("Open &backup"), parent);
    std::vector<TBackupEntry> backups;
    try {
        backups = ListBackups(BackupFolder());
    } catch (const std::exception& error) {
        menu->addAction(ErrorText(error))->setEnabled(false);
        return menu;
    }
    if (backups.empty())
        menu->addAction(QStringLiteral("No backups yet"))->setEnabled(false);
    for (const TBackupEntry& backup : backups) {
        const QString path = QString::fromStdString(backup.Path);
        QAction* action = menu->addAction(BackupLabel(QString::fromStdString(backup.Name)));
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] { OpenDump(path); });
    }
    return menu;
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    if (Busy_)
        return;
    if (ContextMenu_)
        ContextMenu_->deleteLater();
    ContextMenu_ = new QMenu(this);
    ContextMenu_->setObjectName(QStringLiteral("BackgroundMenu"));
    ContextMenu_->setAttribute(Qt::WA_DeleteOnClose);
    ContextMenu_->addAction(OpenAction_);
    ContextMenu_->addMenu(BuildBackupMenu(ContextMenu_));
    ContextMenu_->addSeparator();
    ContextMenu_->addAction(SaveAction_);
    ContextMenu_->addSeparator();
    ContextMenu_->addAction(WhatsThisAction_);
    ContextMenu_->popup(event->globalPos());
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!Busy_ && !DroppedDump(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QString path = DroppedDump(event->mimeData());
    if (Busy_ || path.isEmpty())
        return;
    event->acceptProposedAction();
    OpenDump(path);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!Placed_) {
        Placed_ = true;
        PlaceOnItsScreen();
    }
}

void TForm1::PlaceOnItsScreen() {
    const QPoint designed = property("designedPosition").toPoint();
    QScreen* screen = QGuiApplication::screenAt(designed);
    if (!screen)
        screen = this->screen();
    if (!screen)
        return;
    // The designed place is the frame's top left, as move() takes it; the frame is the
    // window system's, around the client area.
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect designedFrame(designed, size().grownBy(margins));
    const QPoint place = PlaceOnScreen(designedFrame, screen->availableGeometry());
    if (place != designed)
        move(place);
}

void TForm1::StartExchange(ECommandKind kind, TExchange exchange) {
    SetBusy(true);
    Ui_->ProgressBar1->setValue(0);
    ShowStatus({});
    TSessionHooks hooks;
    hooks.Progress = [bar = Ui_->ProgressBar1](int value) {
        QMetaObject::invokeMethod(
            bar, [bar, value] { bar->setValue(value); }, Qt::QueuedConnection);
    };
    hooks.NoTracker = [this] {
        NoTrackerCall_.Run(
            [this] { Boxes_.Show(MessageBoxRequest(ApplicationTitleText(), NoTrackerMessage)); });
    };
    Worker_->Post([exchange = std::move(exchange),
                   hooks](TTrackerLink& link) { return exchange(link, hooks); },
                  [this, kind, port = Ui_->ComboBox1->currentText()](
                      const TCommandOutcome& outcome) { EndCommand(kind, port, outcome); });
}

void TForm1::EndCommand(ECommandKind kind, const QString& port, const TCommandOutcome& outcome) {
    if (outcome.Fields)
        ShowFields(*outcome.Fields);
    ShowStatus(CommandStatusLine(kind, port, outcome, QTime::currentTime()));
    if (outcome.End == ECommandEnd::Failed)
        ShowError(outcome.Error, outcome.ErrorDetail);
    if (!outcome.Notice.isEmpty())
        Boxes_.Show(MessageBoxRequest(ApplicationTitleText(), outcome.Notice));
    SetBusy(false);
    if (ClosePending_) {
        ClosePending_ = false;
        close();
    }
    emit CommandEnded();
}

void TForm1::ShowError(const QString& message, const QString& detail) {
    Boxes_.Show(ErrorBoxRequest(ApplicationTitleText(), message, detail));
}

void TForm1::ShowStatus(const TStatusLine& line) {
    QStatusBar* bar = Ui_->StatusBar1;
    if (line.Text.isEmpty()) {
        bar->clearMessage();
        bar->setToolTip({});
        return;
    }
    // The designed window is narrow: a long line loses its middle on screen and is shown
    // whole, with the paths, as the tooltip.
    const int room = bar->contentsRect().width() - 8;
    bar->showMessage(bar->fontMetrics().elidedText(line.Text, Qt::ElideMiddle, room));
    bar->setToolTip(line.ToolTip.isEmpty() ? line.Text : line.Text + u'\n' + line.ToolTip);
}

void TForm1::SetBusy(bool busy) {
    Busy_ = busy;
    if (busy)
        FocusBeforeCommand_ = focusWidget();
    // Disabled controls drop keys and clicks, so nothing made during the command is
    // replayed after it.
    for (const TFieldBox& field : FieldBoxes_)
        field.Box->setEnabled(!busy);
    for (QWidget* control :
         {static_cast<QWidget*>(Ui_->ComboBox1), static_cast<QWidget*>(Ui_->Button1),
          static_cast<QWidget*>(Ui_->Button2)})
        control->setEnabled(!busy);
    OpenAction_->setEnabled(!busy);
    SaveAction_->setEnabled(!busy);
    if (!busy && FocusBeforeCommand_)
        FocusBeforeCommand_->setFocus();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (Busy_) {
        ClosePending_ = true;
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace vormel
