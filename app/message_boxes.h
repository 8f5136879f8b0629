#pragma once

#include "app/box_request.h"

namespace vormel {

// Shows the window's two standard boxes. Show returns once the user has closed the box.
class IMessageBoxes {
  public:
    virtual ~IMessageBoxes() = default;
    virtual void Show(const TBoxRequest& request) = 0;
    // Returns the index of the button the user chose, once the box is closed.
    virtual int Ask(const TQuestionRequest& request) = 0;
};

} // namespace vormel
