// Surplus bytes at random moments on the in-memory port: whatever the line adds, a read either
// fails or yields the tracker's true image. Seeded, so that every run tries the same cases.

#include "link/tracker_session.h"
#include "link/vacomm_error.h"

#include "fake_serial_port.h"
#include "tracker_script.h"
#include "virtual_clock.h"

#include <gtest/gtest.h>

#include <random>

namespace vormel::test {
namespace {

struct TReadKind {
    const char* Name;
    bool Fast;
    bool Confirmed;
    std::chrono::milliseconds Span; // how long the exchange takes on a quiet line
};

class SurplusPropertyTest : public ::testing::TestWithParam<TReadKind> {};

TEST_P(SurplusPropertyTest, NoReadEverYieldsAWrongImageAsSuccess) {
    const TConfigImage memory = SampleImage();
    const int passes = GetParam().Confirmed ? ConfirmedReadPasses : 1;
    int failed = 0, succeeded = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        TVirtualClock clock;
        TFakeSerialPort port(clock);
        TTrackerLink link(port, clock);
        ExpectHello(port, HelloAnswer(127));
        for (int pass = 0; pass < passes; ++pass)
            ExpectReads(port, memory, 127);
        ExpectEnd(port);
        // One to three bytes of any value, anywhere from the hello to the end of the reads.
        const int count = 1 + int(random() % 3);
        std::uniform_int_distribution<long> when(
            0, std::chrono::microseconds(GetParam().Span).count());
        for (int i = 0; i < count; ++i)
            port.Inject(std::uint8_t(random()), std::chrono::microseconds(when(random)));

        TConfigImage image;
        try {
            const ESessionResult result =
                GetParam().Confirmed
                    ? ReadTrackerConfirmed(link, "COM1", image, {}, GetParam().Fast)
                    : ReadTracker(link, "COM1", image, {}, GetParam().Fast);
            if (result == ESessionResult::Done) {
                ASSERT_EQ(image, memory) << "a wrong image was read as a good one";
                ++succeeded;
            } else {
                ++failed; // a byte inside the hello's reply: no tracker
            }
        } catch (const EVaCommError&) {
            ++failed;
        }
        EXPECT_FALSE(link.IsOpen());
    }
    // Both outcomes occur, so that the property is put to the test.
    EXPECT_GT(failed, 0);
    EXPECT_GT(succeeded, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Reads, SurplusPropertyTest,
    ::testing::Values(TReadKind{"Paced", false, false, 300ms + 128 * 50ms + 100ms},
                      TReadKind{"ReplyPaced", true, false, 128 * TrackerDelay + 50ms},
                      TReadKind{"ConfirmedPaced", false, true, 300ms + 2 * 128 * 50ms + 100ms},
                      TReadKind{"ConfirmedReplyPaced", true, true, 2 * 128 * TrackerDelay + 50ms}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace vormel::test
