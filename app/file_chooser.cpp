#include "app/file_chooser.h"

#include <QFileDialog>

namespace vormel {

namespace {
const QString DumpFilter = QStringLiteral("Tracker dumps (*.qcf);;All files (*)");
}

QString TFileDialogChooser::ChooseDumpToOpen(QWidget* window, const QString& folder) {
    return QFileDialog::getOpenFileName(window, QStringLiteral("Open a dump"), folder, DumpFilter);
}

QString TFileDialogChooser::ChooseDumpToSave(QWidget* window, const QString& suggestedPath) {
    return QFileDialog::getSaveFileName(window, QStringLiteral("Save the fields as a dump"),
                                        suggestedPath, DumpFilter);
}

} // namespace vormel
