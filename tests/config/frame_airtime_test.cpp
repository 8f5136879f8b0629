#include "config/frame_airtime.h"
#include "config/tracker_frame.h"
#include "config/tracker_preview.h"
#include "tests/config/image_builder.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vormel {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(FrameAirtime, CheckSequenceKnownAnswers) {
    EXPECT_EQ(FrameCheckSequence(Bytes("123456789")), 0x906E); // CRC-16/X.25 check value
    EXPECT_EQ(FrameCheckSequence({}), 0x0000);
}

TEST(FrameAirtime, StuffingCountsRunsAcrossByteBorders) {
    struct TCase {
        std::vector<std::uint8_t> Data; // the check sequence is added to these
        int Stuffed;
    };
    // 0x00 0x00: check sequence 0x0F47, sent 0x47 0x0F (bits 11100010 11110000): no run of five.
    // 0xFF: eight 1 bits give one stuffed 0; its check sequence 0xFF00 adds one more.
    // 0x7E: check sequence 0x6A81, sent 0x81 0x6A (bits 10000001 01010110).
    // 0x7E: the flag pattern inside a frame has six 1 bits in a row: one stuffed 0.
    const TCase cases[] = {
        {{0x00, 0x00}, 0},
        {{0xFF}, 2},
        {{0x7E}, 1},
    };
    for (const TCase& c : cases) {
        const std::uint16_t fcs = FrameCheckSequence(c.Data);
        if (c.Data.size() == 2) {
            ASSERT_EQ(fcs, 0x0F47);
        }
        if (c.Data.front() == 0xFF) {
            ASSERT_EQ(fcs, 0xFF00);
        }
        const TOnAirBits bits = OnAirBits(c.Data);
        EXPECT_EQ(bits.Flags, 16);
        EXPECT_EQ(bits.Data, int(c.Data.size() + 2) * 8);
        EXPECT_EQ(bits.Stuffed, c.Stuffed) << int(c.Data.front());
    }
}

// N0CALL>APVQJM:!0000.00N/00000.00E- worked out by hand:
//   addresses  "APVQJM " and "N0CALL" shifted, SSID byte 0x40 with the end bit: 14 bytes
//   control 0x03, PID 0xF0                                                     2 bytes
//   information "!0000.00N/00000.00E-"                                        20 bytes
//   check sequence 0xEFAE, sent 0xAE 0xEF                                      2 bytes
// 38 bytes are 304 bits. Runs of five 1 bits, lowest bit first: the last four bits of
// 0xF0 with the first of "!" (0x21); the last bit of 0xAE with the first four of 0xEF.
// No other byte holds more than three 1 bits in a row at a border. 2 stuffed bits, and the
// two flags: 304 + 2 + 16 = 322 bits, 268.33 ms at 1200 bit/s; with 25 steps of 0.8 ms Tx
// delay (20 ms) 288.33 ms.
TEST(FrameAirtime, OneFrameWorkedOutByHand) {
    TConfigImage image;
    const std::string_view header = "APVQJM N0CALL";
    for (std::size_t i = 0; i < header.size(); ++i)
        image.Set(i, static_cast<std::uint8_t>(header[i] << 1));
    image = test::ImageWith(13, {0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40}, image);
    image = test::ImageWith(29, {25, '/', '-'}, image);

    TFrameSamples samples;
    samples.Latitude = samples.Longitude = 0;
    const TTrackerPreview preview = PreviewImage(image, samples);
    ASSERT_EQ(preview.Frames.size(), 1u);
    const TPreviewFrame& frame = preview.Frames.front();
    EXPECT_EQ(frame.Monitor, "N0CALL>APVQJM:!0000.00N/00000.00E-");
    EXPECT_EQ(frame.Frame.Bytes.size(), 36u);
    EXPECT_EQ(FrameCheckSequence(frame.Frame.Bytes), 0xEFAE);
    EXPECT_EQ(frame.Bits.Stuffed, 2);
    EXPECT_EQ(frame.Bits.Total(), 322);
    EXPECT_DOUBLE_EQ(preview.TxDelayMs, 20.0);
    EXPECT_NEAR(frame.AirtimeMs, 20.0 + 322 / 1.2, 1e-9);
}

} // namespace
} // namespace vormel
