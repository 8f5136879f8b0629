#pragma once
// Small helpers for building test images byte by byte.

#include "config/config_image.h"

#include <cstdint>
#include <initializer_list>

namespace vormel::test {

inline TConfigImage ImageWith(std::size_t first, std::initializer_list<std::uint8_t> bytes,
                              TConfigImage image = {}) {
    for (std::uint8_t byte : bytes)
        image.Set(first++, byte);
    return image;
}

} // namespace vormel::test
