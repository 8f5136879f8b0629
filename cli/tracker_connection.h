#pragma once
// What the tracker verbs talk through: the real serial port (TVaComm), the system clock and
// the link over them, plus the Qt core application that the serial port's notifiers need.
// One connection a process.

#include "link/link_clock.h"
#include "link/tracker_link.h"
#include "link/vacomm.h"
#include "store/request_notes_file.h"

#include <memory>

class QCoreApplication;

namespace vormel::cli {

class TVerbArgs;

class TTrackerConnection {
  public:
    // --tracker-restarted among `args` tells the link that the tracker was switched off and on.
    explicit TTrackerConnection(const TVerbArgs& args);
    ~TTrackerConnection();
    TTrackerConnection(const TTrackerConnection&) = delete;
    TTrackerConnection& operator=(const TTrackerConnection&) = delete;

    TTrackerLink& Link() { return Link_; }

  private:
    std::unique_ptr<QCoreApplication> App_;
    TVaComm Port_;
    TSystemClock Clock_;
    TRequestNotesFile Notes_;
    TTrackerLink Link_{Port_, Clock_};
};

} // namespace vormel::cli
