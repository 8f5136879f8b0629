#pragma once
// A file's whole content as bytes, and a file made of given bytes: as a string for text and
// dumps compared as text, as a vector of bytes for memory images.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vormel::test {

// Empty when the file cannot be read.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
    const std::string bytes = ReadFile(path);
    return {bytes.begin(), bytes.end()};
}

// Replaces the file's content.
inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

inline void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

inline void WriteFile(const std::filesystem::path& path,
                      std::initializer_list<std::uint8_t> bytes) {
    WriteFile(path, std::span<const std::uint8_t>(bytes.begin(), bytes.size()));
}

} // namespace vormel::test
