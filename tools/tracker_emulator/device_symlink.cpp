/*
 * Ties a symbolic link to an object's lifetime: the constructor puts it in place with a single
 * rename, and the destructor removes it only while it still names the same device.
 */
#include "tools/tracker_emulator/device_symlink.h"

#include <string>
#include <system_error>
#include <unistd.h>

namespace vormel {

namespace fs = std::filesystem;

TDeviceSymlink::TDeviceSymlink(fs::path path, fs::path device)
    : Path_(std::move(path)), Device_(std::move(device)) {
    std::error_code error;
    // Looks at the link itself, not its target, so a dangling link still counts as a link and may
    // be replaced.
    const fs::file_status status = fs::symlink_status(Path_, error);
    if (fs::exists(status) && !fs::is_symlink(status))
        throw ELinkError("cannot link " + Path_.string() + ": it exists and is no symbolic link");

    // Made under a temporary name and renamed over the old link, so the name never dangles.
    const fs::path temporary = Path_.string() + ".new-" + std::to_string(::getpid());
    fs::create_symlink(Device_, temporary, error);
    if (error)
        throw ELinkError("cannot link " + Path_.string() + ": " + error.message());
    fs::rename(temporary, Path_, error);
    if (error) {
        // A separate code, because the message below still needs the rename's error.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw ELinkError("cannot link " + Path_.string() + ": " + error.message());
    }
}

TDeviceSymlink::~TDeviceSymlink() {
    std::error_code error;
    // If another emulator has taken the name over since, its link stays.
    if (fs::read_symlink(Path_, error) == Device_ && !error)
        fs::remove(Path_, error);
}

} // namespace vormel
