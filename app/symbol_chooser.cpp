/*
 * Lets the user pick a symbol from a list and sends its table and code with Chosen. Each row
 * carries these two characters as item data, and the start selection, Filter and Choose go by them
 * and not by the row's text. Filter hides rows instead of removing them and moves the current row
 * to a visible one, or to none when nothing matches. Choose takes the current row, whichever of
 * the list, the search box or "OK" called it.
 */
#include "app/symbol_chooser.h"

#include "app/symbol_pictures.h"
#include "config/aprs_symbols.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace vormel {

namespace {

// Qt leaves the roles from Qt::UserRole upwards to the application, so these do not clash with the
// item's text or icon.
constexpr int TableRole = Qt::UserRole;
constexpr int CodeRole = Qt::UserRole + 1;

QString ItemText(const TAprsSymbol& symbol) {
    return QStringLiteral("%1%2   %3")
        .arg(QChar(symbol.Table), QChar(symbol.Code),
             QString::fromStdString(ShownSymbolName(symbol)));
}

} // namespace

TSymbolChooser::TSymbolChooser(QWidget* parent, QChar table, QChar code)
    : QDialog(parent), Search_(new QLineEdit(this)), List_(new QListWidget(this)),
      Overlay_(new QComboBox(this)) {
    setObjectName(QStringLiteral("SymbolChooser"));
    setWindowTitle(tr("Choose symbol"));
    // The dialog deletes itself once closed, so it has to be made with new, and its pointer must
    // not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    Search_->setObjectName(QStringLiteral("SymbolSearch"));
    Search_->setPlaceholderText(tr("Words of the name, e.g. fire truck"));
    Search_->setClearButtonEnabled(true);
    List_->setObjectName(QStringLiteral("SymbolList"));
    Overlay_->setObjectName(QStringLiteral("Overlay"));
    // "none" must stay the first entry: Choose takes an index above 0 as an overlay.
    Overlay_->addItem(tr("none"));
    for (char c = '0'; c <= '9'; ++c)
        Overlay_->addItem(QString(QChar(c)));
    for (char c = 'A'; c <= 'Z'; ++c)
        Overlay_->addItem(QString(QChar(c)));
    Overlay_->setToolTip(tr("A digit or letter drawn on a symbol of the alternate table; it "
                            "takes the place of \"\\\" in Symbol Table"));

    // With xastir-data installed each symbol shows its picture.
    const TSymbolPictures& pictures = TSymbolPictures::Installed();
    if (!pictures.IsEmpty())
        List_->setIconSize(QSize(20, 20));
    for (const TAprsSymbol& symbol : AprsSymbols()) {
        auto* item = new QListWidgetItem(ItemText(symbol), List_);
        // A symbol without a picture keeps its row, with text only.
        if (const QImage picture = pictures.Picture(symbol.Table, symbol.Code); !picture.isNull())
            item->setIcon(QIcon(QPixmap::fromImage(picture)));
        item->setData(TableRole, QChar(symbol.Table));
        item->setData(CodeRole, QChar(symbol.Code));
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* form = new QFormLayout;
    form->addRow(tr("&Search:"), Search_);
    form->addRow(tr("&Overlay:"), Overlay_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(List_);
    layout->addWidget(buttons);
    resize(380, 460);

    connect(Search_, &QLineEdit::textChanged, this, &TSymbolChooser::Filter);
    connect(List_, &QListWidget::itemActivated, this, &TSymbolChooser::Choose);
    // Runs also when Filter leaves no current row, which turns off both "OK" and the overlay list.
    // It is connected before the first row is selected below, so that this selection already sets
    // both.
    connect(List_, &QListWidget::currentItemChanged, this, [this, buttons] {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(List_->currentItem() != nullptr);
        const QListWidgetItem* item = List_->currentItem();
        Overlay_->setEnabled(item && item->data(TableRole).toChar() == u'\\');
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &TSymbolChooser::Choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter in the search box chooses the symbol the list has at its top.
    connect(Search_, &QLineEdit::returnPressed, this, &TSymbolChooser::Choose);

    // The overlay is set from the table character itself, so a dialog opened with table "5" shows
    // 5 in the overlay list even when the row found belongs to the alternate table.
    const bool overlay = IsSymbolOverlay(table.toLatin1());
    if (overlay)
        Overlay_->setCurrentText(QString(table));
    // A named overlay is its own row; another overlay is the alternate table's row with the
    // overlay chosen.
    const std::optional<TAprsSymbol> found = FindSymbol(table.toLatin1(), code.toLatin1());
    // Rows are compared with the table FindSymbol reports, as an overlay character is mostly not a
    // row's own table. When it finds nothing, the given table is tried, and with no match the
    // first row is selected.
    const QChar lookIn = found ? QChar(found->Table) : table;
    for (int row = 0; row < List_->count(); ++row)
        if (List_->item(row)->data(TableRole).toChar() == lookIn &&
            List_->item(row)->data(CodeRole).toChar() == code)
            List_->setCurrentRow(row);
    if (!List_->currentItem())
        List_->setCurrentRow(0);
    Search_->setFocus();
}

// Splits the search text at spaces and drops empty parts, so "fire  truck" with two spaces still
// gives two words. A row stays visible when its table and code are among the symbols matching
// them.
void TSymbolChooser::Filter() {
    std::vector<std::string> words;
    for (const QString& word : Search_->text().split(u' ', Qt::SkipEmptyParts))
        words.push_back(word.toStdString());
    const std::vector<TAprsSymbol> matching = SymbolsMatching(words);
    QListWidgetItem* first = nullptr;
    for (int row = 0; row < List_->count(); ++row) {
        QListWidgetItem* item = List_->item(row);
        const bool shown = std::any_of(matching.begin(), matching.end(), [item](const auto& s) {
            return item->data(TableRole).toChar() == QChar(s.Table) &&
                   item->data(CodeRole).toChar() == QChar(s.Code);
        });
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    // The user's row is kept while it still matches; otherwise the first visible row becomes
    // current. With no match first is null, which clears the current row, and Choose then does
    // nothing.
    if (!List_->currentItem() || List_->currentItem()->isHidden())
        List_->setCurrentItem(first);
}

void TSymbolChooser::Choose() {
    const QListWidgetItem* item = List_->currentItem();
    if (!item || item->isHidden())
        return;
    QChar table = item->data(TableRole).toChar();
    // An overlay counts only on a row of the alternate table. With 5 chosen, the row "\" and "#"
    // is sent as "5" and "#", while a row of the table "/" is sent unchanged although the list may
    // still show 5.
    if (table == u'\\' && Overlay_->currentIndex() > 0)
        table = Overlay_->currentText().front();
    // Chosen is sent before accept() closes the dialog, so receivers have the symbol before they
    // hear of the closing.
    emit Chosen(table, item->data(CodeRole).toChar());
    accept();
}

} // namespace vormel
