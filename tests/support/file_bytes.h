#pragma once
// A file's whole content as bytes in a string, and back.

#include <fstream>
#include <iterator>
#include <string>

namespace vormel::test {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace vormel::test
