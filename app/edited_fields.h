#pragma once
// Whether the user has changed a field since the fields were last filled, written or saved:
// only the user's own typing and clicks count, never a command filling the boxes.

#include <QObject>

class QCheckBox;
class QLineEdit;

namespace vormel {

class TEditedFields final : public QObject {
  public:
    using QObject::QObject;

    void Watch(QLineEdit* edit);
    void Watch(QCheckBox* box);

    bool Edited() const { return Edited_; }
    void Clear() { Edited_ = false; }

  private:
    bool Edited_ = false;
};

} // namespace vormel
