#pragma once
// An error that ended a command, in the few words the status bar has room for ("no reply at
// address 39"); the whole message stays in the bar's tooltip and the error box.

#include <QString>

#include <exception>

namespace vormel {

// The error in brief, in the user's language ("no reply at address 39", "disk full"); empty
// when it has no brief form.
QString ErrorBrief(const std::exception& error);

// A value that is no whole number, in brief: "High Speed: no number", `label` the box's;
// the whole line of the bar, without the command, which the error box beside it names.
QString NotANumberBrief(const QString& label);

} // namespace vormel
