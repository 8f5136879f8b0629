#include "app/Vormel_config.h"

#include "app/accessible_names.h"
#include "app/backup_menu.h"
#include "app/edited_fields.h"
#include "app/error_brief.h"
#include "app/file_chooser.h"
#include "app/message_boxes.h"
#include "app/prefix_completion.h"
#include "app/preview_actions.h"
#include "app/record_offer.h"
#include "app/stored_otherwise_marks.h"
#include "app/tracker_commands.h"
#include "app/transfer_settings.h"
#include "app/when_exposed.h"
#include "app/window_placement.h"
#include "app/write_question.h"
#include "config/config_checks.h"
#include "config/convert_error.h"
#include "config/decode_image.h"
#include "config/encode_image.h"
#include "config/request_refused.h"
#include "link/tracker_session.h"
#include "store/dump_file.h"
#include "store/dump_input.h"
#include "ui_Vormel_config.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QScreen>
#include <QShowEvent>
#include <QTime>
#include <QWhatsThis>
#include <QWindow>

#include <exception>
#include <memory>
#include <utility>

namespace vormel {

namespace {

// Ends an exchange after the hello: the user chose to write the recorded image first.
struct ERecordedImageFirst {};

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

// Said below "device not connected ?!?": what to look at, and how to find the tracker.
QString NoTrackerAdvice(const QString& port) {
    return TForm1::tr("No tracker answered the hello on %1: is it switched on, and is its "
                      "cable in this port? “vormelctl ports --probe” lists the ports on which "
                      "a tracker answers.")
        .arg(port);
}

} // namespace

TForm1::TForm1(IMessageBoxes& boxes, QWidget* parent, TWindowServices services)
    : QWidget(parent), Boxes_(boxes), Files_(services.Files), Ui_(std::make_unique<Ui::TForm1>()),
      NoTrackerCall_(this), RecordOfferCall_(this),
      Worker_(std::make_unique<TCommandThread>(this, std::move(services.MakePort))) {
    if (!Files_) {
        OwnFiles_ = std::make_unique<TFileDialogChooser>();
        Files_ = OwnFiles_.get();
    }
    InstallAccessibleNames();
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
    // The system's ports join the list once the window is on the screen (AddSystemPorts).
    if (services.PortSource)
        Ui_->ComboBox1->SetPortSource(std::move(services.PortSource), false);
    // The port a tracker last answered on, in place of the designed first entry.
    if (const QString last = LastPort(); !last.isEmpty())
        Ui_->ComboBox1->setEditText(last);

    connect(Ui_->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Ui_->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    // Shortcuts, not access keys: the captions stay "Read" and "Write".
    Ui_->Button2->setShortcut(QKeySequence(Qt::ALT | Qt::Key_R));
    Ui_->Button1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_W));

    // Offline editing: window-wide shortcuts, also offered by the background's menu.
    OpenAction_ = new QAction(tr("&Open dump…"), this);
    OpenAction_->setShortcut(QKeySequence::Open);
    connect(OpenAction_, &QAction::triggered, this, &TForm1::OpenClick);
    SaveAction_ = new QAction(tr("&Save fields as dump…"), this);
    SaveAction_->setShortcut(QKeySequence::Save);
    connect(SaveAction_, &QAction::triggered, this, &TForm1::SaveClick);
    addActions({OpenAction_, SaveAction_});
    // Help: Shift+F1 explains the focused box; the background's menu offers the pointer that
    // explains the box it is clicked on.
    auto* focusedHelp = new QAction(this);
    focusedHelp->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    connect(focusedHelp, &QAction::triggered, this, &TForm1::ShowFocusedHelp);
    addAction(focusedHelp);
    auto* keyboardMenu = new QAction(this);
    keyboardMenu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    connect(keyboardMenu, &QAction::triggered, this, &TForm1::OpenMenuFromKeyboard);
    addAction(keyboardMenu);
    WhatsThisAction_ = new QAction(tr("What's &this?"), this);
    connect(WhatsThisAction_, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    PreviewActions_ =
        new TPreviewActions(this, Ui_->Edit3, Ui_->Edit4, [this] { return GatherFields(); });
    FastAction_ = new QAction(tr("&Fast transfers"), this);
    FastAction_->setCheckable(true);
    FastAction_->setChecked(FastTransfers());
    FastAction_->setToolTip(
        tr("Reads, and the hello and stores of a Write, go on as soon as the tracker has "
           "answered, instead of after the fixed pauses (stores keep them for a tracker known "
           "to need them)"));
    connect(FastAction_, &QAction::toggled, this, [](bool fast) { SetFastTransfers(fast); });
    setAcceptDrops(true);

    // The marks and the edits follow the boxes of the settings.
    std::vector<TStoredOtherwiseMarks::TBox> fieldBoxes;
    Edited_ = new TEditedFields(this);
    for (const TFieldBox& field : FieldBoxes_) {
        if (auto* check = qobject_cast<QCheckBox*>(field.Box)) {
            Edited_->Watch(check);
            continue;
        }
        auto* edit = qobject_cast<QLineEdit*>(field.Box);
        if (auto* box = qobject_cast<QComboBox*>(field.Box)) {
            Edited_->Watch(box);
            edit = box->lineEdit();
        }
        if (!edit)
            continue;
        fieldBoxes.push_back({field.Setting, edit, BoxName(field)});
        Edited_->Watch(edit);
    }
    Marks_ = new TStoredOtherwiseMarks(this, std::move(fieldBoxes));
    // The text parts of the boxes get the window's menu below their own; the boxes with help
    // show it named.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>())
        if (!control->whatsThis().isEmpty())
            control->installEventFilter(this);
    connect(PreviewActions_, &TPreviewActions::SymbolChosen, Edited_, &TEditedFields::Mark);
    Worker_->start();
}

TForm1::~TForm1() {
    // A worker waiting for the "device not connected" box must not wait for a window that
    // is gone; then the worker ends after its command and closes the port.
    NoTrackerCall_.Release();
    RecordOfferCall_.Release();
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
        ShowHelp(focused, focused->mapToGlobal(QPoint(0, focused->height())));
    else
        QWhatsThis::enterWhatsThisMode();
}

void TForm1::ShowHelp(QWidget* box, QPoint place) {
    QWhatsThis::showText(place, box->whatsThis(), box);
    NameWhatsThisPopup(box->whatsThis());
}

void TForm1::SetPortName(const QString& name) {
    Ui_->ComboBox1->setEditText(name);
}

std::string TForm1::PortName() const {
    return Ui_->ComboBox1->currentText().toStdString();
}

bool TForm1::PortNameGiven(ECommandKind kind) {
    if (!PortName().empty())
        return true;
    const QString message = tr("No port given");
    const QString detail = tr("Type the tracker's port into the port box (for example "
                              "/dev/ttyUSB0) or choose one from its list.");
    ShowStatus({FailedText(kind, message), detail, FailedBrief(kind, message)});
    ShowError(message, detail);
    return false;
}

TCommandPace TForm1::CommandPace() {
    TCommandPace pace;
    pace.Pace = FastAction_->isChecked() ? EPace::Fast : EPace::Fixed;
    pace.Status = [this](const QString& text) {
        QMetaObject::invokeMethod(
            this,
            [this, text] {
                ShowStatus({text, {}});
            },
            Qt::QueuedConnection);
    };
    return pace;
}

void TForm1::OfferRecordAtHello(ECommandKind kind, const std::string& port,
                                const TTrackerIdentity& identity,
                                std::optional<TWriteRecord>& chosen) {
    const std::optional<TWriteRecord> record = FindRecordOf(port);
    if (!record)
        return;
    const bool writing = kind == ECommandKind::Write;
    ERecordAnswer answer = NotNow; // also when the window goes away meanwhile
    std::optional<std::string> notDiscarded;
    RecordOfferCall_.Run([&] {
        const TRecordOffer offer = RecordOffer(ApplicationTitleText(), *record, identity, writing);
        answer = offer.Answer(Boxes_.Ask(offer.Question));
        if (answer == WriteRecordedNow) {
            chosen = record;
        } else if (answer == DiscardTheRecord) {
            try {
                DiscardRecordOf(*record);
                ShowStatus(RecordDiscardedStatusLine(QString::fromStdString(record->Port)));
            } catch (const std::exception& error) {
                notDiscarded = error.what();
            }
        }
    });
    if (answer == WriteRecordedNow)
        throw ERecordedImageFirst();
    if (notDiscarded)
        throw ERequestRefused(*notDiscarded, tr("The record was not discarded.").toStdString());
    // The image of another tracker's write is never stored here, nor this one over its record.
    if (answer == NotNow && writing &&
        RecordTracker(*record, identity) == ERecordOf::AnotherTracker)
        throw AnotherTrackersRecordRefusal(*record);
}

void TForm1::StartRecordedWrite(ECommandKind kind, const TWriteRecord& record) {
    TConfigImage image;
    try {
        image = RecordedImage(record);
    } catch (const std::exception& error) {
        ShowStatus({FailedText(ECommandKind::Write, ErrorText(error)), {}});
        ShowError(ErrorText(error), QString::fromStdString(record.ImagePath));
        EndBusy();
        return;
    }
    // A Read goes on once the image is written and verified: the user asked for the tracker's
    // values.
    ReadAfterRecordedWrite_ = kind == ECommandKind::Read;
    StartExchange(
        ECommandKind::Write,
        [port = PortName(), image, pace = CommandPace(),
         last = std::uint8_t(record.LastAddress)](TTrackerLink& link, const TSessionHooks& hooks) {
            TCommandOutcome outcome = WriteCommand(link, port, image, hooks, pace,
                                                   TImageRange{last, EImageRange::Recorded});
            outcome.Fields.reset();
            return outcome;
        },
        {.OfferRecord = false});
}

void TForm1::Button2Click() {
    if (Busy_)
        return;
    if (!PortNameGiven(ECommandKind::Read)) {
        emit CommandEnded();
        return;
    }
    StartRead();
}

void TForm1::StartRead() {
    StartExchange(ECommandKind::Read, [port = PortName(), pace = CommandPace()](
                                          TTrackerLink& link, const TSessionHooks& hooks) {
        return ReadCommand(link, port, hooks, pace);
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
    const std::optional<TConfigImage> image = EncodeFieldsOrShowError(EEncodeFor::Write);
    if (!image || !PortNameGiven(ECommandKind::Write)) {
        emit CommandEnded();
        return;
    }
    // A frame the tracker would send badly is asked about before anything goes on the line.
    if (const auto question = WriteQuestion(ApplicationTitleText(), CheckImage(*image));
        question && Boxes_.Ask(*question) != WriteAnyway) {
        ShowStatus(WriteCancelledStatusLine());
        emit CommandEnded();
        return;
    }
    StartExchange(ECommandKind::Write, [port = PortName(), image = *image, pace = CommandPace(),
                                        notes = Marks_->Notes(), last = SettingsLast_](
                                           TTrackerLink& link, const TSessionHooks& hooks) {
        TCommandOutcome outcome = WriteCommand(
            link, port, image, hooks, pace,
            last ? std::optional<TImageRange>({*last, EImageRange::Settings}) : std::nullopt);
        outcome.StoredOtherwise = notes;
        return outcome;
    });
}

std::optional<TConfigImage> TForm1::EncodeFieldsOrShowError(EEncodeFor use) {
    const TConfigFields fields = GatherFields();
    try {
        return EncodeImage(fields);
    } catch (const std::exception& error) {
        // A conversion error names the setting whose text failed.
        const auto* convert = dynamic_cast<const EConvertError*>(&error);
        const TFieldBox* field = convert ? FindBox(FieldBoxes_, convert->Setting()) : nullptr;
        const QString detail =
            !field ? QString()
            : use == EEncodeFor::Write
                ? tr("The value in “%1” is not a whole number. Correct it and try Write again.")
                      .arg(BoxName(*field))
                : tr("The value in “%1” is not a whole number. Correct it and try Save again.")
                      .arg(BoxName(*field));
        const QString message = ErrorText(error);
        // Briefly the box alone: "Write failed: " and the longest label do not fit together.
        ShowStatus({use == EEncodeFor::Write
                        ? FailedText(ECommandKind::Write, message)
                        : FileFailedStatusLine(EFileAction::Save, message).Text,
                    detail, field ? NotANumberBrief(BoxName(*field)) : QString()});
        ShowError(message, detail);
        if (field)
            FocusAndSelect(*field);
        return std::nullopt;
    }
}

bool TForm1::MayReplaceEditedFields(const QString& path) {
    if (!Edited_->Edited())
        return true;
    TQuestionRequest question;
    question.Title = ApplicationTitleText();
    question.Text = tr("Replace the edited fields?");
    question.Detail = tr("The fields hold changes that were neither written to the tracker nor "
                         "saved. Opening %1 replaces them.")
                          .arg(QFileInfo(path).fileName());
    question.Buttons = {tr("Replace"), tr("Cancel")};
    question.Default = 1;
    question.Escape = 1;
    return Boxes_.Ask(question) == 0;
}

bool TForm1::OpenDump(const QString& path, EOpened opened) {
    if (Busy_ || !MayReplaceEditedFields(path))
        return false;
    try {
        // The rule of every front end: a regular file of 1 to 128 bytes; a pipe or a device,
        // which would block the window, is refused unopened.
        std::size_t size = 0;
        ShowFields(DecodeImage(LoadDumpImage(path.toStdString(), &size)));
        SettingsLast_ = std::uint8_t(size - 1);
    } catch (const std::exception& error) {
        QString message = ErrorText(error);
        // "is empty, not a dump file" says what the file is: name it first.
        if (!message.isEmpty() && message.front().isLower())
            message = QFileInfo(path).fileName() + u' ' + message;
        const QString why = ErrorDetail(error);
        ShowStatus(FileFailedStatusLine(EFileAction::Open, message, ErrorBrief(error)));
        ShowError(message, (why.isEmpty() ? QString() : why + u'\n') +
                               tr("Not opened: %1").arg(QFileInfo(path).absoluteFilePath()));
        return false;
    }
    Edited_->Clear();
    ShowStatus(opened == EOpened::Backup ? BackupOpenedStatusLine(path, QTime::currentTime())
                                         : OpenedStatusLine(path, QTime::currentTime()));
    return true;
}

bool TForm1::SaveDump(const QString& path) {
    if (Busy_)
        return false;
    const std::optional<TConfigImage> image = EncodeFieldsOrShowError(EEncodeFor::Save);
    if (!image)
        return false;
    try {
        vormel::SaveDump(path.toStdString(), image->Bytes());
    } catch (const std::exception& error) {
        const QString message = ErrorText(error);
        ShowStatus(FileFailedStatusLine(EFileAction::Save, message, ErrorBrief(error)));
        ShowError(message, tr("Not saved: %1").arg(QFileInfo(path).absoluteFilePath()));
        return false;
    }
    Edited_->Clear();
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
    // A number that does not convert is said before the file dialog opens.
    if (Busy_ || !EncodeFieldsOrShowError(EEncodeFor::Save))
        return;
    QString name = Ui_->Edit1->text().trimmed().toUpper();
    name.replace(QRegularExpression(QStringLiteral("[^A-Z0-9-]")), QStringLiteral("_"));
    const QString suggested = QDir::current().filePath(
        name.isEmpty() ? QString(DumpFileName) : name + QStringLiteral(".qcf"));
    const QString path = Files_->ChooseDumpToSave(this, suggested);
    if (!path.isEmpty())
        SaveDump(path);
}

QMenu* TForm1::BackgroundMenu() {
    // Made once and shown again: its backup submenu fills itself when it opens.
    if (!ContextMenu_) {
        ContextMenu_ = new QMenu(this);
        ContextMenu_->setObjectName(QStringLiteral("BackgroundMenu"));
        ContextMenu_->addAction(OpenAction_);
        ContextMenu_->addMenu(
            new TBackupMenu([this](const QString& path) { OpenDump(path, EOpened::Backup); },
                            [this](const QString& folder) {
                                const QString path = Files_->ChooseDumpToOpen(this, folder);
                                if (!path.isEmpty())
                                    OpenDump(path, EOpened::Backup);
                            },
                            ContextMenu_));
        ContextMenu_->addSeparator();
        ContextMenu_->addAction(SaveAction_);
        PreviewActions_->AddTo(ContextMenu_);
        ContextMenu_->addSeparator();
        ContextMenu_->addAction(FastAction_);
        ContextMenu_->addSeparator();
        ContextMenu_->addAction(WhatsThisAction_);
    }
    return ContextMenu_;
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    if (Busy_)
        return;
    BackgroundMenu()->popup(event->globalPos());
}

void TForm1::OpenMenuFromKeyboard() {
    QWidget* target = focusWidget() ? focusWidget() : this;
    QPoint place = target->rect().center();
    if (qobject_cast<QLineEdit*>(target))
        place = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft();
    // As the Menu key does: the focused control's menu, or, where it has none, its parents'.
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, place, target->mapToGlobal(place));
    QCoreApplication::sendEvent(target, &menu);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WhatsThis) {
        auto* box = static_cast<QWidget*>(watched);
        if (box->whatsThis().isEmpty())
            return false;
        ShowHelp(box, static_cast<QHelpEvent*>(event)->globalPos());
        return true;
    }
    if (event->type() == QEvent::ContextMenu && !Busy_) {
        // An editable list hands its menu event to its text part directly.
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (auto* list = qobject_cast<QComboBox*>(watched))
            edit = list->lineEdit();
        if (edit) {
            QMenu* menu = edit->createStandardContextMenu();
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->setObjectName(QStringLiteral("FieldMenu"));
            menu->addSeparator();
            menu->addActions(BackgroundMenu()->actions());
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm1::focusNextPrevChild(bool next) {
    if (Busy_)
        return true;
    return QWidget::focusNextPrevChild(next);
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
        // Taking the system's ports costs tens of milliseconds; the list is taken afresh
        // whenever it opens, so the window need not wait for it.
        RunWhenFirstExposed(this, [this] { AddSystemPorts(); });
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

void TForm1::StartExchange(ECommandKind kind, TExchange exchange, TExchangeStart start) {
    LastExchange_ = exchange;
    LastStart_ = start;
    SetBusy(true);
    Ui_->ProgressBar1->setValue(0);
    ShowStatus(BusyStatusLine(kind));
    TSessionHooks hooks;
    hooks.Progress = [bar = Ui_->ProgressBar1](int value) {
        QMetaObject::invokeMethod(
            bar, [bar, value] { bar->setValue(value); }, Qt::QueuedConnection);
    };
    hooks.NoTracker = [this, port = Ui_->ComboBox1->currentText()] {
        NoTrackerCall_.Run([this, port] {
            TBoxRequest box = MessageBoxRequest(ApplicationTitleText(), NoTrackerMessage);
            box.Detail = NoTrackerAdvice(port);
            Boxes_.Show(box);
        });
    };
    // What the link sent before the hello, told once the command has ended.
    const auto said = std::make_shared<QStringList>();
    hooks.Said = [said](const std::string& text) { said->append(QString::fromStdString(text)); };
    // The record chosen at the hello to be written first (set on the window's thread), and
    // whether the exchange ended for it (set on the worker before its outcome is handed over).
    struct TRecordFirst {
        std::optional<TWriteRecord> Chosen;
        bool Ended = false;
    };
    const auto first = std::make_shared<TRecordFirst>();
    if (start.OfferRecord)
        hooks.Identified = [this, kind, first,
                            port = PortName()](const TTrackerIdentity& identity) {
            OfferRecordAtHello(kind, port, identity, first->Chosen);
        };
    Worker_->Post(
        [exchange = std::move(exchange), hooks, first,
         restarted = start.TrackerRestarted](TTrackerLink& link) {
            if (restarted)
                link.SetTrackerRestarted();
            try {
                return exchange(link, hooks);
            } catch (const ERecordedImageFirst&) {
                first->Ended = true; // the end byte went out after the hello
                return EndedOutcome(ECommandEnd::Done);
            }
        },
        [this, kind, said, first,
         port = Ui_->ComboBox1->currentText()](const TCommandOutcome& outcome) {
            TCommandOutcome told = outcome;
            told.Said = said->join(u'\n');
            if (first->Ended && first->Chosen) {
                if (!told.Said.isEmpty())
                    Boxes_.Show(
                        MessageBoxRequest(ApplicationTitleText(), WithFinalFullStop(told.Said)));
                StartRecordedWrite(kind, *first->Chosen);
                return;
            }
            EndCommand(kind, port, told);
        });
}

void TForm1::EndCommand(ECommandKind kind, const QString& port, const TCommandOutcome& outcome) {
    if (outcome.Fields && kind == ECommandKind::Read) {
        ShowFields(*outcome.Fields);
        SettingsLast_ = std::uint8_t(outcome.Bytes - 1);
        Edited_->Clear();
    } else if (outcome.Fields) {
        // The boxes of values stored otherwise now show what the tracker holds.
        TConfigFields shown = GatherFields();
        for (const TFieldInfo* field : Marks_->MarkedFields())
            shown.*field->Text = (*outcome.Fields).*field->Text;
        ShowFields(shown);
        Edited_->Clear();
    }
    const TStatusLine status = CommandStatusLine(kind, port, outcome, QTime::currentTime());
    ShowStatus(status);
    if (outcome.End == ECommandEnd::Done)
        SetLastPort(port);
    if (!outcome.Said.isEmpty())
        Boxes_.Show(MessageBoxRequest(ApplicationTitleText(), WithFinalFullStop(outcome.Said)));
    bool goOn = false;
    if (outcome.TrackerMidRequest) {
        const QString restarted = tr("Switched off and on");
        goOn = Boxes_.Ask({.Title = ApplicationTitleText(),
                           .Text = WithFinalFullStop(outcome.Error),
                           .Detail = tr("Switch the tracker off and on, then press “%1” to "
                                        "go on.")
                                         .arg(restarted),
                           .Buttons = {restarted, tr("Cancel")},
                           .Default = 1,
                           .Escape = 1}) == 0;
    } else if (outcome.End == ECommandEnd::Failed) {
        ShowError(outcome.Error, outcome.ErrorDetail);
    }
    if (goOn) {
        // The same command again, the tracker now known to wait for a request.
        StartExchange(kind, LastExchange_,
                      {.TrackerRestarted = true, .OfferRecord = LastStart_.OfferRecord});
        return;
    }
    // The Read that a recorded image's Write took the place of, on the same port; the Write's
    // line stays until the Read says more.
    const bool readNext = std::exchange(ReadAfterRecordedWrite_, false) &&
                          outcome.End == ECommandEnd::Done && !ClosePending_;
    if (readNext) {
        StartRead();
        ShowStatus(status);
        return;
    }
    EndBusy();
}

void TForm1::EndBusy() {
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
        bar->setAccessibleDescription({});
        return;
    }
    // The bar shows the line's brief form, made to fit the designed width; a long file name is
    // shortened in its middle, an error without a brief form cut at its end. The whole line, with
    // the paths and the reason, is the tooltip and what a screen reader reads as the bar's
    // description.
    bar->showMessage(FittedBrief(line, bar->fontMetrics(), StatusRoom(*bar)));
    const QString whole = line.ToolTip.isEmpty() ? line.Text : line.Text + u'\n' + line.ToolTip;
    bar->setToolTip(whole);
    bar->setAccessibleDescription(whole);
}

void TForm1::SetBusy(bool busy) {
    // Busy_ first: a focused control that is disabled keeps the focus (focusNextPrevChild). A
    // command that follows another keeps the focus of the first.
    const bool wasBusy = Busy_;
    Busy_ = busy;
    setProperty("busy", busy);
    if (busy && !wasBusy)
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
    // One change for a screen reader: the window is busy, or no longer.
    if (busy == wasBusy)
        return;
    QAccessible::State changed;
    changed.busy = true;
    QAccessibleStateChangeEvent announce(this, changed);
    QAccessible::updateAccessibility(&announce);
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
