#pragma once
// A symbolic link to the emulator's device under a name the user chose, for the life of
// the emulator.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace vormel {

// The link cannot be made; the text is one line for the user.
class ELinkError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TDeviceSymlink {
  public:
    // Makes `path` point to `device`, replacing an existing symbolic link (stale from an
    // earlier run). Anything else at `path` is left alone and refused with ELinkError.
    TDeviceSymlink(std::filesystem::path path, std::filesystem::path device);
    // Removes the link if it still points to this emulator's device.
    ~TDeviceSymlink();
    TDeviceSymlink(const TDeviceSymlink&) = delete;
    TDeviceSymlink& operator=(const TDeviceSymlink&) = delete;

  private:
    std::filesystem::path Path_;
    std::filesystem::path Device_;
};

} // namespace vormel
