/*
 * Keeps a combo box's list in step with the serial ports now present. showPopup rebuilds the
 * marked entries before the list opens, so the source runs on each opening. An entry has two
 * strings: its item text, which lands in the edit line and which FullPath resolves, and its label,
 * which the delegate draws in the list.
 */
#include "app/port_box.h"

#include "link/port_name.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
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
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant label = index.data(TPortBox::LabelRole);
        if (label.isValid())
            option->text = label.toString();
    }
};

} // namespace

TPortBox::TPortBox(QWidget* parent) : QComboBox(parent), Source_(&ListSerialPorts) {
    setItemDelegate(new TPortLabelDelegate(this));
}

// RefreshPorts calls the source unchecked, so it must hold a callable function.
void TPortBox::SetPortSource(TPortSource source, bool refreshNow) {
    Source_ = std::move(source);
    if (refreshNow)
        RefreshPorts();
}

void TPortBox::RefreshPorts() {
    // Taking items away and adding them may move the current item and with it the text.
    const QString text = currentText();
    const int cursor = lineEdit() ? lineEdit()->cursorPosition() : 0;
    // Counts down because removeItem moves the later rows up by one; counting up would step over
    // the entry after each removed one.
    for (int i = count() - 1; i >= 0; --i) {
        if (itemData(i, SystemPortRole).toBool())
            removeItem(i);
    }
    for (const TPortEntry& entry : Source_()) {
        const QString name =
            QString::fromStdString(entry.StableName.empty() ? entry.Device : entry.StableName);
        // A name already listed, whether designed or given twice by the source, keeps its first
        // entry. A designed item met here stays unmarked, so later refreshes do not take it away.
        if (findText(name, Qt::MatchExactly) >= 0)
            continue;
        addItem(name);
        const int row = count() - 1;
        setItemData(row, true, SystemPortRole);
        setItemData(row, QString::fromStdString(PortLabel(entry)), LabelRole);
        setItemData(row, name, Qt::ToolTipRole);
    }
    if (currentText() != text) {
        // setEditText leaves the cursor at the end, so the saved position is put back.
        setEditText(text);
        if (lineEdit())
            lineEdit()->setCursorPosition(cursor);
    }
}

QString TPortBox::FullPath() const {
    const std::string device = ResolvePortName(currentText().toStdString()).DevicePath;
    QString path = QString::fromStdString(device);
    std::error_code error;
    // With an error code a missing device does not throw; its path is then shown alone. A plain
    // device node resolves to itself and gets no arrow either.
    const std::filesystem::path target = std::filesystem::canonical(device, error);
    if (!error && target != std::filesystem::path(device))
        path += QStringLiteral(" \u2192 ") + QString::fromStdString(target.string());
    return path;
}

void TPortBox::showPopup() {
    RefreshPorts();
    WidenPopup();
    QComboBox::showPopup();
}

void TPortBox::WidenPopup() {
    QAbstractItemView* list = view();
    // The size hint comes through the delegate, so it measures the labels and not the item texts.
    int width = list->sizeHintForColumn(0);
    if (count() > maxVisibleItems())
        width += list->verticalScrollBar()->sizeHint().width();
    width += 2 * list->frameWidth() + 8;
    list->setMinimumWidth(std::max(width, this->width()));
}

bool TPortBox::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && !currentText().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), FullPath(), this);
        return true;
    }
    return QComboBox::event(event);
}

} // namespace vormel
