#pragma once
// A file-size limit (ulimit -f) reached is an error of the write that reached it, said as a full
// disk is, with its box ("File too large"), not a signal (SIGXFSZ) that kills the window in the
// middle of a dump, a backup or a command with the tracker.

#include <csignal>

namespace vormel {

inline void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace vormel
