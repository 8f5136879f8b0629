#include "tracker_connection.h"

#include "link/stop_request.h"

#include <QCoreApplication>

namespace vormel::cli {

TTrackerConnection::TTrackerConnection()
    : App_(QCoreApplication::instance() ? nullptr : new QCoreApplication(Argc_, Argv_)) {
    // Ctrl-C, a closed terminal or a SIGTERM ends a transfer between two requests.
    InstallStopHandlers();
    Link_.SetStopCheck(StopRequested);
}

// Members go in reverse order, so the port closes (sending nothing) before the application.
TTrackerConnection::~TTrackerConnection() = default;

} // namespace vormel::cli
