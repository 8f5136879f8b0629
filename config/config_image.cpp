/*
 * Checks the address before At and Set touch the array: 127 passes, 128 throws std::out_of_range
 * with a translated message.
 */
#include "config_image.h"

#include "user_text.h"

#include <stdexcept>
#include <string>

namespace vormel {

namespace {
void CheckAddress(std::size_t address) {
    if (address >= TConfigImage::Size)
        throw std::out_of_range(Fill(Tr("Config", "configuration address %1 is outside 0..127"),
                                     {std::to_string(address)}));
}
} // namespace

std::uint8_t TConfigImage::At(std::size_t address) const {
    CheckAddress(address);
    return Bytes_[address];
}

// The check comes first, so a refused address leaves the image unchanged.
void TConfigImage::Set(std::size_t address, std::uint8_t value) {
    CheckAddress(address);
    Bytes_[address] = value;
}

} // namespace vormel
