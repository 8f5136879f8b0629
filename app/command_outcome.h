#pragma once

#include "config/config_fields.h"

#include <QString>

#include <optional>

namespace vormel {

enum class ECommandEnd {
    Done,      // the command ran to its end
    NoTracker, // no tracker answered the hello; the window has shown its message
    Failed,    // an error ended the command; Error holds its message
};

// How a command ended, handed from the worker back to the window.
struct TCommandOutcome {
    ECommandEnd End = ECommandEnd::Done;
    std::optional<TConfigFields> Fields; // the values a Read shows, once its dump is written
    QString Error;
    // Said in the simple message box after the command: a write to the port that did not end.
    QString Notice;
};

} // namespace vormel
