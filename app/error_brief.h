#pragma once
// An error that ended a command, in the few words the status bar has room for ("no reply at
// address 39"); the whole message stays in the bar's tooltip and the error box.

#include <QString>

#include <exception>

namespace vormel {

// The error in brief, in the user's language; empty when it has no brief form.
QString ErrorBrief(const std::exception& error);

} // namespace vormel
