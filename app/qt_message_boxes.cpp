#include "app/qt_message_boxes.h"

#include <QLabel>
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
    // The reason and what to do, below the message; plain text too, which the box does not
    // apply to its informative label by itself.
    box.setInformativeText(request.Detail);
    if (auto* detail = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        detail->setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace vormel
