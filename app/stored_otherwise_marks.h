#pragma once
// A warning mark on each box whose value the tracker would hold otherwise than typed (a number
// beyond its range, a speed or delay off its steps, a text too long for its area, a character
// the area cannot hold): the box's background turns amber, so that the mark takes no room from
// the value. The box's tooltip and its accessible description then begin with what the tracker
// would hold and why. The marks follow every change of a box's text, by the user or by the
// window.

#include "config/field_names.h"
#include "config/stored_as_given.h"

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QWidget;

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
    // The background of a marked box.
    static QColor MarkColour();

    // Whether the box shows its mark, and the mark's reason.
    bool Marked(const QLineEdit* edit) const;
    QString Tip(const QLineEdit* edit) const;

  private:
    struct TMark {
        TBox Box;
        QWidget* Shown;    // the box the user sees: the edit, or the list around it
        QString ToolTip;   // the box's own, shown below the reason
        QString Describes; // the box's own accessible description, read after the reason
        QPalette Palette;  // the box's own colours
        QString Reason;    // empty while the box is not marked
    };
    void Update(TMark& mark);

    std::vector<TMark> Marks_;
};

} // namespace vormel
