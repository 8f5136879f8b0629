#pragma once
// The progress of a transfer on standard error, "Reading 45%" rewritten in place, when
// standard error is a terminal; nothing at all otherwise, so that logs and pipes stay clean.

#include "link/tracker_link.h"

#include <string>

namespace vormel::cli {

class TTerminalProgress {
  public:
    explicit TTerminalProgress(std::string what); // "Reading", "Writing"
    ~TTerminalProgress();                         // ends the line, as End does
    TTerminalProgress(const TTerminalProgress&) = delete;
    TTerminalProgress& operator=(const TTerminalProgress&) = delete;

    // The callback for the transfer; empty when standard error is no terminal.
    TTrackerLink::TProgress Callback();
    // Ends the progress line, if one was begun, so that what follows starts on its own line.
    void End();

  private:
    std::string What_;
    bool Shown_ = false;
    bool Terminal_ = false;
};

} // namespace vormel::cli
