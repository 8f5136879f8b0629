#pragma once
// A number on the emulator's command line: plain decimal digits within a range.

#include <cstdint>
#include <string>
#include <string_view>

namespace vormel {

// The value of `text`, a plain decimal number within [low, high]; nothing else is accepted.
// Throws EUsageError naming `what` otherwise.
std::uint64_t ParseNumber(std::string_view text, std::uint64_t low, std::uint64_t high,
                          const std::string& what);

// A request byte, 0..255, named as the address of `fault` when it is not one.
std::uint8_t ParseAddress(std::string_view text, std::string_view fault);

} // namespace vormel
