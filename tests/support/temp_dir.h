#pragma once
// A fresh temporary directory for one test, removed with everything in it afterwards.

#include <filesystem>
#include <string>

namespace vormel::test {

class TTempDir {
  public:
    // Throws std::runtime_error when no directory can be made.
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::filesystem::path& Path() const { return Path_; }
    // A path inside the directory, e.g. Dir / "memory.bin".
    std::filesystem::path operator/(const std::string& name) const { return Path_ / name; }

  private:
    std::filesystem::path Path_;
};

} // namespace vormel::test
