#pragma once
// "Choose symbol": the APRS symbols by name in a list that narrows as the user types words
// of the name, with an overlay character for a symbol of the alternate table. Enter, a
// double click or "OK" chooses the symbol.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace vormel {

class TSymbolChooser : public QDialog {
    Q_OBJECT

  public:
    // Starts on the symbol `table` and `code` name, when the list has it.
    TSymbolChooser(QWidget* parent, QChar table, QChar code);

  signals:
    // The two characters of the symbol chosen: "/" or "\" or the overlay, and the code.
    void Chosen(QChar table, QChar code);

  private:
    void Filter();
    void Choose();

    QLineEdit* Search_;
    QListWidget* List_;
    QComboBox* Overlay_;
};

} // namespace vormel
