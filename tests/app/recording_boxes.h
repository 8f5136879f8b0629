#pragma once
// A stand-in for the window's message boxes: records every box the window asks for and
// returns at once, as if the user had pressed "OK". An optional hook runs while the box
// would be on screen.

#include "app/message_boxes.h"

#include <QList>

#include <functional>

namespace vormel::test {

class TRecordingBoxes final : public IMessageBoxes {
  public:
    void Show(const TBoxRequest& request) override {
        Shown.append(request);
        if (WhileShown)
            WhileShown(request);
    }

    QList<TBoxRequest> Shown;
    std::function<void(const TBoxRequest&)> WhileShown;
};

} // namespace vormel::test
