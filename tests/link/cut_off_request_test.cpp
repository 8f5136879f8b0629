// The bytes that complete a store request cut off by a kill, fed to the emulator's tracker
// machine in every state the kill can leave it in: the tracker ends up waiting for a request,
// and holds at every address its old byte or the image's, never a hello or an end byte.

#include "link/request_notes.h"
#include "tools/tracker_emulator/tracker_machine.h"

#include <gtest/gtest.h>

namespace vormel::test {
namespace {

// Bytes a request and a hello are made of, and plain ones.
const std::uint8_t Awkward[] = {0x00, 0x05, '!', '$', 'R', 'W', 0x7F, 0xEE};

TConfigImage Filled(std::uint8_t salt) {
    TConfigImage image;
    for (std::size_t a = 0; a < TConfigImage::Size; ++a)
        image.Set(a, std::uint8_t(a * 7 + salt));
    return image;
}

TEST(CompletionBytesTest, BringEveryCutOffStoreBackInStepStoringOnlyTheImagesBytes) {
    const TConfigImage old = Filled(3);
    for (const std::uint8_t address :
         {std::uint8_t(0), std::uint8_t(5), std::uint8_t('!'), std::uint8_t('$'), std::uint8_t('R'),
          std::uint8_t('W'), std::uint8_t(127)}) {
        for (const std::uint8_t value : Awkward) {
            TConfigImage image = Filled(200);
            image.Set(address, value);
            for (int next = 0; next <= 3; ++next) {
                const TCutOffWrite write{image, 127, {address, value, next}};
                const std::vector<std::uint8_t> completion = CompletionBytes(write);
                if (next == 3) {
                    EXPECT_TRUE(completion.empty());
                }
                // The noted byte had left, or had not.
                for (int arrived = next; arrived <= std::min(next + 1, 3); ++arrived) {
                    SCOPED_TRACE("address " + std::to_string(address) + " value " +
                                 std::to_string(value) + " next " + std::to_string(next) +
                                 " arrived " + std::to_string(arrived));
                    TTrackerProfile profile;
                    TMemoryStore memory(old);
                    TTrackerMachine tracker(profile, memory);
                    const std::uint8_t request[] = {'W', address, value};
                    for (int i = 0; i < arrived; ++i)
                        tracker.Receive(request[i], {});
                    for (const std::uint8_t byte : completion)
                        tracker.Receive(byte, {});
                    const TTrackerAnswer hello = tracker.Receive('!', {});
                    ASSERT_EQ(hello.Bytes, (std::vector<std::uint8_t>{'A', 'T', 1, 2, 127}))
                        << "the tracker was not waiting for a request";
                    for (std::size_t a = 0; a < TConfigImage::Size; ++a)
                        ASSERT_TRUE(memory.Read(unsigned(a)) == old.At(a) ||
                                    memory.Read(unsigned(a)) == image.At(a))
                            << "address " << a;
                }
            }
        }
    }
}

TEST(CompletionBytesTest, APlainCutOffGetsTheRequestsOwnAddressAndValue) {
    TConfigImage image = Filled(200);
    image.Set(9, 0x41);
    EXPECT_EQ(CompletionBytes({image, 127, {9, 0x41, 0}}), (std::vector<std::uint8_t>{9, 0x41}));
}

} // namespace
} // namespace vormel::test
