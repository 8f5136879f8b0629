// Surplus bytes at random moments on the in-memory port, alone or paired with a missing or late
// reply: whatever the line adds, a read either fails or yields the tracker's true image.
// Seeded, so that every run tries the same cases.

#include "link/tracker_session.h"
#include "link/vacomm_error.h"

#include "fake_serial_port.h"
#include "link_fixture.h"
#include "tracker_script.h"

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
        TLinkFixture line;
        auto& [clock, port, link] = line;
        ExpectHello(port, HelloAnswer(127));
        for (int pass = 0; pass < passes; ++pass)
            ExpectPass(port, memory, 127, pass);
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
                    ? ReadTrackerConfirmed(link, "COM1", image, {},
                                           {.Pace = GetParam().Fast ? EPace::Fast : EPace::Fixed})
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

// Two faults of the line at once, the same in every pass, as a tracker or an adapter repeats
// them: a surplus byte after one reply and a missing reply elsewhere, or a late reply followed
// by a surplus byte. A reply shifted by the one and put back by the other must never give two
// reads that agree: every pass goes round the other way from the one before it.
enum class EFaultPair { SurplusAndMissingReply, LateReplyThenSurplus };

struct TPairKind {
    const char* Name;
    bool Fast;
    bool ReadBack; // a read-back of the range just stored, as a Write's verification is
    EFaultPair Pair;
};

class FaultPairPropertyTest : public ::testing::TestWithParam<TPairKind> {};

TEST_P(FaultPairPropertyTest, NoReadEverYieldsAWrongImageAsSuccess) {
    const TConfigImage memory = SampleImage();
    const TPairKind kind = GetParam();
    int failed = 0, succeeded = 0;
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const int last = 1 + int(random() % 127);
        const auto surplusAt = std::uint8_t(random() % std::uint32_t(last + 1));
        const auto missingAt = std::uint8_t(random() % std::uint32_t(last + 1));
        // Late: anywhere from within the pause to beyond the longest wait for a reply.
        const auto lateBy = std::chrono::milliseconds(random() % 1200);
        // The surplus byte comes soon after the reply, or well after it.
        const auto surplusAfter = std::chrono::milliseconds(1 + random() % 80);

        TLinkFixture line;
        auto& [clock, port, link] = line;
        ExpectHello(port, HelloAnswer(std::uint8_t(last)));
        for (int pass = 0; pass < ConfirmedReadPasses; ++pass) {
            for (int i = 0; i <= last; ++i) {
                const int a = PassOrder(pass) == EReadOrder::Ascending ? i : last - i;
                port.Expect({'R', std::uint8_t(a)});
                const TBytes reply{memory.At(std::size_t(a))};
                if (kind.Pair == EFaultPair::SurplusAndMissingReply) {
                    if (a == missingAt && a != surplusAt)
                        continue;
                    port.Answer(reply, TrackerDelay);
                    if (a == surplusAt)
                        port.Answer({0xEE}, TrackerDelay + surplusAfter);
                } else if (a == surplusAt) {
                    port.Answer(reply, TrackerDelay + lateBy);
                    port.Answer({0xEE}, TrackerDelay + lateBy + surplusAfter);
                } else {
                    port.Answer(reply, TrackerDelay);
                }
            }
        }
        ExpectEnd(port);

        TConfigImage image;
        try {
            const ESessionResult result = ReadTrackerConfirmed(
                link, "COM1", image, {},
                {.Pace = kind.Fast ? EPace::Fast : EPace::Fixed,
                 .StoredLast = kind.ReadBack ? std::optional<int>(last) : std::nullopt});
            ASSERT_EQ(result, ESessionResult::Done);
            for (std::size_t a = 0; a <= std::size_t(last); ++a)
                ASSERT_EQ(image.At(a), memory.At(a))
                    << "a wrong image was read as a good one, address " << a;
            ++succeeded;
        } catch (const EVaCommError&) {
            ++failed;
        }
        EXPECT_FALSE(link.IsOpen());
    }
    EXPECT_GT(failed, 0);
}

INSTANTIATE_TEST_SUITE_P(Reads, FaultPairPropertyTest,
                         ::testing::Values(TPairKind{"ConfirmedPacedSurplusAndMissing", false,
                                                     false, EFaultPair::SurplusAndMissingReply},
                                           TPairKind{"ConfirmedReplyPacedSurplusAndMissing", true,
                                                     false, EFaultPair::SurplusAndMissingReply},
                                           TPairKind{"ReadBackPacedSurplusAndMissing", false, true,
                                                     EFaultPair::SurplusAndMissingReply},
                                           TPairKind{"ReadBackReplyPacedSurplusAndMissing", true,
                                                     true, EFaultPair::SurplusAndMissingReply},
                                           TPairKind{"ConfirmedPacedLateThenSurplus", false, false,
                                                     EFaultPair::LateReplyThenSurplus},
                                           TPairKind{"ConfirmedReplyPacedLateThenSurplus", true,
                                                     false, EFaultPair::LateReplyThenSurplus},
                                           TPairKind{"ReadBackPacedLateThenSurplus", false, true,
                                                     EFaultPair::LateReplyThenSurplus},
                                           TPairKind{"ReadBackReplyPacedLateThenSurplus", true,
                                                     true, EFaultPair::LateReplyThenSurplus}),
                         [](const auto& info) { return std::string(info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    Reads, SurplusPropertyTest,
    ::testing::Values(TReadKind{"Paced", false, false, 300ms + 128 * 50ms + 100ms},
                      TReadKind{"ReplyPaced", true, false, 128 * TrackerDelay + 50ms},
                      TReadKind{"ConfirmedPaced", false, true, 300ms + 2 * 128 * 50ms + 100ms},
                      TReadKind{"ConfirmedReplyPaced", true, true, 2 * 128 * TrackerDelay + 50ms}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace vormel::test
