#pragma once

#include <QString>

class QWidget;

namespace vormel {

// Asks the user for a dump file to open or a name to save the fields under. Each returns
// an empty text when the user cancels.
class IFileChooser {
  public:
    virtual ~IFileChooser() = default;
    virtual QString ChooseDumpToOpen(QWidget* window, const QString& folder) = 0;
    virtual QString ChooseDumpToSave(QWidget* window, const QString& suggestedPath) = 0;
};

// The desktop's file dialogs, showing dumps (*.qcf) first.
class TFileDialogChooser final : public IFileChooser {
  public:
    QString ChooseDumpToOpen(QWidget* window, const QString& folder) override;
    QString ChooseDumpToSave(QWidget* window, const QString& suggestedPath) override;
};

} // namespace vormel
