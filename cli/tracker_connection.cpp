#include "tracker_connection.h"

#include <QCoreApplication>

namespace vormel::cli {

TTrackerConnection::TTrackerConnection()
    : App_(QCoreApplication::instance() ? nullptr : new QCoreApplication(Argc_, Argv_)) {}

// Members go in reverse order, so the port closes (sending nothing) before the application.
TTrackerConnection::~TTrackerConnection() = default;

} // namespace vormel::cli
