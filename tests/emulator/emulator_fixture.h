#pragma once
// What the emulator tests share: a memory file with a known, distinct byte at every
// address.

#include "tests/emulator/tracker_line.h"
#include "tests/support/emulator_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pattern_byte.h"
#include "tests/support/temp_dir.h"

#include <filesystem>

namespace vormel::test {

inline constexpr std::size_t MemorySize = 128;

inline TBytes PatternMemory() {
    TBytes bytes(MemorySize);
    for (unsigned a = 0; a < MemorySize; ++a)
        bytes[a] = PatternByte(a);
    return bytes;
}

// A temporary directory with the pattern memory file in it.
struct TPatternMemory {
    TTempDir Dir;
    std::filesystem::path File = Dir / "memory.bin";
    TPatternMemory() { WriteFile(File, PatternMemory()); }
};

} // namespace vormel::test
