#pragma once
// The window's one binding of settings to boxes: each setting of the table, the box that shows
// it and the label beside it. ShowFields, GatherFields, the conversion error's box, the busy
// window and the help the boxes give all go through it.

#include "config/config_fields.h"
#include "config/field_names.h"

#include <QString>

#include <vector>

class QLabel;
class QWidget;

namespace Ui {
class TForm1;
}

namespace vormel {

struct TFieldBox {
    const TFieldInfo* Setting;
    QWidget* Box;  // a QLineEdit, an editable QComboBox or a QCheckBox
    QLabel* Label; // the label beside the box; nullptr for a check box, whose caption names it
};

// The sixteen boxes of the window's design, in the settings table's order.
std::vector<TFieldBox> FieldBoxes(const Ui::TForm1& ui);

// The text the user reads as the box's name: its label's, or the check box's caption.
QString BoxName(const TFieldBox& field);

// The name a screen reader says for the box: the label's words, whole where the label
// abbreviates them (the design's accessible name, "Rufzeichen" beside "Rufz.").
QString SpokenName(const TFieldBox& field);

// The member's value into its box (a text ends at its first code 0), and back.
void ShowInBox(const TFieldBox& field, const TConfigFields& fields);
void GatherFromBox(const TFieldBox& field, TConfigFields& fields);

// Focuses the box and selects its whole text, so that the user can type the value again.
void FocusAndSelect(const TFieldBox& field);

// The help of a setting (HelpText) in the user's language.
QString SettingHelp(const TFieldInfo& field);

// Each box's "What's This?" text and accessible description from the table's help, its
// accessible name SpokenName; the port box is named "Port". No box gets a hover hint.
void DescribeBoxes(const std::vector<TFieldBox>& fields, QWidget* portBox);

// The box of the setting named `name`, or nullptr.
const TFieldBox* FindBox(const std::vector<TFieldBox>& fields, const std::string& name);

} // namespace vormel
