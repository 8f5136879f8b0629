#pragma once

#include "app/message_boxes.h"

namespace vormel {

// The boxes as modal QMessageBox dialogs with a single "OK" button, centred on the screen.
class TQtMessageBoxes final : public IMessageBoxes {
  public:
    void Show(const TBoxRequest& request) override;
};

} // namespace vormel
