#pragma once
// The tracker exchanges the verbs share: a confirmed Read into an image, a Write of an image
// with its read-back in the same exchange, a change of some addresses on a confirmed read, and
// a Read kept as a dump with its backup.
//
// Every read is confirmed (two whole reads in a row agree byte for byte, and no byte beyond
// the replies was seen) and reply-paced unless `paced` asks for the window's fixed pauses.
// A link error (a surplus byte, reads that never agree, no reply, a port error) is printed
// with its reason and ends the exchange with 1.

#include "tracker_connection.h"

#include "config/config_image.h"
#include "link/tracker_session.h"
#include "store/backup_store.h"
#include "store/store_pace.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vormel::cli {

// What to do when the tracker may be in the middle of a store request (ETrackerMidRequest).
std::string TrackerRestartAdvice();

// Exit code of a tracker verb when no tracker answered the hello.
inline constexpr int NoTrackerExit = 3;

// The pace of a verb's hello and reads: the window's fixed pauses with --paced, else Fast.
inline EPace LinePace(bool pacedFlag) {
    return pacedFlag ? EPace::Fixed : EPace::Fast;
}

// Reads the tracker on `port` into `image`, confirmed, at `pace`. Returns 0, NoTrackerExit after
// printing "device not connected ?!?", or 1 after printing the link's error.
int ReadImage(TTrackerConnection& tracker, const std::string& port, TConfigImage& image,
              EPace pace);

// How a verb stores.
struct TStoreOptions {
    // The hello and the reads.
    EPace Pace = EPace::Fast;
    // What the stores are asked to go at (store/store_pace.h).
    EStorePaceAsked Stores = EStorePaceAsked::Remembered;
    // May refuse the write by throwing (see TSessionHooks::BeforeStore); its refusal is printed
    // and gives 1.
    std::function<void(std::uint8_t)> BeforeStore = {};
    // False (--no-record): stores even when no record of the write can be kept; else such a
    // write is refused before any store, printed, and gives 1.
    bool KeepRecord = true;
};

// Stores `image` over the tracker's range, not read back (write --no-verify). Its record goes
// once every store and the end byte are sent: it is for finishing a write that was cut off.
// Returns 0, 1 or NoTrackerExit.
int WriteImage(TTrackerConnection& tracker, const std::string& port, const TConfigImage& image,
               const TStoreOptions& options);

// Stores `image` over the tracker's range and reads it back in the same exchange, before the end
// byte (WriteTrackerVerified); answer-paced stores that read back otherwise are stored again at
// the fixed pace, and the user told so. Then compares, as ReportDifferences does. Returns 0 when
// the tracker holds the image, 1 on a difference, a link error (one in the read-back says that
// the stores went out: "stored 0 to N; the read-back failed: ...") or a refusal, NoTrackerExit
// when no tracker answered. A stop during the read-back says so and names `again`. The record
// of the write is kept as by WriteImage; the caller removes it once the read-back verified
// (EndRecordOfStoredImage).
int WriteImageVerified(TTrackerConnection& tracker, const std::string& port,
                       const TConfigImage& image, const std::string& again,
                       const TStoreOptions& options);

// A change in one exchange (RecordedChangeTracker): the confirmed read into `before`, `change`'s
// stores, their read-back into `held`. Errors as WriteImageVerified; the caller compares `held`
// with the change's image.
int ChangeImage(TTrackerConnection& tracker, const std::string& port, TConfigImage& before,
                TConfigImage& held,
                const std::function<TTrackerChange(const TConfigImage&)>& change,
                const std::string& again, const TStoreOptions& options);

// Keeps a backup of the dump of addresses 0..lastAddress read on `port` (none when the newest
// backup of its call sign holds the same bytes); a backup that cannot be kept is reported on
// standard error and fails nothing. `backup`, when given, receives what was kept.
void KeepBackupOf(const TConfigImage& image, std::uint8_t lastAddress, const std::string& port,
                  TBackupResult* backup = nullptr);

// Writes the dump of addresses 0..lastAddress to `path` and keeps a backup of it, as
// KeepBackupOf does. Returns 0, or 1 after printing the file error.
int KeepDump(const std::string& path, const TConfigImage& image, std::uint8_t lastAddress,
             const std::string& port, TBackupResult* backup = nullptr);

// Compares what was sent with what the tracker holds over 0..last. When they differ, lists on
// standard error each setting that differs ("CallSign: stored N0CALL-5, tracker holds N0CALL")
// and each address ("address A: sent 0xSS, read 0xRR"), then `again`, the command that stores it
// again, and returns 1; else 0.
int ReportDifferences(const std::string& port, const TConfigImage& sent, const TConfigImage& read,
                      std::size_t last, const std::string& again);

} // namespace vormel::cli
