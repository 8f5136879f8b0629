#pragma once
// A stand-in for the window's message boxes: records every box the window asks for and
// returns at once, as if the user had pressed "OK". An optional hook runs while the box
// would be on screen. A question takes the button `Answer` names, or its Escape button when
// `Answer` names none of its buttons.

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

    int Ask(const TQuestionRequest& request) override {
        Asked.append(request);
        const int chosen = int(request.Buttons.indexOf(Answer));
        return chosen < 0 ? request.Escape : chosen;
    }

    QList<TBoxRequest> Shown;
    std::function<void(const TBoxRequest&)> WhileShown;
    QList<TQuestionRequest> Asked;
    QString Answer;
};

} // namespace vormel::test
