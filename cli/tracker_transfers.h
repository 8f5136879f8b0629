#pragma once
// The tracker exchanges the verbs share: a confirmed Read into an image, a Write of an image or
// of some of its addresses, a Read kept as a dump with its backup, and the confirmed read-back
// that verifies a Write.
//
// Every read is confirmed (two whole reads in a row agree byte for byte, and no byte beyond
// the replies was seen) and reply-paced unless `paced` asks for the window's fixed pauses.
// A link error (a surplus byte, reads that never agree, no reply, a port error) is printed
// with its reason and ends the exchange with 1.

#include "tracker_connection.h"

#include "config/config_image.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vormel::cli {

// Exit code of a tracker verb when no tracker answered the hello.
inline constexpr int NoTrackerExit = 3;

// Reads the tracker on `port` into `image`, confirmed. Returns 0, NoTrackerExit after printing
// "device not connected ?!?", or 1 after printing the link's error.
int ReadImage(TTrackerConnection& tracker, const std::string& port, TConfigImage& image,
              bool paced);

// Stores `image` over the tracker's range. With `verified` its record is removed only by the
// caller, once a read-back has verified it (EndRecordOfStoredImage); without, once every store
// is sent and the end byte with them. `beforeStore` may refuse by throwing (see
// TSessionHooks::BeforeStore); its refusal is printed and gives 1, as is a write that cannot
// keep its record (unless `keepRecord` is false). Returns 0, 1 or NoTrackerExit.
int WriteImage(TTrackerConnection& tracker, const std::string& port, const TConfigImage& image,
               bool paced, const std::function<void(std::uint8_t)>& beforeStore = {},
               bool verified = true, bool keepRecord = true);

// Stores only `addresses` of `image`, as WriteImage does with `verified`.
int StoreImage(TTrackerConnection& tracker, const std::string& port, const TConfigImage& image,
               const std::vector<std::uint8_t>& addresses, bool paced,
               const std::function<void(std::uint8_t)>& beforeStore = {}, bool keepRecord = true);

// Keeps a backup of the dump of addresses 0..lastAddress; a backup that cannot be kept is
// reported on standard error and fails nothing. `backupPath`, when given, receives the
// backup's path, or stays empty when none was kept.
void KeepBackupOf(const TConfigImage& image, std::uint8_t lastAddress,
                  std::string* backupPath = nullptr);

// Writes the dump of addresses 0..lastAddress to `path` and keeps a backup of it, as
// KeepBackupOf does. Returns 0, or 1 after printing the file error.
int KeepDump(const std::string& path, const TConfigImage& image, std::uint8_t lastAddress,
             std::string* backupPath = nullptr);

// Reads the range back, confirmed, into `read`, and compares it with `sent`. When they differ,
// lists on standard error each setting that differs ("CallSign: stored N0CALL-5, tracker holds
// N0CALL") and each address ("address A: sent 0xSS, read 0xRR"), then `again`, the command that
// stores it again, and returns 1. Returns 0 when all agree, 1 on a link error, on a tracker that
// reports another range than the one just stored, and when the tracker no longer answers the
// hello ("stored `stored`; the tracker did not answer the read-back").
int VerifyImage(TTrackerConnection& tracker, const std::string& port, const TConfigImage& sent,
                bool paced, const std::string& again, const std::string& stored,
                TConfigImage* read = nullptr);

} // namespace vormel::cli
