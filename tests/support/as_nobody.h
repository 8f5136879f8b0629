#pragma once
// Runs a check as an unprivileged user: root passes every permission check, so a refusal the
// user would meet is shown by a child that has dropped to nobody (uid and gid 65534).

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace vormel::test {

// The result of `check`, run in a forked child as nobody; 3 when the child could not drop its
// privileges, -1 when it did not exit normally.
inline int ExitOfCheckAsNobody(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace vormel::test
