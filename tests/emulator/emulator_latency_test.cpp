// The emulator's USB adapter latency: each byte it sends is held until the next multiple of
// the timer, so that a reply-paced exchange waits for a tick at every reply.

#include "tests/emulator/emulator_fixture.h"

#include <gtest/gtest.h>

namespace vormel::test {
namespace {

// One request after the other, each sent once the reply before it is in: no two replies can
// leave at the same tick, so the last comes at least one tick per reply after the first
// request. A lower bound, whatever the load.
TEST(EmulatorAdapterLatency, HoldsEachReplyToTheNextTick) {
    constexpr int Requests = 10;
    constexpr auto Tick = 16ms;
    TPatternMemory memory;
    TEmulatorProcess emulator(
        {"--memory", memory.File.string(), "--no-pacing", "--adapter-latency", "16"});
    TTrackerLine line(emulator.DevicePath());

    std::chrono::steady_clock::time_point first{};
    for (int a = 0; a < Requests; ++a) {
        const auto sent = line.Send({'R', std::uint8_t(a)});
        if (a == 0)
            first = sent;
        ASSERT_EQ(line.Receive(1), TBytes{PatternByte(unsigned(a))}) << "address " << a;
    }
    EXPECT_GE(line.LastArrival() - first, (Requests - 1) * Tick);
}

TEST(EmulatorAdapterLatency, RefusesALatencyThatIsNoNumberOfMilliseconds) {
    for (const char* value : {"", "-1", "1001", "16ms", "x"}) {
        try {
            TEmulatorProcess emulator({"--adapter-latency", value});
            ADD_FAILURE() << "accepted '" << value << "'";
        } catch (const EEmulatorStartError& error) {
            EXPECT_EQ(error.ExitCode(), 2) << value;
            EXPECT_NE(error.ErrorOutput().find("--adapter-latency"), std::string::npos) << value;
        }
    }
}

} // namespace
} // namespace vormel::test
