#pragma once

#include <QObject>

class QComboBox;

namespace vormel {

// Inline completion for an editable drop-down list. When a typed character leaves the text
// before the cursor as the beginning of an item, compared without regard to case, and
// nothing stands after the cursor, the rest of the first such item is appended and
// selected; the typed characters keep their case. Deleting completes nothing, and the
// text is never replaced by an item afterwards (Qt's own completer would turn "cOM1" into
// "COM1" on Enter or when the box loses the focus).
//
// Keys and input-method text reach the box by two ways: a focused QComboBox hands them to
// its line edit directly (past any event filter of the line edit), and a line edit that
// holds the focus itself takes them as they come. Both are watched.
class TPrefixCompletion final : public QObject {
  public:
    // Replaces `box`'s completer; the box must be editable. Owned by the box.
    static void Attach(QComboBox* box);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit TPrefixCompletion(QComboBox* box);
    void Complete();

    QComboBox* Box_;
    bool TypedCharacter_ = false;
};

} // namespace vormel
