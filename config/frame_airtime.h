#pragma once
// How long a frame holds the channel: its bits on the air as HDLC sends them (an opening
// flag, the bytes with their frame check sequence, each byte's lowest bit first, a 0 stuffed
// after every five 1 bits in a row, a closing flag) at 1200 bit/s AFSK, after the
// transmitter delay.

#include <cstdint>
#include <span>

namespace vormel {

inline constexpr int AfskBitRate = 1200;

// The AX.25 frame check sequence: CRC-16/X.25 (polynomial 0x1021 taken bit-reversed,
// start 0xFFFF, result inverted). Sent low byte first.
std::uint16_t FrameCheckSequence(std::span<const std::uint8_t> bytes);

struct TOnAirBits {
    int Flags = 0;   // the opening and the closing flag
    int Data = 0;    // the bytes and the frame check sequence, 8 bits each
    int Stuffed = 0; // the 0 bits stuffed in
    int Total() const { return Flags + Data + Stuffed; }
};

// The bits of the frame whose bytes between the flags, without the check sequence, are
// `bytes`.
TOnAirBits OnAirBits(std::span<const std::uint8_t> bytes);

// Milliseconds the transmitter is on: the delay before the frame and the frame's bits.
double AirtimeMs(int bits, double txDelayMs);

} // namespace vormel
