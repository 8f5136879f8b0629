#pragma once
// A warning mark inside each box whose value the tracker would hold otherwise than typed (a
// number beyond its range, a speed or delay off its steps, a text too long for its area, a
// character the area cannot hold). The mark's tooltip says what the tracker would hold and
// why. The marks follow every change of a box's text, by the user or by the window.

#include "config/field_names.h"
#include "config/stored_as_given.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QLineEdit;

namespace vormel {

// "stored as 255: the tracker holds 0 to 255 minutes", "stored as the first 40 characters: …".
QString StoredOtherwiseTip(const TStoredOtherwise& stored);
// "Beacon interval stored as 255", "Text stored as the first 40 characters", with the box's
// label.
QString StoredOtherwiseNote(const QString& label, const TStoredOtherwise& stored);
// What the tracker would hold instead of `text` for `field`; nothing when it holds it as
// typed, or when the text is no number where one is needed (the Write says so).
std::optional<TStoredOtherwise> StoredOtherwise(const TFieldInfo& field, const QString& text);

class TStoredOtherwiseMarks final : public QObject {
  public:
    struct TBox {
        const TFieldInfo* Field;
        QLineEdit* Edit;
        QString Label;
    };

    // Marks each box of `boxes` (the window owns them) from now on.
    TStoredOtherwiseMarks(QObject* parent, std::vector<TBox> boxes);

    // The notes of every box now marked, in the order of the boxes.
    QStringList Notes() const;
    // The settings whose boxes are marked now.
    std::vector<const TFieldInfo*> MarkedFields() const;
    // Whether the box shows its mark, and the mark's tooltip.
    bool Marked(const QLineEdit* edit) const;
    QString Tip(const QLineEdit* edit) const;

  private:
    struct TMark {
        TBox Box;
        QAction* Action;
    };
    void Update(TMark& mark);

    std::vector<TMark> Marks_;
};

} // namespace vormel
