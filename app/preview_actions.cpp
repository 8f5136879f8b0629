/*
 * Ties two menu actions to a form and its two symbol boxes: one action opens a preview window, the
 * other a symbol chooser that writes its result back into both boxes. The background menu and the
 * boxes' own menus share the same two QAction objects, so the chooser's enabled state is set again
 * just before each menu shows it. An event filter on the boxes answers their tooltip events with
 * the symbol's picture when there is one.
 */
#include "app/preview_actions.h"

#include "app/symbol_chooser.h"
#include "app/symbol_pictures.h"
#include "config/aprs_symbols.h"
#include "config/text_codec.h"

#include <QAction>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolTip>

namespace vormel {

TPreviewActions::TPreviewActions(QWidget* form, QLineEdit* symbolTable, QLineEdit* symbolCode,
                                 TPreviewWindow::TGather gather)
    : QObject(form), Form_(form), SymbolTable_(symbolTable), SymbolCode_(symbolCode),
      Gather_(std::move(gather)), Preview_(new QAction(tr("&What the tracker sends…"), form)),
      ChooseSymbol_(new QAction(tr("Choose s&ymbol…"), form)) {
    Preview_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Preview_->setShortcutContext(Qt::WindowShortcut);
    connect(Preview_, &QAction::triggered, this, &TPreviewActions::OpenPreview);
    connect(ChooseSymbol_, &QAction::triggered, this, &TPreviewActions::OpenChooser);
    // A shortcut fires only for an action that belongs to a widget; without this line Ctrl+P would
    // depend on a menu holding the action.
    form->addAction(Preview_);
    for (QLineEdit* box : {symbolTable, symbolCode}) {
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this,
                [this, box](const QPoint& at) { ShowBoxMenu(box, at); });
        box->installEventFilter(this);
    }
}

// Table and code name one symbol together, so both boxes show the same picture and differ only in
// their own tooltip below it. An empty box, or a character outside Latin-1, gives '\0' for its
// half.
QString TPreviewActions::SymbolToolTip(const QLineEdit* box) const {
    const QString own = box->toolTip();
    const auto first = [](const QLineEdit* edit) {
        return edit->text().isEmpty() ? '\0' : edit->text().front().toLatin1();
    };
    const char table = first(SymbolTable_);
    const char code = first(SymbolCode_);
    const QString picture = TSymbolPictures::Installed().PictureHtml(table, code);
    if (picture.isEmpty())
        return own;
    const QString name = QString::fromStdString(Latin8ToUtf8(SymbolDescription(table, code)));
    // The result is HTML, so a plain tooltip is escaped first: "a < b" would otherwise be read as
    // markup.
    const QString ownHtml = Qt::mightBeRichText(own) ? own : own.toHtmlEscaped();
    // The three texts go in with one arg() call, which does not look for place markers inside what
    // it has just inserted.
    return QStringLiteral("<table><tr><td>%1</td><td style=\"vertical-align: middle\">%2</td>"
                          "</tr></table>%3")
        .arg(picture, name.toHtmlEscaped(),
             ownHtml.isEmpty() ? QString() : "<p>" + ownHtml + "</p>");
}

bool TPreviewActions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && (watched == SymbolTable_ || watched == SymbolCode_)) {
        auto* box = static_cast<QLineEdit*>(watched);
        const QString tip = SymbolToolTip(box);
        // Equal texts mean that there is no picture; the event then goes on and the box shows its
        // tooltip in the usual way.
        if (tip != box->toolTip()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, box);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TPreviewActions::AddTo(QMenu* menu) {
    // The symbol boxes take no input while a command runs; nor does the chooser then.
    ChooseSymbol_->setEnabled(SymbolTable_->isEnabled() && SymbolCode_->isEnabled());
    menu->addSeparator();
    menu->addAction(Preview_);
    menu->addAction(ChooseSymbol_);
}

void TPreviewActions::ShowBoxMenu(QLineEdit* box, const QPoint& at) {
    QMenu* menu = box->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("SymbolBoxMenu"));
    // popup() returns at once, so the menu has to outlive this call and deletes itself on closing.
    // The chooser action belongs to the form and survives it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    ChooseSymbol_->setEnabled(box->isEnabled());
    menu->addSeparator();
    menu->addAction(ChooseSymbol_);
    menu->popup(box->mapToGlobal(at));
}

void TPreviewActions::OpenPreview() {
    // Window_ is a QPointer: it turns null if the window is deleted, and the next call makes a new
    // one.
    if (!Window_)
        Window_ = new TPreviewWindow(Form_, Gather_);
    Window_->ShowBeside(Form_);
    Window_->raise();
    Window_->activateWindow();
}

void TPreviewActions::OpenChooser() {
    const auto first = [](const QLineEdit* box) {
        return box->text().isEmpty() ? QChar() : box->text().front();
    };
    auto* chooser = new TSymbolChooser(Form_, first(SymbolTable_), first(SymbolCode_));
    connect(chooser, &TSymbolChooser::Chosen, this, [this](QChar table, QChar code) {
        // Each setText() sends its own textChanged, so between the two lines a listener sees the
        // new table with the old code. SymbolChosen follows when both are set.
        SymbolTable_->setText(QString(table));
        SymbolCode_->setText(QString(code));
        emit SymbolChosen();
    });
    chooser->open();
}

} // namespace vormel
