#include "tracker_transfers.h"

#include "cli_messages.h"
#include "terminal_progress.h"

#include "config/decode_image.h"
#include "config/image_diff.h"
#include "link/tracker_session.h"
#include "link/vacomm_error.h"
#include "store/backup_store.h"
#include "store/dump_file.h"

#include <cstdio>

namespace vormel::cli {

namespace {
int NoTracker(const std::string& port) {
    PrintNoTracker(port);
    return NoTrackerExit;
}
} // namespace

int ReadImage(TTrackerConnection& tracker, const std::string& port, TConfigImage& image, bool fast,
              const char* label) {
    ESessionResult result = ESessionResult::Done;
    try {
        TTerminalProgress progress(label);
        TSessionHooks hooks;
        hooks.Progress = progress.Callback();
        result = ReadTracker(tracker.Link(), port, image, hooks, fast);
    } catch (const EStrayBytesError& error) {
        // The fixed pace keeps every reply at its address whatever else the line carries.
        PrintAbout(port, std::string(error.what()) + "; reading again at the fixed pace");
        return ReadImage(tracker, port, image, false, label);
    }
    return result == ESessionResult::NoTracker ? NoTracker(port) : 0;
}

int WriteImage(TTrackerConnection& tracker, const std::string& port, const TConfigImage& image,
               const std::function<void(std::uint8_t)>& beforeStore) {
    TTerminalProgress progress("Writing");
    TSessionHooks hooks;
    hooks.Progress = progress.Callback();
    hooks.BeforeStore = beforeStore;
    if (WriteTracker(tracker.Link(), port, image, hooks) == ESessionResult::NoTracker)
        return NoTracker(port);
    return 0;
}

void KeepBackupOf(const TConfigImage& image, std::uint8_t lastAddress) {
    const std::span<const std::uint8_t> dump = image.Bytes().first(std::size_t(lastAddress) + 1);
    const TBackupResult backup = KeepReadBackup(dump, DecodeImage(image).CallSign);
    if (!backup.Kept)
        PrintMessage("no backup of the Read kept: " + backup.Error);
}

int KeepDump(const std::string& path, const TConfigImage& image, std::uint8_t lastAddress) {
    try {
        SaveDump(path, image.Bytes().first(std::size_t(lastAddress) + 1));
    } catch (const EFileError& fileError) {
        PrintFileError(path, fileError);
        return 1;
    }
    KeepBackupOf(image, lastAddress);
    return 0;
}

int VerifyImage(TTrackerConnection& tracker, const std::string& port, const TConfigImage& sent) {
    TConfigImage read;
    if (const int code = ReadImage(tracker, port, read, true, "Verifying"); code != 0)
        return code;
    const auto differences = DifferingBytes(sent, read, tracker.Link().LastAddress());
    for (const TByteChange& change : differences)
        std::fprintf(stderr, "address %zu: sent 0x%02X, read 0x%02X\n", change.Address, change.Old,
                     change.New);
    if (!differences.empty()) {
        PrintAbout(port, std::to_string(differences.size()) + " address" +
                             (differences.size() == 1 ? "" : "es") +
                             " of the tracker differ from what was sent");
        return 1;
    }
    return 0;
}

} // namespace vormel::cli
