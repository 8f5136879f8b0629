/*
 * Keeps two names for one port: the text of the box, which is the name to open, and the short form
 * drawn while the box has no focus. RefreshPorts fills the list from Source_ and tags its rows
 * with item roles, which the delegate reads for the label and the next refresh reads to find the
 * rows it may remove. TPortEdit and TPortBox call each other: the box elides the name with the
 * font and room of the edit, and the edit paints the result.
 */
#include "app/port_box.h"

#include "link/port_name.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vormel {

namespace {

// Marks the entries that RefreshPorts put there (and takes away again).
constexpr int SystemPortRole = Qt::UserRole + 2;

// Shows an entry's label where it has one, else its text.
class TPortLabelDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // The base call fills in the item's text first; the label then replaces it for drawing and
        // measuring only, so choosing the entry still yields the name.
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant label = index.data(TPortBox::LabelRole);
        if (label.isValid())
            option->text = label.toString();
    }
};

// The text part of the box: while it has no focus it draws the port's short name in place of
// its text, which stays the full name the commands open.
class TPortEdit final : public QLineEdit {
  public:
    explicit TPortEdit(TPortBox* box) : QLineEdit(box), Box_(box) {}

  protected:
    void paintEvent(QPaintEvent* event) override {
        // The usual drawing, with cursor and selection, serves while the user edits or when the
        // short name equals the text, as for "COM1".
        if (hasFocus() || Box_->ShownName() == text()) {
            QLineEdit::paintEvent(event);
            return;
        }
        QPainter painter(this);
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
        painter.setPen(palette().color(QPalette::Text));
        painter.setFont(ShownFont());
        painter.drawText(TextRoom(), Qt::AlignLeft | Qt::AlignVCenter, Box_->ShownName());
    }
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        // What paintEvent draws depends on the focus, so each change of focus asks for a repaint.
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        update();
    }

  public:
    // Where the short name is drawn: the whole contents, inside the margins (the list's frame
    // keeps it clear of the border).
    QRect TextRoom() const {
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        return style()
            ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
            .marginsRemoved(textMargins());
    }
    // The box's font, condensed as far as 80 % of its width where that lets the short name
    // fit whole ("ttyUSB0" in the 57-pixel box).
    QFont ShownFont() const {
        const QString name = ShortPortName(text());
        QFont shown = font();
        const int room = TextRoom().width();
        // Captures `shown` by reference, so each call measures the stretch set last.
        const auto cut = [&] {
            return QFontMetrics(shown).elidedText(name, Qt::ElideMiddle, room) != name;
        };
        // Tries 90, 85 and 80 in turn and stops at the first that fits; a name that fits at full
        // width is not condensed. One still too long at 80 is elided by ShownName.
        for (int stretch = 90; stretch >= 80 && cut(); stretch -= 5)
            shown.setStretch(stretch);
        return shown;
    }

  private:
    TPortBox* Box_;
};

} // namespace

// The longer folders are tested before /dev/, else a by-id name would keep "serial/by-id/" in
// front. "/dev/pts/9" gives "pts/9" and "/tmp/x/tty" gives "tty"; "/dev/" alone has no name part
// and comes back whole.
QString ShortPortName(const QString& path) {
    if (!path.startsWith(u'/'))
        return path;
    for (const QString& folder :
         {QStringLiteral("/dev/serial/by-id/"), QStringLiteral("/dev/serial/by-path/")})
        if (path.startsWith(folder) && path.size() > folder.size())
            return path.mid(folder.size());
    const QString dev = QStringLiteral("/dev/");
    if (path.startsWith(dev) && path.size() > dev.size())
        return path.mid(dev.size());
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

TPortBox::TPortBox(QWidget* parent) : QComboBox(parent), Source_(&ListSerialPorts) {
    setItemDelegate(new TPortLabelDelegate(this));
    setLineEdit(new TPortEdit(this));
    connect(this, &QComboBox::editTextChanged, this, &TPortBox::Describe);
}

QString TPortBox::ShownName() const {
    // The cast holds only because the constructor installs a TPortEdit; the line edit must not be
    // replaced by another class.
    const auto* edit = static_cast<const TPortEdit*>(lineEdit());
    return QFontMetrics(edit->ShownFont())
        .elidedText(ShortPortName(currentText()), Qt::ElideMiddle, edit->TextRoom().width());
}

// Runs at each change of the text, and FullPath looks at the file system each time.
void TPortBox::Describe() {
    const QString path = currentText().isEmpty() ? QString() : FullPath();
    setAccessibleDescription(path);
    lineEdit()->setAccessibleDescription(path);
}

// `source` must be callable, as RefreshPorts calls it without a test. With `refreshNow` false the
// new source is first asked at the next refresh, at the latest when the list opens.
void TPortBox::SetPortSource(TPortSource source, bool refreshNow) {
    Source_ = std::move(source);
    if (refreshNow)
        RefreshPorts();
}

void TPortBox::RefreshPorts() {
    // Taking items away and adding them may move the current item and with it the text.
    const QString text = currentText();
    const int cursor = lineEdit() ? lineEdit()->cursorPosition() : 0;
    // Goes backwards because removing a row shifts those after it.
    for (int i = count() - 1; i >= 0; --i) {
        if (itemData(i, SystemPortRole).toBool())
            removeItem(i);
    }
    for (const TPortEntry& entry : Source_()) {
        const QString name =
            QString::fromStdString(entry.StableName.empty() ? entry.Device : entry.StableName);
        // A name already listed, by a designed item or an earlier entry, is not added twice.
        if (findText(name, Qt::MatchExactly) >= 0)
            continue;
        addItem(name);
        const int row = count() - 1;
        // Without this mark the next refresh would leave the row in place, even after its port is
        // gone.
        setItemData(row, true, SystemPortRole);
        setItemData(row, QString::fromStdString(PortLabel(entry)), LabelRole);
        setItemData(row, name, Qt::ToolTipRole);
    }
    // Setting the text moves the cursor to the end, so its old position is put back too.
    if (currentText() != text) {
        setEditText(text);
        if (lineEdit())
            lineEdit()->setCursorPosition(cursor);
    }
}

QString TPortBox::FullPath() const {
    const std::string device = ResolvePortName(currentText().toStdString()).DevicePath;
    QString path = QString::fromStdString(device);
    std::error_code error;
    // With the error code a missing device does not throw: the path is then given alone, as it is
    // when no link leads elsewhere.
    const std::filesystem::path target = std::filesystem::canonical(device, error);
    if (!error && target != std::filesystem::path(device))
        path += QStringLiteral(" \u2192 ") + QString::fromStdString(target.string());
    return path;
}

void TPortBox::showPopup() {
    // The refresh comes first, so that the width is measured over the entries about to be shown.
    RefreshPorts();
    WidenPopup();
    QComboBox::showPopup();
}

void TPortBox::WidenPopup() {
    QAbstractItemView* list = view();
    int width = list->sizeHintForColumn(0);
    if (count() > maxVisibleItems())
        width += list->verticalScrollBar()->sizeHint().width();
    // A widest entry of 300 with a frame of 1 gives 310. This is only a minimum for the list,
    // never less than the width of the box, which itself is not resized.
    width += 2 * list->frameWidth() + 8;
    list->setMinimumWidth(std::max(width, this->width()));
}

bool TPortBox::event(QEvent* event) {
    // The path is worked out as the tooltip opens, so it follows the present links; an empty box
    // falls through to the usual handling.
    if (event->type() == QEvent::ToolTip && !currentText().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), FullPath(), this);
        return true;
    }
    return QComboBox::event(event);
}

} // namespace vormel
