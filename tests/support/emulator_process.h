#pragma once
// The tracker emulator as a child process of a test: started with fork/exec (no Qt, so it
// serves GoogleTest and QTest alike), ready once it has printed its device path, and
// stopped at the latest when the object goes. The emulator also ends when the thread that
// started it ends, so start it from a thread that outlives it (a test body does).

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vormel::test {

// The emulator ended or stayed mute before it printed its device path.
class EEmulatorStartError : public std::runtime_error {
  public:
    EEmulatorStartError(const std::string& text, std::optional<int> exitCode,
                        std::string errorOutput)
        : std::runtime_error(text), ExitCode_(exitCode), ErrorOutput_(std::move(errorOutput)) {}

    // Its exit code when it ended by itself; none when it had to be stopped.
    std::optional<int> ExitCode() const { return ExitCode_; }
    const std::string& ErrorOutput() const { return ErrorOutput_; }

  private:
    std::optional<int> ExitCode_;
    std::string ErrorOutput_;
};

class TEmulatorProcess {
  public:
    // Generous, for a machine loaded by parallel tests and sanitizers: both end as soon
    // as the emulator is ready or gone.
    static constexpr std::chrono::milliseconds StartLimit{30'000};
    static constexpr std::chrono::milliseconds StopGrace{10'000};

    // Starts the emulator with `arguments` and waits at most StartLimit for its device
    // path. Throws EEmulatorStartError (with the emulator's standard error) otherwise; no
    // process is left behind then.
    explicit TEmulatorProcess(const std::vector<std::string>& arguments = {});
    ~TEmulatorProcess();
    TEmulatorProcess(const TEmulatorProcess&) = delete;
    TEmulatorProcess& operator=(const TEmulatorProcess&) = delete;

    // The emulator program this helper runs.
    static std::string ProgramPath();

    // The device the tool opens, e.g. /dev/pts/4.
    const std::string& DevicePath() const { return DevicePath_; }
    pid_t Pid() const { return Pid_; }

    bool IsRunning();

    // Waits at most `timeout` for the emulator to end. Its exit code, 128 + the signal
    // number when a signal ended it, or none when it is still running.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);

    // SIGTERM, then SIGKILL if it has not ended after StopGrace. Its exit code as for
    // WaitForExit. Does nothing more once it has ended.
    int Stop();

    // What the emulator has written to its standard error so far.
    std::string ErrorOutput() const;

  private:
    bool Reap(int options);
    // Stops the emulator and lets go of its output.
    void Dispose();

    pid_t Pid_ = -1;
    std::optional<int> ExitCode_;
    int Output_ = -1;      // the emulator's standard output
    int ErrorOutput_ = -1; // a memory file holding its standard error
    std::string DevicePath_;
};

} // namespace vormel::test
