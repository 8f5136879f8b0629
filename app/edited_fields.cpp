/*
 * Connects three kinds of box to one shared flag.
 */
#include "app/edited_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace vormel {

void TEditedFields::Watch(QLineEdit* edit) {
    // textChanged would fire on setText as well and count a box filled by code as edited.
    connect(edit, &QLineEdit::textEdited, this, [this] { Edited_ = true; });
}

void TEditedFields::Watch(QCheckBox* box) {
    connect(box, &QCheckBox::clicked, this, [this] { Edited_ = true; });
}

void TEditedFields::Watch(QComboBox* box) {
    connect(box, &QComboBox::activated, this, [this] { Edited_ = true; });
}

} // namespace vormel
