#include "tracker_connection.h"

#include "core_application.h"

#include "link/stop_request.h"

namespace vormel::cli {

TTrackerConnection::TTrackerConnection() : App_(StartCoreApplication()) {
    // Ctrl-C, a closed terminal or a SIGTERM ends a transfer between two requests.
    InstallStopHandlers();
    Link_.SetStopCheck(StopRequested);
    // A store request that a killed write left cut off is completed before the next hello.
    Link_.SetRequestNotes(&Notes_);
}

// Members go in reverse order, so the port closes (sending nothing) before the application.
TTrackerConnection::~TTrackerConnection() = default;

} // namespace vormel::cli
