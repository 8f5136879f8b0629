#pragma once
// The window's message boxes: what the window asks of a box (its kind, title, text and
// detail), the texts of the errors it shows, and the boxes that show them. The window builds
// the request; an IMessageBoxes shows it.

#include <QString>
#include <QStringList>

#include <exception>

namespace vormel {

enum class EBoxKind {
    Message, // the simple message box: no icon, the text unchanged
    Error,   // the error box: the error icon, the message with its final full stop
};

struct TBoxRequest {
    EBoxKind Kind = EBoxKind::Message;
    QString Title;
    QString Text;
    QString Detail; // the box's informative text below Text: the reason, what to do

    friend bool operator==(const TBoxRequest&, const TBoxRequest&) = default;
};

// The message of an error as the error box shows it: a "." is appended when the message is
// not empty and its last character has a code above that of "." itself.
QString WithFinalFullStop(const QString& message);

// A question with buttons of its own: the box returns the index of the button chosen.
// `Default` is the button Enter takes; `Escape` the one Escape and closing the box take.
struct TQuestionRequest {
    QString Title;
    QString Text;
    QString Detail;
    QStringList Buttons;
    int Default = 0;
    int Escape = 0;

    friend bool operator==(const TQuestionRequest&, const TQuestionRequest&) = default;
};

TBoxRequest MessageBoxRequest(const QString& title, const QString& message);
TBoxRequest ErrorBoxRequest(const QString& title, const QString& message,
                            const QString& detail = {});

// The message of an error that ended a command, as the window shows it. Every message is
// UTF-8: the conversion error's quoted field text, the port's and the system's texts, and
// port names as typed.
QString ErrorText(const std::exception& error);

// Why an error happened and what the user can do, where the error knows it (a serial
// error's detail: the dialout group, the ports that exist, ...); empty otherwise. The
// boxes show it below the error's own message.
QString ErrorDetail(const std::exception& error);

// Shows the window's two standard boxes. Show returns once the user has closed the box.
class IMessageBoxes {
  public:
    virtual ~IMessageBoxes() = default;
    virtual void Show(const TBoxRequest& request) = 0;
    // Returns the index of the button the user chose, once the box is closed.
    virtual int Ask(const TQuestionRequest& request) = 0;
};

// The boxes as modal QMessageBox dialogs with a single "OK" button, centred on the screen; the
// questions with their own buttons. Once a stop was asked for (SIGTERM, SIGINT, SIGHUP) no box
// opens: a message returns at once and a question takes its Escape button.
class TQtMessageBoxes final : public IMessageBoxes {
  public:
    void Show(const TBoxRequest& request) override;
    int Ask(const TQuestionRequest& request) override;
};

} // namespace vormel
