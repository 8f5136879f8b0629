#include "app/message_boxes.h"

#include "link/vacomm_error.h"
#include "store/file_error.h"

#include <QLabel>
#include <QMessageBox>

namespace vormel {

QString WithFinalFullStop(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

TBoxRequest MessageBoxRequest(const QString& title, const QString& message) {
    return {EBoxKind::Message, title, message, {}};
}

TBoxRequest ErrorBoxRequest(const QString& title, const QString& message, const QString& detail) {
    return {EBoxKind::Error, title, WithFinalFullStop(message), detail};
}

QString ErrorText(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

QString ErrorDetail(const std::exception& error) {
    if (const auto* serial = dynamic_cast<const EVaCommError*>(&error))
        return QString::fromStdString(serial->Detail());
    if (const auto* file = dynamic_cast<const EFileError*>(&error))
        return QString::fromStdString(file->Detail());
    return {};
}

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
