#pragma once
// A new file beside the one it will become, so that the final name only ever shows complete
// content. Created with the user's usual permissions (the umask applies); removed unless
// released.

#include <cstdint>
#include <span>
#include <string>

namespace vormel {

class TTempFile {
  public:
    // A fresh hidden file ".<name>.<pid>.<n>.tmp" in `folder`. Throws EFileError.
    TTempFile(const std::string& folder, const std::string& name);
    ~TTempFile();
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;

    const std::string& Path() const { return Path_; }
    int Fd() const { return Fd_; }

    // Writes all of `bytes`, flushes them to the disk and closes the file. Throws EFileError
    // ("Disk full" also for a write that stores nothing).
    void WriteAndClose(std::span<const std::uint8_t> bytes);

    // The file now has its final name: it is no longer removed.
    void Release() { Released_ = true; }

  private:
    std::string Path_;
    int Fd_ = -1;
    bool Released_ = false;
};

} // namespace vormel
