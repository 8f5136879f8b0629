#include "tests/support/command_runner.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vormel::test {

namespace {

// The pipe or terminal end the program writes one of its outputs to, and the end the test
// reads.
struct TOutputChannel {
    int Read = -1;
    int Write = -1;     // a pipe's end for the program; -1 for a terminal
    std::string Device; // the terminal's device, opened by the program
};

TOutputChannel Pipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    return {ends[0], ends[1], {}};
}

TOutputChannel Terminal() {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[128];
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 ||
        ::ptsname_r(master, name, sizeof name) != 0) {
        if (master >= 0)
            ::close(master);
        throw std::runtime_error("cannot make a pseudo-terminal");
    }
    return {master, -1, name};
}

void CloseAll(std::initializer_list<int> fds) {
    for (const int fd : fds)
        if (fd >= 0)
            ::close(fd);
}

// Starts the program as another user. Between fork and exec the child makes only
// async-signal-safe calls, so a test with threads may use it.
pid_t SpawnAs(uid_t user, const std::string& program, char* const argv[], int out,
              const TOutputChannel& err, const std::string& workingDirectory,
              const char* inputFile) {
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    const int input = ::open(inputFile, O_RDONLY);
    const int errorTarget =
        err.Write >= 0 ? err.Write : ::open(err.Device.c_str(), O_RDWR | O_NOCTTY);
    if (input < 0 || errorTarget < 0 || ::dup2(input, 0) < 0 || ::dup2(out, 1) < 0 ||
        ::dup2(errorTarget, 2) < 0 || ::chdir(workingDirectory.c_str()) != 0 ||
        ::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
        ::_exit(126);
    ::execve(program.c_str(), argv, environ);
    ::_exit(127);
}

} // namespace

TCommandResult RunCommandWith(const std::string& program, const std::vector<std::string>& args,
                              const TRunOptions& options) {
    TOutputChannel out;
    if (options.OutputFile.empty()) {
        out = Pipe();
    } else {
        out.Write = ::open(options.OutputFile.c_str(), O_WRONLY | O_CLOEXEC);
        if (out.Write < 0)
            throw std::runtime_error("cannot open " + options.OutputFile);
    }
    TOutputChannel err;
    try {
        err = options.ErrorOutput == EErrorOutput::Terminal ? Terminal() : Pipe();
    } catch (...) {
        CloseAll({out.Read, out.Write});
        throw;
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
        pid = SpawnAs(*options.User, program, argv.data(), out.Write, err, options.WorkingDirectory,
                      options.InputFile.c_str());
        spawned = pid < 0 ? errno : 0;
    } else {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, options.InputFile.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, out.Write, 1);
        if (err.Write >= 0)
            posix_spawn_file_actions_adddup2(&actions, err.Write, 2);
        else
            posix_spawn_file_actions_addopen(&actions, 2, err.Device.c_str(), O_RDWR | O_NOCTTY, 0);
        posix_spawn_file_actions_addchdir_np(&actions, options.WorkingDirectory.c_str());
        spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
    }
    CloseAll({out.Write, err.Write});
    if (spawned != 0) {
        CloseAll({out.Read, err.Read});
        throw std::runtime_error("cannot start " + program);
    }

    // Both are read to their end: a pipe's end of file, or the terminal hanging up once no
    // one holds it any more, after what was written to it has been read.
    TCommandResult result;
    std::array<pollfd, 2> fds{pollfd{out.Read, POLLIN, 0}, pollfd{err.Read, POLLIN, 0}};
    std::string* sinks[2] = {&result.Out, &result.Err};
    int open = out.Read >= 0 ? 2 : 1; // standard output into a file is not read here
    while (open > 0) {
        const int ready = ::poll(fds.data(), fds.size(), 60'000);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break; // a program that hangs a minute is a failure the exit code shows
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, std::size_t(n));
            } else if (n == 0 || errno != EINTR) {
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
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace vormel::test
