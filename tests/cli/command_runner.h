#pragma once
// Runs a program as a user would from a shell, without a shell: arguments as given, output
// and exit status captured, working directory chosen by the test. Standard output may go to
// a file instead (/dev/full for a full disk), and root may run the program as another user.

#include <array>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace vormel::test {

struct TCommandResult {
    int ExitCode = -1; // -1 when the program did not exit normally
    std::string Out;   // empty when standard output went to a file
    std::string Err;
};

struct TRunOptions {
    std::string WorkingDirectory = ".";
    std::string OutputFile;    // standard output goes here when not empty
    std::optional<uid_t> User; // run as this user, in the group of the same number
};

namespace detail {

// Starts the program as another user. Between fork and exec the child makes only
// async-signal-safe calls, so a test with threads may use it.
inline pid_t SpawnAs(uid_t user, const std::string& program, char* const argv[], int out, int err,
                     const std::string& workingDirectory) {
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    const int input = ::open("/dev/null", O_RDONLY);
    if (input < 0 || ::dup2(input, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 ||
        ::chdir(workingDirectory.c_str()) != 0 || ::setgroups(0, nullptr) != 0 ||
        ::setgid(user) != 0 || ::setuid(user) != 0)
        ::_exit(126);
    ::execve(program.c_str(), argv, environ);
    ::_exit(127);
}

} // namespace detail

inline TCommandResult RunCommandWith(const std::string& program,
                                     const std::vector<std::string>& args,
                                     const TRunOptions& options) {
    int out[2], err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    int outTarget = out[1];
    if (!options.OutputFile.empty()) {
        outTarget = ::open(options.OutputFile.c_str(), O_WRONLY | O_CLOEXEC);
        if (outTarget < 0)
            throw std::runtime_error("cannot open " + options.OutputFile);
    }

    std::vector<std::string> argvStrings{program};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argvStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    int spawned = 0;
    if (options.User) {
        pid = detail::SpawnAs(*options.User, program, argv.data(), outTarget, err[1],
                              options.WorkingDirectory);
        spawned = pid < 0 ? errno : 0;
    } else {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, outTarget, 1);
        posix_spawn_file_actions_adddup2(&actions, err[1], 2);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addchdir_np(&actions, options.WorkingDirectory.c_str());
        spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
    }
    ::close(out[1]);
    ::close(err[1]);
    if (outTarget != out[1])
        ::close(outTarget);
    if (spawned != 0) {
        ::close(out[0]);
        ::close(err[0]);
        throw std::runtime_error("cannot start " + program);
    }

    TCommandResult result;
    std::array<pollfd, 2> fds{pollfd{out[0], POLLIN, 0}, pollfd{err[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.Out, &result.Err};
    int open = 2;
    while (open > 0) {
        if (::poll(fds.data(), fds.size(), 60'000) <= 0)
            break; // a program that hangs a minute is a failure the exit code shows
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, std::size_t(n));
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& fd : fds)
        if (fd.fd >= 0) {
            ::close(fd.fd);
            ::kill(pid, SIGKILL);
        }
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline TCommandResult RunCommand(const std::string& program, const std::vector<std::string>& args,
                                 const std::string& workingDirectory = ".") {
    TRunOptions options;
    options.WorkingDirectory = workingDirectory;
    return RunCommandWith(program, args, options);
}

} // namespace vormel::test
