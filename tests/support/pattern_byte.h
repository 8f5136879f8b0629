#pragma once
// A memory pattern with a distinct byte at every address: neighbouring addresses differ and
// no byte is its own address, so a reply that is shifted, repeated or taken from the wrong
// address shows.

#include <cstddef>
#include <cstdint>

namespace vormel::test {

inline std::uint8_t PatternByte(std::size_t address) {
    return static_cast<std::uint8_t>(address * 37 + 11);
}

} // namespace vormel::test
