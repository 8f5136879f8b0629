// vormelctl write [--no-verify] [--fast|--paced] PORT FILE: stores a dump file into the tracker
// on PORT, over the range the tracker reports, then reads the range back (confirmed) in the
// same exchange and lists every setting and address that differs (--no-verify skips this;
// --verify, the default, is accepted). A file over 128 bytes is refused before the port is
// opened; one whose length is not the tracker's range, shorter or longer, is refused after the
// hello, so that the tracker receives nothing but the hello and the end byte. The stores keep
// the fixed pauses unless the tracker is known to take answer-paced ones, or --fast asks for
// them; --paced makes the whole exchange at the window's fixed pauses.
// A write that cannot keep its record is refused before any store unless --no-record is given.

#include "cli_messages.h"
#include "dump_image.h"
#include "tracker_transfers.h"
#include "verbs.h"

#include "cli_messages.h"
#include "interrupted_write_notice.h"

#include "config/request_refused.h"
#include "config/user_text.h"
#include "link/port_name.h"
#include "store/file_error.h"
#include "store/interrupted_write.h"
#include "store/store_pace.h"
#include "store/write_journal.h"

#include <cstdio>
#include <stdexcept>

namespace vormel::cli {

namespace {
std::string DumpLengthMessage(const std::string& path, std::size_t size, int lastAddress) {
    return Fill(
        Tr("Vormelctl", "%1 holds %2 bytes, but the tracker's memory has %3 (addresses 0 to "
                        "%4); nothing was stored"),
        {path, std::to_string(size), std::to_string(lastAddress + 1), std::to_string(lastAddress)});
}
} // namespace

int RunWrite(const TVerbArgs& args) {
    const std::string& port = args.Operands()[0];
    if (args.Flag("discard-record")) {
        if (args.Operands().size() > 1)
            return args.UsageError(Tr("Vormelctl", "--discard-record takes no FILE"));
        try {
            if (!DiscardRecord(port)) {
                PrintAbout(port, Tr("Vormelctl", "no record of an unfinished write is kept"));
                return 1;
            }
        } catch (const EFileError& error) {
            PrintFileError(WriteJournalFolder(), error);
            return 1;
        }
        std::printf("%s\n",
                    Fill(Tr("Vormelctl", "the record of the unfinished write to %1 was dropped"),
                         {JournalPort(port)})
                        .c_str());
        return 0;
    }
    if (args.Operands().size() < 2)
        return args.UsageError(Tr("Vormelctl", "missing FILE"));
    const std::string& path = args.Operands()[1];
    const bool verify = !args.Flag("no-verify"); // --verify is the default
    const bool paced = args.Flag("paced");
    const EStorePaceAsked stores = paced               ? EStorePaceAsked::Fixed
                                   : args.Flag("fast") ? EStorePaceAsked::Fast
                                                       : EStorePaceAsked::Remembered;
    const bool keepRecord = !args.Flag("no-record");

    std::size_t size = 0;
    TConfigImage image;
    if (!LoadDumpImage(path, image, size))
        return 1;

    TTrackerConnection tracker(args);
    const TStoreOptions options{
        .Pace = LinePace(paced),
        .Stores = stores,
        .BeforeStore =
            [&](std::uint8_t lastAddress) {
                if (size != std::size_t(lastAddress) + 1)
                    throw ERequestRefused(DumpLengthMessage(path, size, lastAddress));
            },
        .KeepRecord = keepRecord,
    };
    const std::string shownPort = ResolvePortName(port).Shown;
    if (!verify) {
        if (const int code = WriteImage(tracker, port, image, options); code != 0)
            return code;
        // The record is for finishing a write that was cut off; this one sent every store and
        // its end byte, so its record went with them. Whether the tracker holds the image only
        // a read-back shows, which the user declined.
        PrintMessage(Fill(Tr("Vormelctl", "%1 is stored in %2, not read back; no backup kept"),
                          {path, shownPort}));
        return 0;
    }
    std::string again = "vormelctl write ";
    if (paced)
        again += "--paced ";
    if (!keepRecord)
        again += "--no-record "; // else the same write is refused again for want of a record
    again += ShellWord(port) + " " + ShellWord(path);
    if (const int code = WriteImageVerified(tracker, port, image, again, options); code != 0)
        return code;
    const std::uint8_t last = tracker.Link().LastAddress();
    // Verified over the whole range: no earlier write to this tracker is left unfinished.
    EndRecordOfStoredImage(port, image, last, SayJournalWarning, tracker.Link().CommandIdentity());
    // The read-back agrees with the dump: it is kept as every Read is.
    TBackupResult backup;
    KeepBackupOf(image, last, port, &backup);
    SayWhereKept(Fill(Tr("Vormelctl", "%1 is stored in %2 and read back alike"), {path, shownPort}),
                 backup);
    return 0;
}

} // namespace vormel::cli
