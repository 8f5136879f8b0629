/*
 * Compares what is typed in each box with what the tracker would hold, and marks the boxes where
 * the two differ. The constructor saves each box's own tooltip, description and palette before it
 * first calls Update, which then runs again on every change of the text. Update builds the look
 * from those saved values each time, so reasons never pile up and an unmarked box gets its own
 * look back.
 */
#include "app/stored_otherwise_marks.h"

#include "config/convert_error.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

namespace vormel {

namespace {

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// "the first 40 characters" when the text was only cut, else the stored text in quotes.
QString StoredForm(const TStoredOtherwise& stored) {
    if (stored.Number)
        return Utf8(stored.Stored);
    const QString given = Utf8(stored.Given);
    const QString kept = Utf8(stored.Stored);
    // Given "ABCDEF" and kept "ABCD", this says "the first 4 characters". An empty kept text is
    // left out, since every string starts with it; it is shown as empty quotes instead.
    if (!kept.isEmpty() && given.startsWith(kept))
        return QCoreApplication::translate("StoredOtherwise", "the first %1 characters")
            .arg(kept.size());
    return u'\u201c' + kept + u'\u201d';
}

} // namespace

// Holds is looked up for translation at run time under "Settings"; a text with no translation
// there comes back as it is.
QString StoredOtherwiseTip(const TStoredOtherwise& stored) {
    return QCoreApplication::translate("StoredOtherwise", "stored as %1: %2")
        .arg(StoredForm(stored), QCoreApplication::translate("Settings", stored.Holds.c_str()));
}

QString StoredOtherwiseNote(const QString& label, const TStoredOtherwise& stored) {
    return QCoreApplication::translate("StoredOtherwise", "%1 stored as %2")
        .arg(label, StoredForm(stored));
}

std::optional<TStoredOtherwise> StoredOtherwise(const TFieldInfo& field, const QString& text) {
    try {
        return CheckStoredAsGiven(field, text.toStdString());
    } catch (const EConvertError&) {
        // To the callers this equals a text held as typed, so a box loses its mark while its text
        // cannot be converted.
        return std::nullopt;
    }
}

QColor TStoredOtherwiseMarks::MarkColour() {
    return QColor(255, 224, 130); // amber: readable behind black text, unlike the error red
}

TStoredOtherwiseMarks::TStoredOtherwiseMarks(QObject* parent, std::vector<TBox> boxes)
    : QObject(parent) {
    for (const TBox& box : boxes) {
        // An editable list shows its text part inside its own frame: the list is marked.
        QWidget* shown = box.Edit;
        if (auto* list = qobject_cast<QComboBox*>(box.Edit->parentWidget());
            list && list->lineEdit() == box.Edit)
            shown = list;
        Marks_.push_back(
            {box, shown, shown->toolTip(), shown->accessibleDescription(), shown->palette(), {}});
    }
    // Connecting waits until Marks_ is full, and the lambda keeps an index rather than a reference
    // into the vector. The direct call marks boxes that already hold such a value at the start.
    for (std::size_t i = 0; i < Marks_.size(); ++i) {
        connect(Marks_[i].Box.Edit, &QLineEdit::textChanged, this,
                [this, i] { Update(Marks_[i]); });
        Update(Marks_[i]);
    }
}

void TStoredOtherwiseMarks::Update(TMark& mark) {
    const std::optional<TStoredOtherwise> stored =
        StoredOtherwise(*mark.Box.Field, mark.Box.Edit->text());
    const QString reason = stored ? StoredOtherwiseTip(*stored) : QString();
    // The same reason means the same look, so typing that changes nothing here sets no palette or
    // tooltip again. A box that starts without a reason is not touched at all.
    if (reason == mark.Reason)
        return;
    mark.Reason = reason;
    // Only the active and inactive groups turn amber; a disabled box keeps its own background.
    QPalette palette = mark.Palette;
    if (!reason.isEmpty())
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::Base, MarkColour());
    const auto joined = [&reason](const QString& own) {
        if (reason.isEmpty())
            return own;
        return own.isEmpty() ? reason : reason + u'\n' + own;
    };
    // The edit part of a list carries the description too: it takes the focus.
    QList<QWidget*> parts = {mark.Shown};
    if (mark.Shown != mark.Box.Edit)
        parts.append(mark.Box.Edit);
    for (QWidget* part : parts) {
        part->setPalette(palette);
        part->setAccessibleDescription(joined(mark.Describes));
    }
    mark.Shown->setToolTip(joined(mark.ToolTip));
}

// Checks the present texts afresh, because Reason holds only the finished tooltip, while a note
// needs the TStoredOtherwise itself.
QStringList TStoredOtherwiseMarks::Notes() const {
    QStringList notes;
    for (const TMark& mark : Marks_)
        if (const auto stored = StoredOtherwise(*mark.Box.Field, mark.Box.Edit->text()))
            notes.append(StoredOtherwiseNote(mark.Box.Label, *stored));
    return notes;
}

std::vector<const TFieldInfo*> TStoredOtherwiseMarks::MarkedFields() const {
    std::vector<const TFieldInfo*> fields;
    for (const TMark& mark : Marks_)
        if (!mark.Reason.isEmpty())
            fields.push_back(mark.Box.Field);
    return fields;
}

bool TStoredOtherwiseMarks::Marked(const QLineEdit* edit) const {
    return !Tip(edit).isEmpty();
}

// A box that was not given to the constructor has an empty reason, so Marked says false for it.
QString TStoredOtherwiseMarks::Tip(const QLineEdit* edit) const {
    for (const TMark& mark : Marks_)
        if (mark.Box.Edit == edit)
            return mark.Reason;
    return {};
}

} // namespace vormel
