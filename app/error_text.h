#pragma once

#include <QString>

#include <exception>

namespace vormel {

// The message of an error that ended a command, as the window shows it. A conversion error
// quotes the 8-bit field text and is read through the text codec; every other message is
// UTF-8 (the port's and the system's texts, and port names as typed).
QString ErrorText(const std::exception& error);

} // namespace vormel
