#include "app/message_boxes.h"

#include "config/request_refused.h"
#include "link/stop_request.h"
#include "link/vacomm_error.h"
#include "store/file_error.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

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
    if (const auto* refusal = dynamic_cast<const ERequestRefused*>(&error))
        return QString::fromStdString(refusal->Detail());
    return {};
}

namespace {

// A message may hold anything the user typed: never read it as markup. The reason and what
// to do go below the message, plain text too, which the box does not apply to its
// informative label by itself.
void SetPlainTexts(QMessageBox& box, const QString& text, const QString& detail) {
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setInformativeText(detail);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
}

} // namespace

void TQtMessageBoxes::Show(const TBoxRequest& request) {
    if (StopRequested())
        return;
    const QMessageBox::Icon icon =
        request.Kind == EBoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon;
    // Without a parent the dialog centres itself on the screen; exec() makes it modal for
    // the whole application.
    QMessageBox box(icon, request.Title, {}, QMessageBox::Ok);
    SetPlainTexts(box, request.Text, request.Detail);
    box.exec();
}

int TQtMessageBoxes::Ask(const TQuestionRequest& request) {
    if (StopRequested())
        return request.Escape;
    QMessageBox box(QMessageBox::Warning, request.Title, {});
    SetPlainTexts(box, request.Text, request.Detail);
    QList<QPushButton*> buttons;
    for (int i = 0; i < request.Buttons.size(); ++i)
        buttons.append(box.addButton(request.Buttons[i], i == request.Escape
                                                             ? QMessageBox::RejectRole
                                                             : QMessageBox::AcceptRole));
    if (request.Default >= 0 && request.Default < buttons.size())
        box.setDefaultButton(buttons[request.Default]);
    if (request.Escape >= 0 && request.Escape < buttons.size())
        box.setEscapeButton(buttons[request.Escape]);
    box.exec();
    const int chosen = int(buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
    return chosen < 0 || StopRequested() ? request.Escape : chosen;
}

} // namespace vormel
