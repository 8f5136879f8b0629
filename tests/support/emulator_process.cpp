#include "tests/support/emulator_process.h"

#include "tests/support/serial_lock.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vormel::test {

namespace {

using Clock = std::chrono::steady_clock;

std::string ReadWhole(int fd) {
    std::string text;
    char buffer[4096];
    off_t offset = 0;
    ssize_t count;
    while ((count = ::pread(fd, buffer, sizeof buffer, offset)) > 0) {
        text.append(buffer, static_cast<std::size_t>(count));
        offset += count;
    }
    return text;
}

int ExitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// In the child between fork and exec: only async-signal-safe calls.
[[noreturn]] void BecomeEmulator(const char* program, char* const* argv, pid_t parent, int input,
                                 int output, int errorOutput) {
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE})
        ::sigaction(signal, &standard, nullptr);
    // The emulator stands in for a tracker, which has a processor of its own and answers in
    // time whatever else runs: on a machine loaded by parallel tests it goes ahead of them.
    // Without the privilege for that it keeps the test's priority.
    ::setpriority(PRIO_PROCESS, 0, -10);
    // Where it may, it goes ahead of every ordinary process: a tracker answers the hello within
    // its 300 ms however busy the computer is. Its waits are in the kernel, and what it spends
    // watching the clock is bounded by a fraction of a byte time.
    const sched_param realTime{.sched_priority = 1};
    ::sched_setscheduler(0, SCHED_FIFO, &realTime);
    // A process group of its own, so that a SIGHUP the kernel sends to the test runner's group
    // (orphaned, with a member stopped) does not end the tracker under a running command.
    ::setpgid(0, 0);
    // Ends with its parent; checked once more in case the parent went before the call.
    if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != parent)
        ::_exit(127);
    if (::dup2(input, 0) < 0 || ::dup2(output, 1) < 0 || ::dup2(errorOutput, 2) < 0)
        ::_exit(127);
    ::close_range(3, ~0U, 0);
    ::execv(program, argv);
    static const char message[] = "cannot run the tracker emulator\n";
    [[maybe_unused]] const ssize_t ignored = ::write(2, message, sizeof message - 1);
    ::_exit(127);
}

} // namespace

std::string TEmulatorProcess::ProgramPath() {
    return VORMEL_EMULATOR_PATH;
}

TEmulatorProcess::TEmulatorProcess(const std::vector<std::string>& arguments) {
    const std::string program = ProgramPath();
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe for the tracker emulator");
    Output_ = output[0];
    ErrorOutput_ = ::memfd_create("tracker-emulator-stderr", MFD_CLOEXEC);
    const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const pid_t parent = ::getpid();
    if (ErrorOutput_ >= 0 && input >= 0)
        Pid_ = ::fork();
    if (Pid_ == 0)
        BecomeEmulator(program.c_str(), argv.data(), parent, input, output[1], ErrorOutput_);
    ::close(output[1]);
    if (input >= 0)
        ::close(input);
    if (Pid_ < 0) {
        Dispose();
        throw std::runtime_error("cannot start the tracker emulator");
    }

    // The first line of output is the device path.
    std::string text;
    const auto deadline = Clock::now() + StartLimit;
    bool ended = false;
    while (text.find('\n') == std::string::npos && !ended) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd watched{Output_, POLLIN, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(std::max<long>(0, left.count())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[512];
        const ssize_t count = ::read(Output_, buffer, sizeof buffer);
        if (count > 0)
            text.append(buffer, static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            ended = true;
    }
    if (const std::size_t end = text.find('\n'); end != std::string::npos) {
        DevicePath_ = text.substr(0, end);
        AwaitEarlierUsersLock(DevicePath_, StartLimit);
        return;
    }

    // Not ready: collect why, and leave nothing running.
    const std::optional<int> exitCode = ended ? WaitForExit(StopGrace) : std::nullopt;
    Stop();
    const std::string errorOutput = ErrorOutput();
    Dispose();
    throw EEmulatorStartError(
        (exitCode ? "the tracker emulator ended with status " + std::to_string(*exitCode)
                  : "the tracker emulator gave no device path within " +
                        std::to_string(StartLimit.count()) + " ms") +
            (errorOutput.empty() ? std::string() : ": " + errorOutput),
        exitCode, errorOutput);
}

TEmulatorProcess::~TEmulatorProcess() {
    Dispose();
}

void TEmulatorProcess::Dispose() {
    Stop();
    if (Output_ >= 0)
        ::close(Output_);
    if (ErrorOutput_ >= 0)
        ::close(ErrorOutput_);
    Output_ = ErrorOutput_ = -1;
}

bool TEmulatorProcess::Reap(int options) {
    if (Pid_ <= 0 || ExitCode_)
        return true;
    int status = 0;
    pid_t reaped;
    do
        reaped = ::waitpid(Pid_, &status, options);
    while (reaped < 0 && errno == EINTR);
    if (reaped == Pid_)
        ExitCode_ = ExitCodeOf(status);
    else if (reaped < 0)
        ExitCode_ = -1; // not our child any more; nothing left to wait for
    return ExitCode_.has_value();
}

bool TEmulatorProcess::IsRunning() {
    return !Reap(WNOHANG);
}

std::optional<int> TEmulatorProcess::WaitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!Reap(WNOHANG)) {
        if (Clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ExitCode_;
}

int TEmulatorProcess::Stop() {
    if (Pid_ <= 0)
        return -1;
    if (IsRunning()) {
        ::kill(Pid_, SIGTERM);
        if (!WaitForExit(StopGrace)) {
            ::kill(Pid_, SIGKILL);
            Reap(0);
        }
    }
    return *ExitCode_;
}

std::string TEmulatorProcess::ErrorOutput() const {
    return ErrorOutput_ >= 0 ? ReadWhole(ErrorOutput_) : std::string();
}

} // namespace vormel::test
