#pragma once
// The Qt core application that the serial port's notifiers need, made once a process.

#include <QCoreApplication>

#include <memory>

namespace vormel::cli {

// A new core application, or nullptr when the process has one already. Qt takes the user's
// locale for the C library as the application starts; the numbers vormelctl prints (JSON, the
// airtimes of a preview) keep the decimal point all the same, whatever the user's language.
std::unique_ptr<QCoreApplication> StartCoreApplication();

} // namespace vormel::cli
