#pragma once
// A request to stop the command under way, made by SIGINT, SIGTERM or SIGHUP. The handler
// only records the signal and writes one byte to a pipe, both async-signal-safe; the tracker
// link looks at the request between two requests to the tracker, so that a store request
// under way is completed and the end byte still sent.

namespace vormel {

// Installs the handler for SIGINT, SIGTERM and SIGHUP (SA_RESTART, so that no blocking call
// fails with EINTR) and makes the pipe. A SIGINT or SIGHUP that the program was started with
// ignored (nohup, a background job) stays ignored; SIGTERM is always taken. Safe to call more
// than once. Throws std::system_error when the pipe cannot be made.
void InstallStopHandlers();

// Whether a stop was requested, from any thread.
bool StopRequested() noexcept;

// The first signal that requested the stop, or 0.
int StopSignal() noexcept;

// The read end of the pipe, readable once a stop was requested (for a QSocketNotifier); -1
// before InstallStopHandlers. Nothing reads the byte away: it stays readable.
int StopNotifyFd() noexcept;

// Requests a stop as the signal `signal` would.
void RequestStop(int signal) noexcept;

// Forgets a request, for a program that carries on after a stopped command.
void ClearStopRequest() noexcept;

} // namespace vormel
