/*
 * Ties the settings table to the widgets of the form, so that callers can loop over one list
 * instead of naming widgets. FieldBoxes builds that list; ShowInBox and GatherFromBox carry a
 * value between a box and a TConfigFields, converting texts between 8-bit and UTF-8 on the way.
 * The class of the widget decides how a value is moved, so it has to agree with the kind of the
 * setting. DescribeBoxes gives the same boxes their names and help.
 */
#include "app/field_boxes.h"

#include "config/text_codec.h"
#include "ui_Vormel_config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace vormel {

namespace {

// The 8-bit field text as the window shows it; it ends at the first code 0.
QString ToWindowText(const std::string& text8) {
    // With no code 0, find gives npos and substr keeps the whole text; "AB\0C" gives "AB".
    const std::string shown = text8.substr(0, text8.find('\0'));
    return QString::fromStdString(Latin8ToUtf8(shown));
}

std::string ToFieldText(const QString& text) {
    return Utf8ToLatin8(text.toStdString());
}

// An editable list's accessible name is its text on Linux; the text part inside it, which takes
// the focus, carries the name and the description as well.
void Name(QWidget* box, const QString& name, const QString& description) {
    QList<QWidget*> parts = {box};
    if (auto* list = qobject_cast<QComboBox*>(box); list && list->lineEdit())
        parts.append(list->lineEdit());
    for (QWidget* part : parts) {
        part->setAccessibleName(name);
        // An empty description leaves the present one alone: the port box keeps its full path
        // there, set by TPortBox::Describe.
        if (!description.isEmpty())
            part->setAccessibleDescription(description);
    }
}

} // namespace

std::vector<TFieldBox> FieldBoxes(const Ui::TForm1& ui) {
    namespace s = setting;
    // The entries point at the form's widgets and do not own them, so the list must not be used
    // after the form is gone.
    return {
        {&s::CallSign, ui.Edit1, ui.Label1},
        {&s::Path, ui.Edit2, ui.Label2},
        {&s::SymbolTable, ui.Edit3, ui.Label3},
        {&s::SymbolCode, ui.Edit4, ui.Label4},
        {&s::BeaconText, ui.Edit5, ui.Label7},
        {&s::BeaconInterval, ui.Edit6, ui.Label5},
        {&s::TxDelay, ui.Edit7, ui.Label6},
        {&s::PathingRate, ui.ComboBox2, ui.Label24},
        {&s::BeaconTextInterval, ui.Edit12, ui.Label11},
        {&s::LowSpeed, ui.Edit8, ui.Label14},
        {&s::HighSpeed, ui.Edit9, ui.Label15},
        {&s::SlowBeaconRate, ui.Edit10, ui.Label8},
        {&s::FastBeaconRate, ui.Edit11, ui.Label10},
        {&s::GpsConfig, ui.Edit15, ui.Label25},
        {&s::CseSpd, ui.CheckBox1, nullptr},
        {&s::Altitude, ui.CheckBox2, nullptr},
    };
}

QString BoxName(const TFieldBox& field) {
    if (field.Label)
        return field.Label->text();
    if (auto* check = qobject_cast<QCheckBox*>(field.Box))
        return check->text();
    return {};
}

// DescribeBoxes stores this result as the accessible name, so later calls return the stored name,
// even if the label's text has changed since.
QString SpokenName(const TFieldBox& field) {
    const QString designed = field.Box->accessibleName();
    return designed.isEmpty() ? BoxName(field) : designed;
}

// Flag and Text are pointers to members of TConfigFields: the check box branch follows Flag, the
// other two follow Text. setEditText also takes a value that is not in the list.
void ShowInBox(const TFieldBox& field, const TConfigFields& fields) {
    if (auto* check = qobject_cast<QCheckBox*>(field.Box))
        check->setChecked(fields.*field.Setting->Flag);
    else if (auto* edit = qobject_cast<QLineEdit*>(field.Box))
        edit->setText(ToWindowText(fields.*field.Setting->Text));
    else if (auto* box = qobject_cast<QComboBox*>(field.Box))
        box->setEditText(ToWindowText(fields.*field.Setting->Text));
}

void GatherFromBox(const TFieldBox& field, TConfigFields& fields) {
    if (auto* check = qobject_cast<QCheckBox*>(field.Box))
        fields.*field.Setting->Flag = check->isChecked();
    else if (auto* edit = qobject_cast<QLineEdit*>(field.Box))
        fields.*field.Setting->Text = ToFieldText(edit->text());
    else if (auto* box = qobject_cast<QComboBox*>(field.Box))
        fields.*field.Setting->Text = ToFieldText(box->currentText());
}

void FocusAndSelect(const TFieldBox& field) {
    field.Box->setFocus(Qt::OtherFocusReason);
    // A check box only gets the focus. A combo box must be editable, as its line edit is used
    // without a test.
    if (auto* edit = qobject_cast<QLineEdit*>(field.Box))
        edit->selectAll();
    else if (auto* box = qobject_cast<QComboBox*>(field.Box))
        box->lineEdit()->selectAll();
}

QString SettingHelp(const TFieldInfo& field) {
    // The settings table is the source: each help text is one message of the "Settings"
    // context, its English text the key (scripts/update-translations gathers them).
    return QCoreApplication::translate("Settings", HelpText(field).c_str());
}

void DescribeBoxes(const std::vector<TFieldBox>& fields, QWidget* portBox) {
    for (const TFieldBox& field : fields) {
        const QString help = SettingHelp(*field.Setting);
        field.Box->setWhatsThis(help);
        Name(field.Box, SpokenName(field), help);
    }
    Name(portBox, QCoreApplication::translate("FieldBoxes", "Port"), {});
    portBox->setWhatsThis(QCoreApplication::translate(
        "FieldBoxes", "The serial port the tracker is attached to: Read and Write open it. Any "
                      "name can be typed."));
}

// The result points into `fields`: it is valid only while that vector lives and is not changed, so
// never pass a temporary.
const TFieldBox* FindBox(const std::vector<TFieldBox>& fields, const std::string& name) {
    for (const TFieldBox& field : fields)
        if (field.Setting->Name == name)
            return &field;
    return nullptr;
}

} // namespace vormel
