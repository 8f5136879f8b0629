#pragma once
// What the emulator tests share: a memory file with a known, distinct byte at every
// address, and file helpers.

#include "tests/emulator/tracker_line.h"
#include "tests/support/emulator_process.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vormel::test {

inline constexpr std::size_t MemorySize = 128;

// Neighbouring addresses differ, and no byte is its own address.
inline std::uint8_t PatternByte(unsigned address) {
    return static_cast<std::uint8_t>(address * 37 + 11);
}

inline TBytes PatternMemory() {
    TBytes bytes(MemorySize);
    for (unsigned a = 0; a < MemorySize; ++a)
        bytes[a] = PatternByte(a);
    return bytes;
}

inline void WriteBytes(const std::filesystem::path& path, const TBytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline TBytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A temporary directory with the pattern memory file in it.
struct TPatternMemory {
    TTempDir Dir;
    std::filesystem::path File = Dir / "memory.bin";
    TPatternMemory() { WriteBytes(File, PatternMemory()); }
};

} // namespace vormel::test
