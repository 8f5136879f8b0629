#pragma once
// The question a Write asks before it opens the port when the image it is about to store
// raises warnings (those of `vormelctl check`): a tracker that sends bad frames on the air is
// worse than one not written. Nothing is asked of an image without warnings.

#include "app/message_boxes.h"
#include "config/config_checks.h"

#include <optional>
#include <vector>

namespace vormel {

// The buttons, in the order of the request's Buttons.
enum EWriteAnswer { WriteAnyway = 0, CancelWrite = 1 };

// "Write anyway" and "Cancel" (the default, and Escape), the warnings listed below the
// question, one a line; nothing for no warnings.
std::optional<TQuestionRequest> WriteQuestion(const QString& title,
                                              const std::vector<TCheckWarning>& warnings);

} // namespace vormel
