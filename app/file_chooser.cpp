/*
 * Wraps Qt's static file dialogs, which block until the user picks a file or cancels.
 */
#include "app/file_chooser.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace vormel {

namespace {
QString DumpFilter() {
    // The ";;" separates the two filters and the parentheses hold their patterns, so a translation
    // must keep both.
    return QCoreApplication::translate("FileChooser", "Tracker dumps (*.qcf);;All files (*)");
}
} // namespace

QString TFileDialogChooser::ChooseDumpToOpen(QWidget* window, const QString& folder) {
    return QFileDialog::getOpenFileName(
        window, QCoreApplication::translate("FileChooser", "Open a dump"), folder, DumpFilter());
}

QString TFileDialogChooser::ChooseDumpToSave(QWidget* window, const QString& suggestedPath) {
    return QFileDialog::getSaveFileName(
        window, QCoreApplication::translate("FileChooser", "Save the fields as a dump"),
        suggestedPath, DumpFilter());
}

} // namespace vormel
