// The bytes that complete a store request cut off by a kill, fed to the emulator's tracker
// machine in every state the tracker may be in then: still waiting for the request's address,
// still waiting for its value, or waiting for a new request (switched off and on since, or
// another tracker on the port). The tracker ends up waiting for a request and holds at every
// address its old byte or the image's; one that waited for a request stores nothing at all.
// Where no bytes can do that, none are sent, and no one or two bytes could have.

#include "link/request_notes.h"
#include "tools/tracker_emulator/tracker_machine.h"

#include <gtest/gtest.h>

#include <string>

namespace vormel::test {
namespace {

enum class EWaits { ForAddress, ForValue, ForRequest };

const char* Name(EWaits waits) {
    switch (waits) {
    case EWaits::ForAddress:
        return "waiting for the address";
    case EWaits::ForValue:
        return "waiting for the value";
    case EWaits::ForRequest:
        return "waiting for a request";
    }
    return "";
}

// Where a store request was noted (byte Next goes next, and may or may not have left), and
// the states the tracker may be in then.
struct TCutPoint {
    int Next;
    std::vector<EWaits> States;
};

const TCutPoint CutPoints[] = {
    {0, {EWaits::ForAddress, EWaits::ForRequest}},
    {1, {EWaits::ForAddress, EWaits::ForValue, EWaits::ForRequest}},
    {2, {EWaits::ForValue, EWaits::ForRequest}},
    {3, {EWaits::ForRequest}},
};

const std::uint8_t LastAddress = 127;

TConfigImage Filled(std::uint8_t salt) {
    TConfigImage image;
    for (std::size_t a = 0; a < TConfigImage::Size; ++a)
        image.Set(a, std::uint8_t(a * 7 + salt));
    return image;
}

// Two old memories, each different from the image at every address but the request's, and from
// each other at every address: a byte stored that is not the image's shows in one of them, even
// one that happens to be the old byte of the other.
const TConfigImage Olds[] = {Filled(3), Filled(91)};

// The emulator's tracker, brought into a state by the bytes of the store request cut off; one
// waiting for a request got the request's bytes and was then switched off and on.
class TTracker {
  public:
    TTracker(EWaits waits, std::uint8_t address, const TConfigImage& old)
        : Old_(old), Memory_(old), Machine_(Profile_, Memory_) {
        const std::uint8_t request[] = {'W', address};
        const std::size_t bytes = waits == EWaits::ForAddress ? 1 : 2;
        for (std::size_t i = 0; i < bytes; ++i)
            Machine_.Receive(request[i], {});
        if (waits == EWaits::ForRequest)
            Machine_.SwitchOffAndOn();
        Waits_ = waits;
    }

    void Send(const std::vector<std::uint8_t>& bytes) {
        for (const std::uint8_t byte : bytes)
            Machine_.Receive(byte, {});
    }
    // Whether it answers a hello now as a tracker waiting for a request does.
    bool Greets() {
        return Machine_.Receive('!', {}).Bytes == std::vector<std::uint8_t>{'A', 'T', 1, 2, 127};
    }
    // Whether a hello now is taken for a request: not for an address or value of a store.
    bool TakesAHelloAsARequest() { return !Machine_.Receive('!', {}).Bytes.empty(); }
    // A byte the user did not ask for: neither the old one nor the image's, or any change at
    // all in a tracker that waited for a request.
    std::optional<std::size_t> ForeignByte(const TConfigImage& image) const {
        for (std::size_t a = 0; a < TConfigImage::Size; ++a) {
            const std::uint8_t held = Memory_.Read(unsigned(a));
            if (held != Old_.At(a) && (Waits_ == EWaits::ForRequest || held != image.At(a)))
                return a;
        }
        return std::nullopt;
    }

  private:
    TConfigImage Old_;
    TTrackerProfile Profile_;
    TMemoryStore Memory_;
    TTrackerMachine Machine_;
    EWaits Waits_;
};

std::string Trace(std::uint8_t address, std::uint8_t value, int next, EWaits waits) {
    return "address " + std::to_string(address) + ", value " + std::to_string(value) + ", next " +
           std::to_string(next) + ", tracker " + Name(waits);
}

// Sends `bytes` to a tracker in each of `states`: every one then waits for a request, holding
// no byte the user did not ask for.
void ExpectSafe(const TCutOffWrite& write, const std::vector<EWaits>& states,
                const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& bytes) {
    for (const EWaits waits : states) {
        SCOPED_TRACE(Trace(write.Request.Address, write.Request.Value, write.Request.Next, waits));
        for (const TConfigImage& old : Olds) {
            TTracker tracker(waits, write.Request.Address, old);
            tracker.Send(before);
            tracker.Send(bytes);
            const std::optional<std::size_t> foreign = tracker.ForeignByte(write.Image);
            ASSERT_FALSE(foreign) << "address " << *foreign;
            ASSERT_TRUE(tracker.Greets()) << "the tracker was not waiting for a request";
        }
    }
}

// Whether `bytes` already did harm in one of `states`: stored a byte the user did not ask for,
// began a store in a tracker that waited for a request, or named an address past the range.
bool Harmful(const TCutOffWrite& write, const std::vector<EWaits>& states,
             const std::vector<std::uint8_t>& bytes) {
    for (const EWaits waits : states) {
        if (waits == EWaits::ForAddress && bytes.front() > write.LastAddress)
            return true;
        for (const TConfigImage& old : Olds) {
            TTracker tracker(waits, write.Request.Address, old);
            tracker.Send(bytes);
            if (tracker.ForeignByte(write.Image))
                return true;
            if (waits == EWaits::ForRequest && !tracker.TakesAHelloAsARequest())
                return true;
        }
    }
    return false;
}

TEST(CompletionBytesTest, EveryValueAtEveryCutPointInEveryStateStoresNothingUnasked) {
    int stops = 0;
    for (const std::uint8_t address :
         {std::uint8_t(0), std::uint8_t('!'), std::uint8_t('R'), std::uint8_t('W'), LastAddress}) {
        for (int value = 0; value < 256; ++value) {
            TConfigImage image = Filled(200);
            image.Set(address, std::uint8_t(value));
            for (const TCutPoint& cut : CutPoints) {
                const TCutOffWrite write{
                    image, LastAddress, {address, std::uint8_t(value), cut.Next}};
                const auto completion = CompletionBytes(write);
                if (completion) {
                    if (cut.Next == 3) {
                        EXPECT_TRUE(completion->empty());
                    }
                    ExpectSafe(write, cut.States, {}, *completion);
                    // Cut off in turn after k of its bytes, the last of which may not have left.
                    for (std::size_t k = 1; k <= completion->size(); ++k) {
                        TCutOffWrite again = write;
                        again.Request.Completing = int(k);
                        const auto rest = CompletionBytes(again);
                        if (!rest)
                            continue;
                        for (const std::size_t sent : {k - 1, k})
                            ExpectSafe(write, cut.States,
                                       {completion->begin(), completion->begin() + long(sent)},
                                       *rest);
                    }
                    continue;
                }
                ++stops;
                // Nothing is sent only where nothing could be: whatever the first byte, or the
                // first two, some state takes harm.
                SCOPED_TRACE(Trace(address, std::uint8_t(value), cut.Next, EWaits::ForRequest));
                for (int first = 0; first < 256; ++first) {
                    if (Harmful(write, cut.States, {std::uint8_t(first)}))
                        continue;
                    for (int second = 0; second < 256; ++second)
                        ASSERT_TRUE(
                            Harmful(write, cut.States, {std::uint8_t(first), std::uint8_t(second)}))
                            << "these two bytes were safe: " << first << " " << second;
                }
            }
        }
    }
    // A value past the range noted after the "W", a "W" as the value: the stops are the few
    // values no bytes can complete.
    EXPECT_GT(stops, 0);
}

TEST(CompletionBytesTest, AStoreOfAWIsNeverCompletedAfterItsAddress) {
    TConfigImage image = Filled(200);
    image.Set(9, 'W');
    EXPECT_FALSE(CompletionBytes({image, LastAddress, {9, 'W', 2}}));
    EXPECT_FALSE(CompletionBytes({image, LastAddress, {9, 'W', 1}}));
    // Before the "W" has surely left, another address's byte brings it back.
    EXPECT_TRUE(CompletionBytes({image, LastAddress, {9, 'W', 0}}));
}

TEST(CompletionBytesTest, APlainCutOffGetsTheRequestsOwnAddressAndValue) {
    TConfigImage image = Filled(200);
    image.Set(9, 0x41);
    image.Set(0x41, 0x10);
    EXPECT_EQ(CompletionBytes({image, LastAddress, {9, 0x41, 0}}),
              (std::vector<std::uint8_t>{9, 0x41}));
    // After the "W": the value first, for a tracker that already has the address.
    EXPECT_EQ(CompletionBytes({image, LastAddress, {9, 0x41, 1}}),
              (std::vector<std::uint8_t>{0x41, 0x10}));
}

TEST(CompletionBytesTest, AStateNotKnownIsNeverCompleted) {
    EXPECT_FALSE(CompletionBytes({Filled(200), LastAddress, {9, 0x41, UnknownRequestNext}}));
}

} // namespace
} // namespace vormel::test
