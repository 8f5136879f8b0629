/*
 * Shows what the form's current values would make the tracker send. A change in a followed widget
 * leads to Refresh, which gathers the fields, encodes them into an image, and fills the text, the
 * symbol line and the chart from a preview of that image; a value that does not convert puts its
 * reason there instead. The window's place is worked out once, at the first ShowBeside, and stored
 * on hiding or destruction if it has changed since.
 */
#include "app/preview_window.h"

#include "app/field_boxes.h"
#include "app/smart_beaconing_chart.h"
#include "app/symbol_pictures.h"
#include "app/transfer_settings.h"
#include "app/window_placement.h"
#include "config/aprs_symbols.h"
#include "config/convert_error.h"
#include "config/encode_image.h"
#include "config/text_codec.h"
#include "config/tracker_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWindow>

namespace vormel {

namespace {

QString FromLines(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines)
        text.append(QString::fromStdString(Latin8ToUtf8(line)));
    return text.join(u'\n');
}

QString SamplesText(const TFrameSamples& samples) {
    return TPreviewWindow::tr("Position %1,%2, course %3, speed %4 km/h and altitude %5 m are "
                              "samples; the tracker sends what its GPS gives.")
        .arg(samples.Latitude)
        .arg(samples.Longitude)
        .arg(samples.Course)
        .arg(samples.SpeedKmh)
        .arg(samples.AltitudeM);
}

} // namespace

// With Qt::Window and a parent the widget is a window of its own that `form` still deletes.
// Refresh runs before the constructor ends, so `gather` must already work when it is passed in.
TPreviewWindow::TPreviewWindow(QWidget* form, TGather gather)
    : QWidget(form, Qt::Window), Gather_(std::move(gather)), SymbolPicture_(new QLabel(this)),
      Symbol_(new QLabel(this)), Frames_(new QPlainTextEdit(this)), Trackers_(new QSpinBox(this)),
      ChartView_(new QComboBox(this)), Chart_(new TSmartBeaconingChart(this)) {
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(tr("What the tracker sends"));
    Symbol_->setObjectName(QStringLiteral("SymbolName"));
    Symbol_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Frames_->setObjectName(QStringLiteral("Frames"));
    Frames_->setReadOnly(true);
    Frames_->setLineWrapMode(QPlainTextEdit::NoWrap);
    Frames_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Frames_->setAccessibleName(tr("Frames, airtime and SmartBeaconing"));
    auto* samples = new QLabel(SamplesText(TFrameSamples{}), this);
    samples->setWordWrap(true);
    // The group whose channel time the table shows, and which view the chart takes.
    Trackers_->setObjectName(QStringLiteral("Trackers"));
    Trackers_->setRange(1, MostTrackers);
    Trackers_->setAccessibleName(tr("Trackers on the channel"));
    Trackers_->setToolTip(tr("How many trackers alike share the channel: the table shows their "
                             "channel time an hour beside one tracker's"));
    auto* trackersLabel = new QLabel(tr("&Trackers on the channel:"), this);
    trackersLabel->setBuddy(Trackers_);
    ChartView_->setObjectName(QStringLiteral("ChartView"));
    // The order of the two items matters: the handler below takes index 1 for the distance view
    // and any other index for the interval.
    ChartView_->addItem(tr("Interval over speed"));
    ChartView_->addItem(tr("Distance between beacons over speed"));
    ChartView_->setAccessibleName(tr("Chart view"));
    auto* viewLabel = new QLabel(tr("&Chart:"), this);
    viewLabel->setBuddy(ChartView_);
    auto* controls = new QHBoxLayout;
    controls->addWidget(trackersLabel);
    controls->addWidget(Trackers_);
    controls->addStretch();
    controls->addWidget(viewLabel);
    controls->addWidget(ChartView_);

    SymbolPicture_->setObjectName(QStringLiteral("SymbolPicture"));
    SymbolPicture_->setAccessibleName(tr("Symbol picture"));
    auto* symbol = new QHBoxLayout;
    symbol->addWidget(SymbolPicture_);
    symbol->addWidget(Symbol_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(symbol);
    layout->addWidget(Frames_, 3);
    layout->addWidget(samples);
    layout->addLayout(controls);
    layout->addWidget(Chart_, 2);
    // Connected only after the range and the items are set, since those calls can send the same
    // signals.
    connect(Trackers_, &QSpinBox::valueChanged, this, &TPreviewWindow::Refresh);
    connect(ChartView_, &QComboBox::currentIndexChanged, this, [this](int index) {
        Chart_->SetView(index == 1 ? TSmartBeaconingChart::EView::Distance
                                   : TSmartBeaconingChart::EView::Interval);
    });
    resize(760, 600);

    Follow(form);
    Refresh();
}

// Once ~QWidget runs, hideEvent of this class is no longer reached, so a window still open has its
// place stored here.
TPreviewWindow::~TPreviewWindow() {
    // The program ends with the window open.
    if (isVisible())
        RememberPlace();
}

void TPreviewWindow::ShowBeside(const QWidget* main) {
    if (!Placed_)
        Place(main);
    show();
}

// Reckons in sizes with the frame, because move() takes the frame's top left while resize() takes
// the size without it. With margins of 1 left, right and below and 30 above, a remembered 760 x
// 600 becomes 762 x 631 for the placing and is shrunk back to 760 x 600 for resize().
void TPreviewWindow::Place(const QWidget* main) {
    Placed_ = true;
    // The window system puts the same frame around both windows; the main window's is known.
    const QMargins margins =
        main->windowHandle() ? main->windowHandle()->frameMargins() : QMargins();
    QRect frame; // top left as move() takes it, the size with the frame
    if (const std::optional<QRect> remembered = PreviewPlace()) {
        frame = QRect(remembered->topLeft(), remembered->size().grownBy(margins));
        // screenAt() gives null when the centre lies on no screen, for instance after a monitor
        // was unplugged; the main window's screen is taken then.
        QScreen* screen = QGuiApplication::screenAt(frame.center());
        if (!screen)
            screen = main->screen();
        // A screen smaller than the one it was left on, or a hand-edited file: kept on this one.
        frame.setSize(frame.size().boundedTo(screen->availableGeometry().size()));
        // Comes after the size is cut to the screen, so that the place is sought for a frame that
        // can fit.
        frame.moveTopLeft(PlaceOnScreen(frame, screen->availableGeometry()));
    } else {
        frame = PlaceBeside(size().grownBy(margins), main->frameGeometry(),
                            main->screen()->availableGeometry(),
                            minimumSizeHint().width() + margins.left() + margins.right());
    }
    resize(frame.size().shrunkBy(margins));
    move(frame.topLeft());
    // Read back from the window, in the same form RememberPlace compares: pos() and the size
    // without the frame.
    PlacedFrame_ = QRect(pos(), size());
}

// Stores the top left with the frame and the size without it, which is why Place adds the margins
// again. Taking over the new frame at the end means that hiding the window twice without moving it
// stores nothing the second time.
void TPreviewWindow::RememberPlace() {
    const QRect frame(pos(), size());
    // Only a place the user chose: the one given here follows the main window.
    if (frame != PlacedFrame_)
        SetPreviewPlace(frame);
    PlacedFrame_ = frame;
}

void TPreviewWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    RememberPlace();
}

// Connects the widgets that exist now; one added to the form later is not followed. The window is
// itself a child of `form`, so its own chart box and the line edit inside its spin box are found
// as well.
void TPreviewWindow::Follow(QWidget* form) {
    for (QLineEdit* edit : form->findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, &TPreviewWindow::Refresh);
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        connect(box, &QCheckBox::toggled, this, &TPreviewWindow::Refresh);
    // A combo box's choice; an editable one's typing comes through its line edit above.
    for (QComboBox* box : form->findChildren<QComboBox*>())
        connect(box, &QComboBox::currentIndexChanged, this, &TPreviewWindow::Refresh);
}

void TPreviewWindow::ShowPicture(const TConfigFields& fields) {
    const auto first = [](const std::string& text) { return text.empty() ? '\0' : text.front(); };
    const QImage picture =
        TSymbolPictures::Installed().Picture(first(fields.SymbolTable), first(fields.SymbolCode));
    SymbolPicture_->setPixmap(picture.isNull() ? QPixmap()
                                               : QPixmap::fromImage(picture.scaled(40, 40)));
    // Hiding the label gives its room in the row to the symbol's name.
    SymbolPicture_->setVisible(!picture.isNull());
}

void TPreviewWindow::Refresh() {
    TConfigFields fields = Gather_();
    // Done before the encoding, so the picture follows the boxes even while some other field does
    // not convert.
    ShowPicture(fields);
    // A Write puts the call sign into upper case first; the tracker sends what it stores.
    fields.CallSign = UpperCaseCallSign(fields.CallSign);
    TConfigImage image;
    try {
        // Throws when a value does not convert. The handler then replaces the symbol line, the
        // text and the chart together, so nothing from the last good image stays on show.
        image = EncodeImage(fields);
    } catch (const EConvertError& error) {
        const QString why =
            (error.Setting().empty() ? QString()
                                     : SettingLabel(error.Setting()) + QStringLiteral(": ")) +
            QString::fromUtf8(error.what());
        // Without an image the name comes straight from the fields, so the symbol line stays
        // current while a number is half typed.
        Symbol_->setText(tr("Symbol: %1")
                             .arg(QString::fromStdString(Latin8ToUtf8(
                                 SymbolDescription(fields.SymbolTable, fields.SymbolCode)))));
        Frames_->setPlainText(
            tr("No frame: %1.\nThe fields give no image to send until every number converts.")
                .arg(why));
        Chart_->ClearRule(tr("No chart: %1.").arg(why));
        return;
    }
    const TTrackerPreview preview = PreviewImage(image, TFrameSamples{}, Trackers_->value());
    Symbol_->setText(tr("Symbol: %1").arg(QString::fromStdString(Latin8ToUtf8(preview.Symbol))));
    std::vector<std::string> lines = FrameLines(preview);
    // Relies on FrameLines giving at least one line and the symbol as its last; a change of that
    // order has to be followed here.
    lines.pop_back(); // the symbol has its own line above
    lines.push_back("");
    // An empty line closes each part. When there are no warnings this leaves several at the end,
    // which trimmed() takes off below.
    for (const auto& part : {SmartBeaconingLines(preview), WarningLines(preview)}) {
        lines.insert(lines.end(), part.begin(), part.end());
        lines.push_back("");
    }
    Frames_->setPlainText(FromLines(lines).trimmed());
    Chart_->SetRule(preview.Rule);
}

} // namespace vormel
