#pragma once
// The emulator's command line: which tracker it plays, how it misbehaves, where it keeps
// its memory and its receive log.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vormel {

// A command line the emulator cannot run with; the text is one line for the user.
class EUsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Ways the emulated tracker departs from a healthy one. Addresses are request bytes, 0..255.
struct TTrackerFaults {
    bool Silent = false;            // never sends anything
    bool NoIdentity = false;        // the hello text without the three identity bytes
    std::set<std::uint8_t> NoReply; // "R" at these addresses
    std::map<std::uint8_t, std::chrono::milliseconds> LateReply; // "R" answered this late
    std::set<std::uint8_t> StrayByte; // an unsolicited 0xEE follows the reply
    std::set<std::uint8_t> Unsteady;  // "R" answered with the byte and its inverse in turn
    std::optional<std::uint64_t> LoseLineAfter; // requests served before the line goes
    bool IgnoreEveryStore = false;
    std::set<std::uint8_t> IgnoreStore; // "W" answered but not stored
    int ExtraAfterIdentity = 0;         // 0xEE bytes sent right after the identity
    bool SilentAfterHello = false;      // answers the hello, then nothing more
    // Seeds the surplus bytes: about one answer in eight gets one more, random, byte.
    std::optional<std::uint32_t> SurplusSeed;
    bool IdentityChanges = false;                 // the first identity byte counts the hellos
    std::optional<std::uint8_t> LaterLastAddress; // reported from the second hello on
    std::set<std::uint8_t> StoreDiffers;    // "W" stores the value with its lowest bit flipped
    std::chrono::milliseconds LateStore{0}; // every answer to "W" comes this late
    // After answering a "W" the tracker stores for this long and takes no byte meanwhile.
    std::chrono::milliseconds DeafAfterStore{0};

    bool operator==(const TTrackerFaults&) const = default;
};

// How the emulated tracker answers.
struct TTrackerProfile {
    std::string Hello = "AT";
    std::uint8_t LastAddress = 127;
    TTrackerFaults Faults;
};

struct TEmulatorOptions {
    bool Help = false;
    bool Version = false;
    std::optional<std::string> MemoryFile;
    std::optional<std::string> LinkPath;
    std::optional<std::string> LogFile;
    bool Pacing = true;
    // A USB adapter's latency timer: each byte sent is held until the next multiple of it.
    std::chrono::milliseconds AdapterLatency{0};
    TTrackerProfile Tracker;
};

// Throws EUsageError for an unknown option, a missing or malformed value.
TEmulatorOptions ParseOptions(const std::vector<std::string>& arguments);

// The text --help prints.
std::string UsageText();

} // namespace vormel
