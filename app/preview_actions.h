#pragma once
// The window's entries for what the tracker sends and for the symbol by name: "What the
// tracker sends…" (Ctrl+P) opens the preview window, "Choose symbol…" the list of symbols,
// which fills the symbol table and symbol code boxes. Both are offered by the background's
// menu, and "Choose symbol…" by the two symbol boxes' own menus too. With xastir-data
// installed the symbol boxes' tooltip shows the symbol's picture above the box's own tooltip.

#include "app/preview_window.h"

#include <QObject>
#include <QPointer>

class QAction;
class QLineEdit;
class QMenu;

namespace vormel {

class TPreviewActions : public QObject {
    Q_OBJECT

  public:
    TPreviewActions(QWidget* form, QLineEdit* symbolTable, QLineEdit* symbolCode,
                    TPreviewWindow::TGather gather);

    // Adds both entries to the background's menu.
    void AddTo(QMenu* menu);

    QAction* PreviewAction() const { return Preview_; }
    QAction* ChooseSymbolAction() const { return ChooseSymbol_; }

    // The tooltip a symbol box shows: the symbol's picture and name, then the box's own
    // tooltip; the box's own alone without a picture.
    QString SymbolToolTip(const QLineEdit* box) const;

  signals:
    // The user chose a symbol from the list: the two boxes hold it now.
    void SymbolChosen();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void OpenPreview();
    void OpenChooser();
    void ShowBoxMenu(QLineEdit* box, const QPoint& at);

    QWidget* Form_;
    QLineEdit* SymbolTable_;
    QLineEdit* SymbolCode_;
    TPreviewWindow::TGather Gather_;
    QAction* Preview_;
    QAction* ChooseSymbol_;
    QPointer<TPreviewWindow> Window_;
};

} // namespace vormel
