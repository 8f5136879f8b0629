#include "tracker_connection.h"

#include "command_line.h"
#include "core_application.h"

#include "link/stop_request.h"

namespace vormel::cli {

TTrackerConnection::TTrackerConnection(const TVerbArgs& args) : App_(StartCoreApplication()) {
    // Ctrl-C, a closed terminal or a SIGTERM ends a transfer between two requests.
    InstallStopHandlers();
    Link_.SetStopCheck(StopRequested);
    // A store request that a killed write left cut off is completed before the next hello.
    Link_.SetRequestNotes(&Notes_);
    if (args.Flag("tracker-restarted"))
        Link_.SetTrackerRestarted();
}

// Members go in reverse order, so the port closes (sending nothing) before the application.
TTrackerConnection::~TTrackerConnection() = default;

} // namespace vormel::cli
