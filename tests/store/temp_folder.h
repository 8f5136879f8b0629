/*
 * Gives a test a scratch folder under the system's temporary path, and reads or writes whole files
 * in binary mode so that bytes pass unchanged.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace vormel::test {

// A fresh folder, removed with everything in it at the end of the test.
class TTempFolder {
public:
    TTempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vormel-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X's in place, so the string must be writable
        // and holds the real path afterwards.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        Path_ = pattern;
    }
    ~TTempFolder() {
        std::error_code ignored;
        // A folder that a test made read-only cannot be emptied, so the owner's rights come back
        // first.
        std::filesystem::permissions(Path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(Path_, ignored);
    }
    const std::filesystem::path& Path() const { return Path_; }
    std::string operator/(const std::string& name) const { return (Path_ / name).string(); }

private:
    std::filesystem::path Path_;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace vormel::test
