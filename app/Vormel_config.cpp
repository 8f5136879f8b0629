#include "app/Vormel_config.h"

#include "app/command_thread.h"
#include "app/error_text.h"
#include "app/prefix_completion.h"
#include "app/tracker_commands.h"
#include "config/encode_image.h"
#include "config/text_codec.h"
#include "link/tracker_session.h"
#include "ui_Vormel_config.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QSerialPortInfo>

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

// The 8-bit field text as the window shows it; it ends at the first code 0.
QString ToWindowText(const std::string& text8) {
    const std::string shown = text8.substr(0, text8.find('\0'));
    return QString::fromStdString(Latin8ToUtf8(shown));
}

std::string ToFieldText(const QString& text) {
    return Utf8ToLatin8(text.toStdString());
}

// The title of both boxes: the program sets the application name to its title at start.
QString ApplicationTitleText() {
    return QCoreApplication::applicationName();
}

} // namespace

TForm1::TForm1(IMessageBoxes& boxes, QWidget* parent)
    : QWidget(parent), Boxes_(boxes), Ui_(std::make_unique<Ui::TForm1>()), NoTrackerCall_(this),
      Worker_(std::make_unique<TCommandThread>(this)) {
    Ui_->setupUi(this);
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
    Worker_->start();
}

TForm1::~TForm1() {
    // A worker waiting for the "device not connected" box must not wait for a window that
    // is gone; then the worker ends after its command and closes the port.
    NoTrackerCall_.Release();
    Worker_.reset();
}

void TForm1::AddSystemPorts() {
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        const QString location = info.systemLocation();
        if (Ui_->ComboBox1->findText(location) < 0)
            Ui_->ComboBox1->addItem(location);
    }
}

void TForm1::ShowFields(const TConfigFields& fields) {
    Ui_->Edit1->setText(ToWindowText(fields.CallSign));
    Ui_->Edit2->setText(ToWindowText(fields.Path));
    Ui_->Edit3->setText(ToWindowText(fields.SymbolTable));
    Ui_->Edit4->setText(ToWindowText(fields.SymbolCode));
    Ui_->Edit5->setText(ToWindowText(fields.BeaconText));
    Ui_->Edit6->setText(ToWindowText(fields.BeaconInterval));
    Ui_->Edit7->setText(ToWindowText(fields.TxDelay));
    Ui_->ComboBox2->setEditText(ToWindowText(fields.PathingRate));
    Ui_->Edit12->setText(ToWindowText(fields.BeaconTextInterval));
    Ui_->Edit8->setText(ToWindowText(fields.LowSpeed));
    Ui_->Edit9->setText(ToWindowText(fields.HighSpeed));
    Ui_->Edit10->setText(ToWindowText(fields.SlowBeaconRate));
    Ui_->Edit11->setText(ToWindowText(fields.FastBeaconRate));
    Ui_->Edit15->setText(ToWindowText(fields.GpsConfig));
    Ui_->CheckBox1->setChecked(fields.CseSpd);
    Ui_->CheckBox2->setChecked(fields.Altitude);
}

TConfigFields TForm1::GatherFields() const {
    TConfigFields fields;
    fields.CallSign = ToFieldText(Ui_->Edit1->text());
    fields.Path = ToFieldText(Ui_->Edit2->text());
    fields.SymbolTable = ToFieldText(Ui_->Edit3->text());
    fields.SymbolCode = ToFieldText(Ui_->Edit4->text());
    fields.BeaconText = ToFieldText(Ui_->Edit5->text());
    fields.BeaconInterval = ToFieldText(Ui_->Edit6->text());
    fields.TxDelay = ToFieldText(Ui_->Edit7->text());
    fields.PathingRate = ToFieldText(Ui_->ComboBox2->currentText());
    fields.BeaconTextInterval = ToFieldText(Ui_->Edit12->text());
    fields.LowSpeed = ToFieldText(Ui_->Edit8->text());
    fields.HighSpeed = ToFieldText(Ui_->Edit9->text());
    fields.SlowBeaconRate = ToFieldText(Ui_->Edit10->text());
    fields.FastBeaconRate = ToFieldText(Ui_->Edit11->text());
    fields.GpsConfig = ToFieldText(Ui_->Edit15->text());
    fields.CseSpd = Ui_->CheckBox1->isChecked();
    fields.Altitude = Ui_->CheckBox2->isChecked();
    return fields;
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
    StartExchange([port = PortName()](TTrackerLink& link, const TSessionHooks& hooks) {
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
    TConfigImage image;
    try {
        image = EncodeImage(GatherFields());
    } catch (const std::exception& error) {
        ShowError(ErrorText(error));
        emit CommandEnded();
        return;
    }
    StartExchange([port = PortName(), image](TTrackerLink& link, const TSessionHooks& hooks) {
        return WriteCommand(link, port, image, hooks);
    });
}

void TForm1::StartExchange(TExchange exchange) {
    SetBusy(true);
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
                  [this](const TCommandOutcome& outcome) { EndCommand(outcome); });
}

void TForm1::EndCommand(const TCommandOutcome& outcome) {
    if (outcome.Fields)
        ShowFields(*outcome.Fields);
    if (outcome.End == ECommandEnd::Failed)
        ShowError(outcome.Error);
    SetBusy(false);
    if (ClosePending_) {
        ClosePending_ = false;
        close();
    }
    emit CommandEnded();
}

void TForm1::ShowError(const QString& message) {
    Boxes_.Show(ErrorBoxRequest(ApplicationTitleText(), message));
}

QList<QWidget*> TForm1::InputControls() const {
    return {Ui_->Edit1,     Ui_->Edit2,     Ui_->Edit3,   Ui_->Edit4,     Ui_->Edit5,
            Ui_->Edit6,     Ui_->Edit7,     Ui_->Edit8,   Ui_->Edit9,     Ui_->Edit10,
            Ui_->Edit11,    Ui_->Edit12,    Ui_->Edit15,  Ui_->ComboBox1, Ui_->ComboBox2,
            Ui_->CheckBox1, Ui_->CheckBox2, Ui_->Button1, Ui_->Button2};
}

void TForm1::SetBusy(bool busy) {
    Busy_ = busy;
    if (busy)
        FocusBeforeCommand_ = focusWidget();
    // Disabled controls drop keys and clicks, so nothing made during the command is
    // replayed after it.
    for (QWidget* control : InputControls())
        control->setEnabled(!busy);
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
