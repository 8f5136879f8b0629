#pragma once
// The tracker exchanges the verbs share: a Read into an image, a Write of an image, a Read
// kept as a dump with its backup, and the read-back that verifies a Write.

#include "tracker_connection.h"

#include "config/config_image.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vormel::cli {

// Exit code of a tracker verb when no tracker answered the hello.
inline constexpr int NoTrackerExit = 3;

// Reads the tracker on `port` into `image`. Returns 0, or NoTrackerExit after printing
// "device not connected ?!?". Errors of the link are thrown. A fast read that meets stray
// bytes on the line is said on standard error and done again at the fixed pace.
int ReadImage(TTrackerConnection& tracker, const std::string& port, TConfigImage& image, bool fast,
              const char* label = "Reading");

// Stores `image` over the tracker's range. `beforeStore` may refuse by throwing (see
// TSessionHooks::BeforeStore). Returns 0 or NoTrackerExit.
int WriteImage(TTrackerConnection& tracker, const std::string& port, const TConfigImage& image,
               const std::function<void(std::uint8_t)>& beforeStore = {});

// Keeps a backup of the dump of addresses 0..lastAddress; a backup that cannot be kept is
// reported on standard error and fails nothing.
void KeepBackupOf(const TConfigImage& image, std::uint8_t lastAddress);

// Writes the dump of addresses 0..lastAddress to `path` and keeps a backup of it. Returns 0,
// or 1 after printing the file error.
int KeepDump(const std::string& path, const TConfigImage& image, std::uint8_t lastAddress);

// Reads the range back (fast) and lists each address whose byte differs from `sent` on
// standard error as "address A: sent 0xSS, read 0xRR". Returns 0 when all agree, 1 when any
// differs, NoTrackerExit when the tracker no longer answers.
int VerifyImage(TTrackerConnection& tracker, const std::string& port, const TConfigImage& sent);

} // namespace vormel::cli
