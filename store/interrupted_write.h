#pragma once
// A write to the tracker kept in the write journal (store/write_journal.h) while it runs, and
// what the user is told about a write that did not end: by a stop request, by a lost line, or
// in an earlier run of the window or of vormelctl.

#include "config/config_image.h"
#include "link/tracker_session.h"
#include "store/write_journal.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vormel {

// The device a port name opens, with symbolic links resolved, so that a by-id link and the
// device it points to share one record.
std::string JournalPort(const std::string& portName);

struct TInterruptNotice {
    std::string Message; // "An earlier write to /dev/ttyUSB0 did not end ..."
    std::string Detail;  // what to do: the command that finishes it
};

// Said once the hello of a command on `portName` has shown the tracker's identity, when a record
// of an unfinished write to the port is kept: with the command that finishes it when the record
// is of this tracker; named as another tracker's, with no way to finish it into this one, when
// it is not; said to be of an unknown tracker when the record does not say (an earlier version's).
// Without `identity` (no hello yet) the record is told as it stands.
std::optional<TInterruptNotice>
InterruptedWriteNotice(const std::string& portName,
                       const std::optional<TTrackerIdentity>& identity = std::nullopt);

// The tracker's identity as a write record keeps it.
TRecordedIdentity RecordedIdentity(const TTrackerIdentity& identity);

// A word as a shell takes it: as it stands when it holds only plain characters, else in single
// quotes, so that a command shown to the user can be pasted as it is.
std::string ShellWord(const std::string& word);

// The command that stores the recorded image again: "vormelctl write PORT FILE".
std::string FinishCommand(const std::string& port, const std::string& imagePath);

// When a write's record is removed: once its end byte is sent (a caller that reads nothing
// back), or only by EndRecordOfStoredImage after the caller's read-back has verified it.
enum class ERecordEnd { AfterEndByte, AfterVerify };

// How RecordedWriteTracker writes.
struct TRecordedWriteOptions {
    // The hello, and the stores unless hooks.AnswerPacedStores chooses theirs.
    EPace Pace = EPace::Fixed;
    // Only these addresses of the image are stored (StoreTracker).
    const std::vector<std::uint8_t>* Addresses = nullptr;
    // A verified write (WriteTrackerVerified, with no Addresses): receives the range read back.
    TConfigImage* ReadBack = nullptr;
    // The reads of that read-back: reply-paced, or at the fixed pauses (write --paced).
    EPace ReadBackPace = EPace::Fast;
    ERecordEnd End = ERecordEnd::AfterEndByte;
    // False (the user accepts the risk): no record is made, and an earlier one is left as it is.
    bool KeepRecord = true;
    // Told why an earlier record is kept, or a record could not be removed; may be empty.
    std::function<void(const std::string&)> Warn = {};
};

// WriteTracker (or StoreTracker of Addresses, when given), kept in the write journal: the image
// and its record are written after the identity (and hooks.BeforeStore), before the first store
// request. A record lives until its image is stored: an earlier record of the port that a store
// of some addresses does not finish is kept as it is, and Warn is told so; only the write's own
// record is removed, once the end byte is sent (ERecordEnd::AfterEndByte) or by
// EndRecordOfStoredImage. A write stopped before it stored anything removes its own record again.
// ETransferStopped and EStoreCutOff are passed on with the command that finishes the write in
// their detail. A write that cannot keep its record (no state folder, one that is full, not
// private, a link, another user's) does not start: ERequestRefused says why and what to do,
// before any store; nor does one to a tracker other than the one whose unfinished write is
// recorded for the port. Without KeepRecord no record is made. A write of the whole range
// replaces an earlier record of the same tracker with its own (its image covers every address
// that write stored).
// With ReadBack the record is removed only when the range read back equals what was stored; a
// stop during the read-back keeps it. Verified, it ends a record of the same tracker of any image.
ESessionResult RecordedWriteTracker(TTrackerLink& link, const std::string& portName,
                                    const TConfigImage& image, const TSessionHooks& hooks,
                                    const TRecordedWriteOptions& options = {});

// How RecordedChangeTracker changes.
struct TRecordedChangeOptions {
    // The hello and the reads, and the stores unless hooks.AnswerPacedStores chooses theirs.
    EPace Pace = EPace::Fast;
    bool KeepRecord = true; // as TRecordedWriteOptions::KeepRecord
    std::function<void(const std::string&)> Warn = {};
};

// ChangeTracker kept in the write journal: the record of the change's image is begun after the
// read, before the first store, and removed only by EndRecordOfStoredImage once the caller has
// compared what the tracker holds. The record rules are RecordedWriteTracker's for a store of
// some addresses; ETransferStopped and EStoreCutOff are passed on as by RecordedWriteTracker.
ESessionResult
RecordedChangeTracker(TTrackerLink& link, const std::string& portName, TConfigImage& before,
                      TConfigImage& held,
                      const std::function<TTrackerChange(const TConfigImage&)>& change,
                      const TSessionHooks& hooks, const TRecordedChangeOptions& options = {});

// After a read-back verified that the tracker holds `stored` over 0..lastAddress: removes the
// record of the port when its image is that one over that range, or, for a write of the whole
// range (`identity` given), when it is a record of that tracker, whatever its image; returns
// true then. Another record is kept (RecordedWriteTracker said so before its stores); `warn`
// receives why a record could not be removed.
bool EndRecordOfStoredImage(const std::string& portName, const TConfigImage& stored,
                            std::uint8_t lastAddress,
                            const std::function<void(const std::string&)>& warn = {},
                            const std::optional<TTrackerIdentity>& identity = std::nullopt);

// Drops the record of the port on the user's request (not the notes of a request cut off, which
// the next command still completes).
// Returns false when none was kept. Throws EFileError when a file cannot be removed.
bool DiscardRecord(const std::string& portName);

} // namespace vormel
