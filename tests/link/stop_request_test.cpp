// The stop request that SIGINT, SIGTERM and SIGHUP make: the flag, the first signal, the pipe
// a window watches. Each test runs in a process of its own, so the handlers stay there.

#include "link/stop_request.h"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vormel {
namespace {

bool NotifyReadable() {
    pollfd watched{StopNotifyFd(), POLLIN, 0};
    return ::poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN) != 0;
}

class StopSignalTest : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST_P(StopSignalTest, ASignalRequestsAStopAndWakesThePipe) {
    InstallStopHandlers();
    ClearStopRequest();
    ASSERT_FALSE(StopRequested());
    ASSERT_FALSE(NotifyReadable());

    ASSERT_EQ(::raise(GetParam()), 0); // the process lives on
    EXPECT_TRUE(StopRequested());
    EXPECT_EQ(StopSignal(), GetParam());
    EXPECT_TRUE(NotifyReadable());
    // A second signal does not replace the first.
    ::raise(GetParam() == SIGTERM ? SIGINT : SIGTERM);
    EXPECT_EQ(StopSignal(), GetParam());

    ClearStopRequest();
    EXPECT_FALSE(StopRequested());
    EXPECT_EQ(StopSignal(), 0);
    EXPECT_FALSE(NotifyReadable());
}

// nohup and background jobs start a program with SIGHUP or SIGINT ignored; it stays so.
TEST(StopHandlers, KeepASignalThatTheProgramWasStartedToIgnore) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGHUP, SIG_IGN);
        std::signal(SIGTERM, SIG_IGN);
        InstallStopHandlers();
        struct sigaction hup {};
        struct sigaction term {};
        ::sigaction(SIGHUP, nullptr, &hup);
        ::sigaction(SIGTERM, nullptr, &term);
        ::raise(SIGHUP);
        const bool kept = hup.sa_handler == SIG_IGN && !StopRequested();
        // SIGTERM is always taken.
        const bool taken = term.sa_handler != SIG_IGN && term.sa_handler != SIG_DFL;
        ::_exit(kept && taken ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

} // namespace
} // namespace vormel
