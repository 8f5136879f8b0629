#pragma once
// The lock files the serial component (QSerialPort) keeps beside an open device, e.g.
// LCK..pts_4 for /dev/pts/4 in the system's lock folder.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace vormel::test {

// The lock files there are now for `device`, in every folder the serial component may use.
std::vector<std::filesystem::path> SerialLockFiles(const std::string& device);

// A pseudo-terminal's number goes back to the system when its last user closes it, a moment
// before that user's serial component removes its lock file; a new pseudo-terminal with the
// same number looks held meanwhile. Waits at most `limit` until such a lock of a running
// process is gone. A lock whose process has ended is not waited for: the serial component
// takes it over.
void AwaitEarlierUsersLock(const std::string& device, std::chrono::milliseconds limit);

// A character device that takes no line settings, as /dev/null, whose lock file no other test
// shares: the serial component names its lock after the device's file name, so a second copy
// of the suite opening /dev/null at the same moment would hold "LCK..null". As root, a node of
// /dev/null's numbers under a name of this process's own in `folder`; otherwise /dev/null.
std::string DeviceWithoutLineSettings(const std::filesystem::path& folder);

} // namespace vormel::test
