#include "app/qt_message_boxes.h"

#include <QMessageBox>

namespace vormel {

void TQtMessageBoxes::Show(const TBoxRequest& request) {
    const QMessageBox::Icon icon =
        request.Kind == EBoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon;
    // Without a parent the dialog centres itself on the screen; exec() makes it modal for
    // the whole application.
    QMessageBox box(icon, request.Title, request.Text, QMessageBox::Ok);
    // A message may hold anything the user typed: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace vormel
