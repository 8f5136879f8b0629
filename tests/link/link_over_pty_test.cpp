// TTrackerLink through TVaComm against the tracker emulator on a pseudo-terminal, paced as
// the real line at 4800 bit/s: what arrives at the tracker, what it stores, what is read.

#include "link/tracker_session.h"
#include "link/vacomm.h"
#include "link/vacomm_error.h"
#include "link/vacomm_messages.h"

#include "emulated_tracker.h"
#include "tracker_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vormel::test {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using TMs = std::chrono::milliseconds;

// A port that notes when each write was handed over: the link's pause after a byte starts
// then, so the next byte cannot reach the tracker sooner than the pause after that moment.
class TTimedPort final : public ISerialPort {
  public:
    explicit TTimedPort(ISerialPort& port) : Port_(port) {}
    void Open(const std::string& name) override { Port_.Open(name); }
    bool WriteByte(std::uint8_t byte) override {
        const bool taken = Port_.WriteByte(byte);
        HandedOver.push_back(std::chrono::steady_clock::now());
        return taken;
    }
    bool ReadByte(std::uint8_t& byte) override { return Port_.ReadByte(byte); }
    bool ReadByteWithin(std::uint8_t& byte, std::chrono::microseconds limit) override {
        return Port_.ReadByteWithin(byte, limit);
    }
    void Close() override { Port_.Close(); }
    bool IsOpen() const override { return Port_.IsOpen(); }

    std::vector<std::chrono::steady_clock::time_point> HandedOver;

  private:
    ISerialPort& Port_;
};

TConfigImage OtherImage() {
    TConfigImage image;
    for (std::size_t a = 0; a < TConfigImage::Size; ++a)
        image.Set(a, static_cast<std::uint8_t>(255 - PatternByte(a)));
    return image;
}

class LinkOverPtyTest : public ::testing::Test {
  protected:
    TVaComm Port;
    TSystemClock Clock;
    TTrackerLink Link{Port, Clock};
    std::vector<int> Progress;
    TSessionHooks Hooks{[this](int value) { Progress.push_back(value); }, {}, {}};
};

struct TReadCase {
    int LastAddress;
    std::vector<int> Progress; // empty: not checked beyond its length
};

class ReadOverPtyTest : public LinkOverPtyTest, public ::testing::WithParamInterface<TReadCase> {};

TEST_P(ReadOverPtyTest, ReadsTheReportedRangeWithOneRequestEach) {
    const int last = GetParam().LastAddress;
    TEmulatedTracker tracker({"--last-address", std::to_string(last)}, SampleImage());
    TConfigImage image;
    ASSERT_EQ(ReadTracker(Link, tracker.Device(), image, Hooks), ESessionResult::Done);

    const TBytes stream = ReadStream(last);
    EXPECT_THAT(LoggedBytes(tracker.Log(stream.size())), ElementsAreArray(stream));
    for (std::size_t a = 0; a < TConfigImage::Size; ++a)
        ASSERT_EQ(image.At(a), int(a) <= last ? SampleImage().At(a) : 0) << "address " << a;
    ASSERT_EQ(Progress.size(), std::size_t(last + 1));
    if (!GetParam().Progress.empty()) {
        EXPECT_EQ(Progress, GetParam().Progress);
    }
    EXPECT_EQ(Progress.front(), 0);
    EXPECT_EQ(Progress.back(), 100);
    EXPECT_EQ(Link.LastAddress(), last);
    EXPECT_FALSE(Port.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Ranges, ReadOverPtyTest,
                         ::testing::Values(TReadCase{127, {}},
                                           TReadCase{8, {0, 12, 25, 38, 50, 62, 75, 88, 100}}),
                         [](const auto& info) {
                             return "LastAddress" + std::to_string(info.param.LastAddress);
                         });

TEST_F(LinkOverPtyTest, FastReadReadsTheSameAndReportsTheSameProgress) {
    // The whole list of 128 is checked on the in-memory port; here its start over the line.
    TEmulatedTracker tracker({"--last-address", "127", "--no-pacing"}, SampleImage());
    TConfigImage image;
    ASSERT_EQ(ReadTracker(Link, tracker.Device(), image, Hooks, true), ESessionResult::Done);
    ASSERT_EQ(Progress.size(), 128u);
    EXPECT_THAT(std::vector<int>(Progress.begin(), Progress.begin() + 10),
                ElementsAreArray({0, 1, 2, 2, 3, 4, 5, 6, 6, 7}));
    EXPECT_EQ(image, SampleImage()); // the fast read reads the same
}

TEST_F(LinkOverPtyTest, WriteSendsEveryStorePacedAndTheTrackerKeepsThem) {
    TEmulatedTracker tracker({}, SampleImage());
    TTimedPort timed(Port);
    TTrackerLink link(timed, Clock);
    const TConfigImage image = OtherImage();
    ASSERT_EQ(WriteTracker(link, tracker.Device(), image, Hooks), ESessionResult::Done);

    TBytes stream{'!'};
    for (int a = 0; a <= 127; ++a)
        stream.insert(stream.end(), {'W', std::uint8_t(a), image.At(std::size_t(a))});
    stream.push_back('$');
    const std::vector<TLogRecord> log = tracker.Log(stream.size());
    ASSERT_THAT(LoggedBytes(log), ElementsAreArray(stream));
    EXPECT_EQ(tracker.MemoryOnceItHolds(image), image);
    EXPECT_EQ(Progress.size(), 128u);

    // Each byte reaches the tracker (its receive stamp, on the same monotonic clock) at least
    // the pause after the byte before it was handed over: 300 ms after the hello, then 5, 5
    // and 50 ms after a store request's three bytes.
    ASSERT_EQ(timed.HandedOver.size(), log.size());
    for (std::size_t i = 0; i + 1 < log.size(); ++i) {
        const TMs nominal = i == 0 ? TMs(300) : (i - 1) % 3 == 2 ? TMs(50) : TMs(5);
        ASSERT_GE(log[i + 1].Time - timed.HandedOver[i], nominal)
            << "pause after byte " << i << " (" << int(log[i].Byte) << ")";
    }
}

struct THelloCase {
    const char* Name;
    const char* Hello;
};

class WrongHelloOverPtyTest : public LinkOverPtyTest,
                              public ::testing::WithParamInterface<THelloCase> {};

TEST_P(WrongHelloOverPtyTest, SaysNoLeavesLastAddressAndFreesThePort) {
    {
        TEmulatedTracker earlier({"--last-address", "8", "--no-pacing"}, SampleImage());
        Link.Open(earlier.Device());
        ASSERT_TRUE(Link.SendHello());
        Link.ReadIdentity();
        Link.Close();
        ASSERT_EQ(Link.LastAddress(), 8);
    }
    TEmulatedTracker tracker({"--hello", GetParam().Hello}, SampleImage());
    bool openWhenTold = false;
    const TSessionHooks hooks{{}, [&] { openWhenTold = Port.IsOpen(); }, {}};
    TConfigImage image;
    EXPECT_EQ(ReadTracker(Link, tracker.Device(), image, hooks), ESessionResult::NoTracker);
    EXPECT_TRUE(openWhenTold);
    EXPECT_EQ(Link.LastAddress(), 8);
    // A wrong reply (not silence) is waited out and the hello said once more; no end byte.
    const std::vector<std::uint8_t> sent = std::string(GetParam().Hello).empty()
                                               ? std::vector<std::uint8_t>{'!'}
                                               : std::vector<std::uint8_t>{'!', '!'};
    EXPECT_EQ(LoggedBytes(tracker.SettledLog(sent.size())), sent);
    TVaComm other; // the port is free for another program
    other.Open(tracker.Device());
    EXPECT_TRUE(other.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Hellos, WrongHelloOverPtyTest,
                         ::testing::Values(THelloCase{"LowerCase", "at"},
                                           THelloCase{"Reversed", "TA"},
                                           THelloCase{"FirstLetterOnly", "A"},
                                           THelloCase{"Nothing", ""}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LinkOverPtyTest, OpenTwiceFailsAndCloseOnClosedSendsNothing) {
    TEmulatedTracker tracker({}, SampleImage());
    Link.Close();
    Link.Open(tracker.Device());
    try {
        Link.Open(tracker.Device());
        FAIL() << "a second Open succeeded";
    } catch (const EVaCommError& error) {
        EXPECT_STREQ(error.what(), PortOpenMessage);
    }
    EXPECT_TRUE(Link.IsOpen());
    Link.Close();
    Link.Close();
    EXPECT_FALSE(Link.IsOpen());
    EXPECT_THAT(tracker.SettledLog(), IsEmpty());
}

TEST_F(LinkOverPtyTest, MissingDeviceLeavesThePortClosed) {
    // Through the emulator's link, which goes with it: a pseudo-terminal's own number may
    // be taken again at once by another test's.
    TTempDir folder;
    const std::string device = (folder / "tracker").string();
    TEmulatedTracker tracker({"--link", device}, SampleImage());
    Link.Open(device);
    Link.Close();
    tracker.Process().Stop();
    try {
        Link.Open(device);
        FAIL() << "opened a device that is gone";
    } catch (const EVaCommError& error) {
        EXPECT_EQ(error.what(), InvalidPortMessage(device));
    }
    EXPECT_FALSE(Link.IsOpen());
}

} // namespace
} // namespace vormel::test
