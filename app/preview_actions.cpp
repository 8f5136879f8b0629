#include "app/preview_actions.h"

#include "app/symbol_chooser.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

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
    form->addAction(Preview_);
    for (QLineEdit* box : {symbolTable, symbolCode}) {
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this,
                [this, box](const QPoint& at) { ShowBoxMenu(box, at); });
    }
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
    menu->setAttribute(Qt::WA_DeleteOnClose);
    ChooseSymbol_->setEnabled(box->isEnabled());
    menu->addSeparator();
    menu->addAction(ChooseSymbol_);
    menu->popup(box->mapToGlobal(at));
}

void TPreviewActions::OpenPreview() {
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
        SymbolTable_->setText(QString(table));
        SymbolCode_->setText(QString(code));
        emit SymbolChosen();
    });
    chooser->open();
}

} // namespace vormel
