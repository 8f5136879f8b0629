#pragma once
// The record of a write to the tracker that has begun and not yet ended: kept in
// $XDG_STATE_HOME/vormel-config/ (default ~/.local/state/vormel-config/, private to the user)
// from before the first store request until the write has sent its end byte. A record still
// there means that a write to that port ended some other way (a lost line, a killed program,
// a power cut), and the tracker may hold a mix of old and new settings.
//
// Each port has two files, named by the port: "<port>.qcf", the image being written, a dump
// that `vormelctl write` takes as it stands, and "<port>.record", the port, the time, the range
// and the identity bytes of the tracker written to (a record of an earlier version has none). The
// port's characters other than letters, digits, "." and "-" are written as %XX.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vormel {

// The folder of the records from the environment. A relative XDG_STATE_HOME is ignored, as
// the XDG rules say. Throws EFileError when neither it nor HOME names an absolute folder.
std::string WriteJournalFolder();

// The name a port's files in the folder begin with: the port with its characters other than
// letters, digits, "." and "-" as %XX.
std::string JournalFileKey(const std::string& port);

// The three identity bytes the tracker answered the hello with.
using TRecordedIdentity = std::array<std::uint8_t, 3>;

struct TWriteRecord {
    std::string Port;      // the device, as the write opened it
    std::string Time;      // when the write began, UTC: "2026-12-22 10:53:07 UTC"
    int LastAddress = 0;   // the range written: 0..LastAddress
    std::string ImagePath; // the dump of the image being written
    // The tracker written to; none in a record that does not say (unknown).
    std::optional<TRecordedIdentity> Identity;
};

// "1 2 127"
std::string IdentityText(const TRecordedIdentity& identity);

class TWriteJournal {
  public:
    explicit TWriteJournal(std::string folder) : Folder_(std::move(folder)) {}

    // Records a write of `dump` (addresses 0..size-1) to `port`: the image first, then the
    // record, each written whole and synced, so that a record found always has its image.
    // Creates the folder (mode 0700) when missing and refuses one that is not private
    // (store/private_folder.h). Replaces an earlier record of the port. Throws EFileError.
    TWriteRecord
    Begin(const std::string& port, std::span<const std::uint8_t> dump,
          std::chrono::system_clock::time_point when = std::chrono::system_clock::now(),
          std::optional<TRecordedIdentity> identity = std::nullopt) const;

    // The record of `port`, if one is kept. An unreadable or damaged record still counts: its
    // fields then hold what could be read.
    std::optional<TWriteRecord> Find(const std::string& port) const;

    // Removes the record of `port` and its image; nothing happens when there is none. Throws
    // EFileError when a file that is there cannot be removed.
    void End(const std::string& port) const;

    const std::string& Folder() const { return Folder_; }
    // The two files of `port`.
    std::string RecordPath(const std::string& port) const;
    std::string ImagePath(const std::string& port) const;

  private:
    std::string Folder_;
};

} // namespace vormel
