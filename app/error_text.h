#pragma once

#include <QString>

#include <exception>

namespace vormel {

// The message of an error that ended a command, as the window shows it. Every message is
// UTF-8: the conversion error's quoted field text, the port's and the system's texts, and
// port names as typed.
QString ErrorText(const std::exception& error);

} // namespace vormel
