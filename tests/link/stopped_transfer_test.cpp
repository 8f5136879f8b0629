// A stop request between two requests and a line lost during a store transfer, on the
// in-memory port: what was sent, what the error says of how far the transfer got.

#include "link/tracker_session.h"
#include "link/transfer_stopped.h"

#include "fake_serial_port.h"
#include "link_fixture.h"
#include "tracker_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vormel::test {
namespace {

using ::testing::IsEmpty;

constexpr std::uint8_t Last = 8;

class StoppedTransferTest : public ::testing::TestWithParam<int>, protected TLinkFixture {
  protected:
    const TConfigImage Image = SampleImage();

    // The stop is asked for once `requests` read or store requests have gone out.
    void StopAfter(int requests) {
        Link.SetStopCheck([this, requests] { return Checks++ >= requests; });
    }
    int Checks = 0;
};

// Stops before the first request, after one, in the middle and before the last.
INSTANTIATE_TEST_SUITE_P(Points, StoppedTransferTest, ::testing::Values(0, 1, 4, Last));

TEST_P(StoppedTransferTest, StoppedWriteCompletesItsStoresThenSendsTheEndByte) {
    const int stores = GetParam();
    ExpectHello(Port, HelloAnswer(Last));
    ExpectStores(Port, Image, stores - 1);
    ExpectEnd(Port);
    StopAfter(stores);
    try {
        WriteTracker(Link, "COM1", Image, {});
        FAIL() << "the write was not stopped";
    } catch (const ETransferStopped& stopped) {
        EXPECT_TRUE(stopped.IsWrite());
        EXPECT_EQ(stopped.Reach().Stored, stores);
        EXPECT_EQ(stopped.Reach().LastAddress, Last);
        EXPECT_EQ(std::string(stopped.what()),
                  "Write interrupted: " + StoreReachText({stores, Last}));
    }
    EXPECT_THAT(Port.Problems(), IsEmpty());
    EXPECT_FALSE(Port.IsOpen());
    EXPECT_EQ(Port.Closes(), 1);
}

TEST_P(StoppedTransferTest, StoppedReadSendsTheEndByteAndKeepsNothing) {
    const int reads = GetParam();
    ExpectHello(Port, HelloAnswer(Last));
    ExpectReads(Port, Image, reads - 1);
    ExpectEnd(Port);
    StopAfter(reads);
    TConfigImage image;
    try {
        ReadTracker(Link, "COM1", image, {});
        FAIL() << "the read was not stopped";
    } catch (const ETransferStopped& stopped) {
        EXPECT_FALSE(stopped.IsWrite());
    }
    EXPECT_THAT(Port.Problems(), IsEmpty());
    EXPECT_FALSE(Port.IsOpen());
}

TEST(StoreReachTextTest, SaysHowFarAStoreTransferGot) {
    struct TCase {
        TStoreReach Reach;
        const char* Text;
    };
    const TCase cases[] = {
        {{40, 127},
         "stored addresses 0 to 39 of 0 to 127; the tracker now holds a mix of old and new "
         "settings"},
        {{1, 127},
         "stored addresses 0 to 0 of 0 to 127; the tracker now holds a mix of old and new "
         "settings"},
        {{0, 127}, "stored nothing of addresses 0 to 127; the tracker's settings are unchanged"},
        {{9, 8}, "stored addresses 0 to 8 of 0 to 8, but the end of the write was not confirmed"},
        // A store of chosen addresses (vormelctl set) names them, not a range from 0.
        {{2, 127, {32, 33, 71}},
         "stored addresses 32, 33 of 32, 33, 71; the tracker now holds a mix of old and new "
         "settings"},
        {{0, 127, {32, 33}},
         "stored nothing of addresses 32, 33; the tracker's settings are unchanged"},
        {{2, 127, {32, 33}},
         "stored addresses 32, 33 of 32, 33, but the end of the write was not confirmed"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(StoreReachText(c.Reach), c.Text) << c.Reach.Stored;
}

TEST(StoppedStoreTest, AStopDuringAStoreOfChosenAddressesNamesWhatWasStored) {
    TLinkFixture line;
    auto& [clock, port, link] = line;
    const TConfigImage image = SampleImage();
    ExpectHello(port, HelloAnswer(Last));
    for (const std::uint8_t address : {2, 5}) {
        port.Expect({'W', address, image.At(address)});
        port.Answer({image.At(address)}, TrackerDelay);
    }
    ExpectEnd(port);
    int checks = 0;
    link.SetStopCheck([&] { return checks++ >= 2; });
    try {
        StoreTracker(link, "COM1", image, {2, 5, 7}, {});
        FAIL() << "the store was not stopped";
    } catch (const ETransferStopped& stopped) {
        EXPECT_STREQ(stopped.what(), "Write interrupted: stored addresses 2, 5 of 2, 5, 7; the "
                                     "tracker now holds a mix of old and new settings");
    }
    EXPECT_THAT(port.Problems(), IsEmpty());
    EXPECT_FALSE(port.IsOpen());
}

// The line goes while the value byte of a store is written: the stores before it count.
TEST(StoreCutOffTest, LostLineDuringAWriteSaysHowFarItGot) {
    TLinkFixture line;
    auto& [clock, port, link] = line;
    const TConfigImage image = SampleImage();
    ExpectHello(port, HelloAnswer(Last));
    ExpectStores(port, image, 2);
    port.Expect({'W', 3, image.At(3)}).FailWrite("Write error (5), Input/output error");
    try {
        WriteTracker(link, "COM1", image, {});
        FAIL() << "the write did not fail";
    } catch (const EStoreCutOff& cutOff) {
        EXPECT_STREQ(cutOff.what(), "Write error (5), Input/output error");
        EXPECT_EQ(cutOff.Reach().Stored, 3);
        EXPECT_EQ(cutOff.Detail(), "sent store requests for addresses 0 to 2 of 0 to 8 before "
                                   "the line failed; the tracker may now hold a mix of old and "
                                   "new settings");
    }
    // Nothing more was sent after the failure, not even the end byte.
    EXPECT_EQ(port.WrittenBytes().back(), image.At(3));
    EXPECT_FALSE(port.IsOpen());
}

} // namespace
} // namespace vormel::test
