#pragma once
// Whether the user has changed a field since the fields were last filled, written or saved:
// only the user's own typing, clicks and choices count (an item picked from a box's list, a
// symbol chosen by name), never a command filling the boxes.

#include <QObject>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace vormel {

class TEditedFields final : public QObject {
  public:
    using QObject::QObject;

    void Watch(QLineEdit* edit);
    void Watch(QCheckBox* box);
    // An item the user picks from the list; what is typed into it counts through its line edit.
    void Watch(QComboBox* box);
    // A change the user made by other means than the box itself.
    void Mark() { Edited_ = true; }

    bool Edited() const { return Edited_; }
    void Clear() { Edited_ = false; }

  private:
    bool Edited_ = false;
};

} // namespace vormel
