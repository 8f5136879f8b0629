#include "app/prefix_completion.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace vormel {

void TPrefixCompletion::Attach(QComboBox* box) {
    new TPrefixCompletion(box);
}

TPrefixCompletion::TPrefixCompletion(QComboBox* box) : QObject(box), Box_(box) {
    QLineEdit* edit = box->lineEdit();
    Q_ASSERT(edit);
    box->setCompleter(nullptr);
    box->installEventFilter(this);
    edit->installEventFilter(this);
    // textEdited is emitted while the key is processed, after the event filter has seen it.
    connect(edit, &QLineEdit::textEdited, this, [this] {
        if (TypedCharacter_)
            Complete();
        TypedCharacter_ = false;
    });
}

bool TPrefixCompletion::eventFilter(QObject* watched, QEvent* event) {
    // Only the key or text now arriving decides; a key the box itself takes (arrows, Tab)
    // edits no text, and the flag is cleared again before the next one.
    if (event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Backspace and Delete carry control characters as their text.
        TypedCharacter_ = !text.isEmpty() && text.front().isPrint();
    } else if (event->type() == QEvent::InputMethod) {
        TypedCharacter_ = !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty();
    }
    return QObject::eventFilter(watched, event);
}

void TPrefixCompletion::Complete() {
    QLineEdit* edit = Box_->lineEdit();
    const QString typed = edit->text();
    if (typed.isEmpty() || edit->cursorPosition() != typed.size())
        return;
    for (int i = 0; i < Box_->count(); ++i) {
        const QString item = Box_->itemText(i);
        if (!item.startsWith(typed, Qt::CaseInsensitive))
            continue;
        if (item.size() > typed.size()) {
            edit->setText(typed + item.mid(typed.size()));
            edit->setSelection(int(typed.size()), int(item.size() - typed.size()));
        }
        return;
    }
}

} // namespace vormel
