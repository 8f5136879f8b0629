/*
 * Counts the bits a frame occupies on the air, check sequence and stuffing included, and converts
 * a bit count to milliseconds.
 */
#include "frame_airtime.h"

#include <vector>

namespace vormel {

namespace {

constexpr int FlagBits = 8;

} // namespace

std::uint16_t FrameCheckSequence(std::span<const std::uint8_t> bytes) {
    std::uint16_t crc = 0xFFFF;
    for (std::uint8_t byte : bytes) {
        // The lowest bit is handled first, matching the sending order, hence the right shifts and
        // the reversed polynomial.
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0x8408)
                            : static_cast<std::uint16_t>(crc >> 1);
    }
    return static_cast<std::uint16_t>(~crc);
}

TOnAirBits OnAirBits(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> sent(bytes.begin(), bytes.end());
    // The check sequence joins the data before counting, because its bits are stuffed too.
    const std::uint16_t fcs = FrameCheckSequence(bytes);
    sent.push_back(static_cast<std::uint8_t>(fcs & 0xFF));
    sent.push_back(static_cast<std::uint8_t>(fcs >> 8));

    TOnAirBits bits;
    bits.Flags = 2 * FlagBits;
    bits.Data = static_cast<int>(sent.size()) * 8;
    // The run carries over byte boundaries; resetting it for each byte would miss stuffed bits.
    int ones = 0;
    for (std::uint8_t byte : sent)
        for (int bit = 0; bit < 8; ++bit) {
            if ((byte >> bit) & 1) {
                if (++ones == 5) {
                    ++bits.Stuffed;
                    ones = 0;
                }
            } else {
                ones = 0;
            }
        }
    return bits;
}

double AirtimeMs(int bits, double txDelayMs) {
    return txDelayMs + bits * 1000.0 / AfskBitRate;
}

} // namespace vormel
