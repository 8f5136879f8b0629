#pragma once
// What the window asks of a message box: its kind, title and text. The window builds the
// request; an IMessageBoxes shows it.

#include <QString>
#include <QStringList>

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

} // namespace vormel
