/*
 * Shows a warning inside a line edit while the tracker would hold its text otherwise than typed.
 * Each box gets a trailing action, and every change of its text runs Update, which asks
 * StoredOtherwise and sets the action's visibility and tooltip from the answer. Notes works the
 * answer out again from the current texts, while MarkedFields, Marked and Tip read the state the
 * last Update left on the actions. The boxes are held as plain pointers, so they must outlive any
 * use of the marks.
 */
#include "app/stored_otherwise_marks.h"

#include "config/convert_error.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStyle>

namespace vormel {

namespace {

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// "the first 40 characters" when the text was only cut, else the stored text in quotes.
QString StoredForm(const TStoredOtherwise& stored) {
    // A number is shown bare, as in "stored as 255"; the tests for cut text and the quotes are for
    // text only.
    if (stored.Number)
        return Utf8(stored.Stored);
    const QString given = Utf8(stored.Given);
    const QString kept = Utf8(stored.Stored);
    // Every string starts with the empty string, so without the first test a text stored as
    // nothing would read "the first 0 characters". Given "ABCDEF" and stored "ABCD", the result is
    // "the first 4 characters".
    if (!kept.isEmpty() && given.startsWith(kept))
        return QCoreApplication::translate("StoredOtherwise", "the first %1 characters")
            .arg(kept.size());
    return u'\u201c' + kept + u'\u201d';
}

} // namespace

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
        // Text that cannot be converted counts as unmarked, so a half-typed number does not raise
        // an exception out of the textChanged handler.
        return std::nullopt;
    }
}

TStoredOtherwiseMarks::TStoredOtherwiseMarks(QObject* parent, std::vector<TBox> boxes)
    : QObject(parent) {
    const QIcon warning = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const TBox& box : boxes) {
        auto* action = new QAction(warning, {}, box.Edit);
        box.Edit->addAction(action, QLineEdit::TrailingPosition);
        // Hidden once in the box: the box hides an action's button only when the action
        // changes, so an action hidden before it is added would show its mark all along.
        action->setVisible(false);
        Marks_.push_back({box, action});
    }
    // A second loop, because the handlers index into Marks_, which must be complete by then. They
    // capture the index rather than a reference, which growth of the vector would have
    // invalidated.
    for (std::size_t i = 0; i < Marks_.size(); ++i) {
        connect(Marks_[i].Box.Edit, &QLineEdit::textChanged, this,
                [this, i] { Update(Marks_[i]); });
        // textChanged reports only later changes, so text already in the box is checked here once.
        Update(Marks_[i]);
    }
}

void TStoredOtherwiseMarks::Update(TMark& mark) {
    const std::optional<TStoredOtherwise> stored =
        StoredOtherwise(*mark.Box.Field, mark.Box.Edit->text());
    mark.Action->setVisible(stored.has_value());
    const QString tip = stored ? StoredOtherwiseTip(*stored) : QString();
    mark.Action->setToolTip(tip);
    mark.Action->setText(tip);
}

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
        if (mark.Action->isVisible())
            fields.push_back(mark.Box.Field);
    return fields;
}

// A box that was never given to the constructor counts as unmarked; Tip likewise returns an empty
// string for it.
bool TStoredOtherwiseMarks::Marked(const QLineEdit* edit) const {
    for (const TMark& mark : Marks_)
        if (mark.Box.Edit == edit)
            return mark.Action->isVisible();
    return false;
}

QString TStoredOtherwiseMarks::Tip(const QLineEdit* edit) const {
    for (const TMark& mark : Marks_)
        if (mark.Box.Edit == edit)
            return mark.Action->toolTip();
    return {};
}

} // namespace vormel
