#include "tracker_transfers.h"

#include "interrupted_write_notice.h"
#include "terminal_progress.h"

#include "config/decode_image.h"
#include "config/image_diff.h"
#include "config/text_codec.h"
#include "link/tracker_session.h"
#include "link/vacomm_error.h"
#include "store/interrupted_write.h"
#include "store/keep_read.h"

#include <cstdio>

namespace vormel::cli {

namespace {
int NoTracker() {
    std::fputs("device not connected ?!?\n", stderr);
    return NoTrackerExit;
}
} // namespace

int ReadImage(TTrackerConnection& tracker, const std::string& port, TConfigImage& image, bool fast,
              const char* label) {
    SayInterruptedWrite(port);
    ESessionResult result = ESessionResult::Done;
    try {
        TTerminalProgress progress(label);
        TSessionHooks hooks;
        hooks.Progress = progress.Callback();
        result = ReadTracker(tracker.Link(), port, image, hooks, fast);
    } catch (const EStrayBytesError& error) {
        // The fixed pace keeps every reply at its address whatever else the line carries.
        std::fprintf(stderr, "vormelctl: %s; reading again at the fixed pace\n", error.what());
        return ReadImage(tracker, port, image, false, label);
    }
    return result == ESessionResult::NoTracker ? NoTracker() : 0;
}

int WriteImage(TTrackerConnection& tracker, const std::string& port, const TConfigImage& image,
               const std::function<void(std::uint8_t)>& beforeStore) {
    SayInterruptedWrite(port);
    TTerminalProgress progress("Writing");
    TSessionHooks hooks;
    hooks.Progress = progress.Callback();
    hooks.BeforeStore = beforeStore;
    if (RecordedWriteTracker(tracker.Link(), port, image, hooks, SayJournalWarning) ==
        ESessionResult::NoTracker)
        return NoTracker();
    return 0;
}

namespace {
// Prints what could not be kept; returns 1 when the dump could not be written.
int Report(const TKeptRead& kept) {
    if (kept.DumpError) {
        std::fprintf(stderr, "vormelctl: %s: %s\n", TerminalSafe(*kept.DumpPath).c_str(),
                     FileErrorText(*kept.DumpError).c_str());
        if (kept.Backup.Kept)
            std::fprintf(stderr, "vormelctl: the Read is kept in %s\n",
                         TerminalSafe(kept.Backup.Path).c_str());
    }
    if (!kept.Backup.Kept)
        std::fprintf(stderr, "vormelctl: no backup of the Read kept: %s\n",
                     kept.Backup.Error.c_str());
    return kept.DumpError ? 1 : 0;
}
} // namespace

void KeepBackupOf(const TConfigImage& image, std::uint8_t lastAddress) {
    Report(KeepRead(image, lastAddress, std::nullopt));
}

int KeepDump(const std::string& path, const TConfigImage& image, std::uint8_t lastAddress) {
    return Report(KeepRead(image, lastAddress, path));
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
        std::fprintf(stderr, "vormelctl: %zu address%s of the tracker differ from what was sent\n",
                     differences.size(), differences.size() == 1 ? "" : "es");
        return 1;
    }
    return 0;
}

} // namespace vormel::cli
