#include "port_holder_process.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace vormel::test {

namespace {

// Ample for a machine loaded by parallel tests and sanitizers; the waits end as soon as the
// holder is ready or gone.
constexpr int StartLimitMs = 30'000;
constexpr int EndLimitMs = 10'000;

// Reads what the holder says until its first line end, end of output or the time limit.
std::string FirstLine(int fd) {
    std::string text;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(StartLimitMs);
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        pollfd readable{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&readable, 1, int(left.count())) <= 0)
            break;
        char buffer[256];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count <= 0)
            break;
        text.append(buffer, std::size_t(count));
    }
    return text;
}

} // namespace

TPortHolderProcess::TPortHolderProcess(const std::string& device) {
    int input[2], output[2];
    if (::pipe2(input, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_adddup2(&actions, output[1], 2);
    std::string program = VORMEL_PORT_HOLDER_PATH;
    std::string argument = device;
    char* argv[] = {program.data(), argument.data(), nullptr};
    const int spawned = ::posix_spawn(&Pid_, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    Input_ = input[1];
    if (spawned != 0) {
        Pid_ = -1;
        ::close(output[0]);
        Finish();
        throw std::runtime_error("cannot start " + program);
    }
    const std::string said = FirstLine(output[0]);
    ::close(output[0]);
    if (said != "open\n") {
        Finish();
        throw std::runtime_error("the port holder did not open " + device + ": " + said);
    }
}

TPortHolderProcess::~TPortHolderProcess() {
    Finish();
}

void TPortHolderProcess::Finish() {
    if (Input_ >= 0)
        ::close(Input_);
    Input_ = -1;
    if (Pid_ <= 0)
        return;
    // It ends once its input closes; it is killed when it has not after EndLimitMs.
    for (int waited = 0; waited < EndLimitMs / 10; ++waited) {
        if (::waitpid(Pid_, nullptr, WNOHANG) == Pid_) {
            Pid_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(Pid_, SIGKILL);
    ::waitpid(Pid_, nullptr, 0);
    Pid_ = -1;
}

} // namespace vormel::test
