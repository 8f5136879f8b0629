/*
 * Tests the 128-byte memory image byte by byte: values go in through Set, come back through At and
 * Bytes, and whole images are compared with ==.
 */
#include "config/config_image.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vormel {
namespace {

TEST(ConfigImage, IsOneHundredTwentyEightZeroBytesWhenCreatedAndReset) {
    static_assert(TConfigImage::Size == 128);
    static_assert(TConfigImage::FirstAddress == 0 && TConfigImage::LastAddress == 127);
    TConfigImage image;
    for (std::uint8_t byte : image.Bytes())
        EXPECT_EQ(byte, 0);
    image.Set(0, 1);
    image.Set(127, 0xFF);
    image.Reset();
    EXPECT_EQ(image, TConfigImage());
}

TEST(ConfigImage, KeepsEachByteAtItsAddressInAddressOrder) {
    TConfigImage image;
    // The values run from 255 down to 128, so each address gets its own nonzero value and a
    // swapped or unwritten byte shows.
    for (std::size_t a = 0; a < TConfigImage::Size; ++a)
        image.Set(a, static_cast<std::uint8_t>(255 - a));
    const auto bytes = image.Bytes();
    for (std::size_t a = 0; a < TConfigImage::Size; ++a) {
        EXPECT_EQ(image.At(a), 255 - a);
        EXPECT_EQ(bytes[a], 255 - a);
    }
}

TEST(ConfigImage, RefusesAddressesOutsideTheMemory) {
    TConfigImage image;
    EXPECT_THROW(image.At(128), std::out_of_range);
    EXPECT_THROW(image.Set(128, 1), std::out_of_range);
    // The refused Set must leave the image as it was.
    EXPECT_EQ(image, TConfigImage());
}

} // namespace
} // namespace vormel
