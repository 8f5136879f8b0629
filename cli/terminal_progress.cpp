/*
 * Redraws one line on standard error at each report; Shown_ records that a line is open, so that
 * it is ended just once.
 */
#include "terminal_progress.h"

#include <cstdio>
#include <unistd.h>

namespace vormel::cli {

TTerminalProgress::TTerminalProgress(std::string what)
    : What_(std::move(what)), Terminal_(::isatty(STDERR_FILENO) == 1) {}

TTerminalProgress::~TTerminalProgress() {
    End();
}

TTrackerLink::TProgress TTerminalProgress::Callback() {
    if (!Terminal_)
        return {};
    // Holds `this`, so the object must outlive the callback. The padded number lets a shorter one
    // cover a longer one.
    return [this](int value) {
        std::fprintf(stderr, "\r%s %3d%%", What_.c_str(), value);
        std::fflush(stderr);
        Shown_ = true;
    };
}

void TTerminalProgress::End() {
    if (!Shown_)
        return;
    std::fputc('\n', stderr);
    Shown_ = false;
}

} // namespace vormel::cli
