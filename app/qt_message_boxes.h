#pragma once

#include "app/message_boxes.h"

namespace vormel {

// The boxes as modal QMessageBox dialogs with a single "OK" button, centred on the screen; the
// questions with their own buttons. Once a stop was asked for (SIGTERM, SIGINT, SIGHUP) no box
// opens: a message returns at once and a question takes its Escape button.
class TQtMessageBoxes final : public IMessageBoxes {
  public:
    void Show(const TBoxRequest& request) override;
    int Ask(const TQuestionRequest& request) override;
};

} // namespace vormel
