// vormel-tracker-emulator: plays the APRS position tracker on a pseudo-terminal, for tests
// and for trying the tool without a tracker.

#include "tools/tracker_emulator/device_symlink.h"
#include "tools/tracker_emulator/emulator_loop.h"
#include "tools/tracker_emulator/emulator_options.h"
#include "tools/tracker_emulator/line_pacer.h"
#include "tools/tracker_emulator/memory_store.h"
#include "tools/tracker_emulator/pseudo_terminal.h"
#include "tools/tracker_emulator/receive_log.h"
#include "tools/tracker_emulator/sample_memory.h"
#include "tools/tracker_emulator/tracker_machine.h"

#include <csignal>
#include <iostream>
#include <memory>
#include <optional>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <system_error>
#include <unistd.h>

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

int Complain(int status, const std::string& text) {
    std::cerr << "vormel-tracker-emulator: " << text << '\n';
    return status;
}

// SIGTERM, SIGINT and SIGHUP arrive on a descriptor, so the one thread sees them between
// bytes and leaves through the normal clean-up. A SIGINT or SIGHUP that the starting shell
// ignores stays ignored; SIGTERM is always honoured.
int WatchStopSignals() {
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t stops;
    sigemptyset(&stops);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&stops, signal);
    if (::sigprocmask(SIG_BLOCK, &stops, nullptr) != 0)
        return -1;
    return ::signalfd(-1, &stops, SFD_CLOEXEC);
}

// The parent's end is a SIGTERM. False when the parent is already gone. The moment
// between the start and this call is covered by a launcher that sets the same signal
// before it runs the emulator.
bool FollowParent() {
    const pid_t parent = ::getppid();
    return ::prctl(PR_SET_PDEATHSIG, SIGTERM) == 0 && ::getppid() == parent;
}

// SIGUSR1 switches the tracker off and on; it arrives on a descriptor of its own.
int WatchRestartSignal() {
    sigset_t restart;
    sigemptyset(&restart);
    sigaddset(&restart, SIGUSR1);
    if (::sigprocmask(SIG_BLOCK, &restart, nullptr) != 0)
        return -1;
    return ::signalfd(-1, &restart, SFD_CLOEXEC | SFD_NONBLOCK);
}

int Run(const vormel::TEmulatorOptions& options, int stopFd, int restartFd) {
    using namespace vormel;

    std::unique_ptr<TMemoryStore> memory;
    std::unique_ptr<TReceiveLog> log;
    try {
        memory = options.MemoryFile
                     ? std::make_unique<TMemoryStore>(*options.MemoryFile, SampleMemory())
                     : std::make_unique<TMemoryStore>(SampleMemory());
        if (options.LogFile)
            log = std::make_unique<TReceiveLog>(*options.LogFile);
    } catch (const EMemoryFileError& error) {
        return Complain(ExitUsage, error.what());
    } catch (const std::system_error& error) {
        return Complain(ExitUsage, error.what());
    }

    TPseudoTerminal line;
    std::optional<TDeviceSymlink> symlink;
    try {
        if (options.LinkPath)
            symlink.emplace(*options.LinkPath, line.DevicePath());
    } catch (const ELinkError& error) {
        return Complain(ExitUsage, error.what());
    }

    std::cout << line.DevicePath() << '\n' << std::flush;
    if (!std::cout)
        return Complain(ExitFailure, "cannot print the device path");
    if (options.Tracker.Faults.LoseLineAfter == 0u)
        return 0;

    TTrackerMachine tracker(options.Tracker, *memory);
    TLinePacer pacer(options.Pacing ? TLinePacer::LineByteTime : std::chrono::nanoseconds(0));
    pacer.HoldSentBytes(options.AdapterLatency);
    TEmulatorLoop loop(line, tracker, pacer, log.get(), stopFd, restartFd);
    loop.Run();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    vormel::TEmulatorOptions options;
    try {
        options = vormel::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const vormel::EUsageError& error) {
        return Complain(ExitUsage, std::string(error.what()) + " (try --help)");
    }
    if (options.Help) {
        std::cout << vormel::UsageText();
        return 0;
    }
    if (options.Version) {
        std::cout << "vormel-tracker-emulator " VORMEL_VERSION "\n";
        return 0;
    }

    const int stopFd = WatchStopSignals();
    if (stopFd < 0)
        return Complain(ExitFailure, "cannot watch for stop signals");
    const int restartFd = WatchRestartSignal();
    if (restartFd < 0)
        return Complain(ExitFailure, "cannot watch for SIGUSR1");
    if (!FollowParent())
        return 0;
    // The line's byte times are met to the microsecond, not to the default 50 us of slack a
    // sleep may run on by.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    try {
        return Run(options, stopFd, restartFd);
    } catch (const std::exception& error) {
        return Complain(ExitFailure, error.what());
    }
}
