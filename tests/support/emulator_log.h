#pragma once
// Reading the emulator's receive log (--log FILE): one record per received byte, stamped
// on the steady clock, which is the emulator's CLOCK_MONOTONIC.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace vormel::test {

struct TLogRecord {
    std::chrono::steady_clock::time_point Time;
    std::uint8_t Byte;
};

// The records of the log so far. A last line still without its line end (being written)
// is left out. Throws std::runtime_error when the file cannot be read or a line is not
// "<seconds>.<9 digits> <2 hex digits>".
std::vector<TLogRecord> ReadEmulatorLog(const std::filesystem::path& path);

// The records once `count` of them are logged or, at the latest, after `limit`; a log not
// made yet counts as empty.
std::vector<TLogRecord> AwaitEmulatorLog(const std::filesystem::path& path, std::size_t count,
                                         std::chrono::milliseconds limit);

// The bytes alone, in the order received.
std::vector<std::uint8_t> LoggedBytes(const std::vector<TLogRecord>& records);

} // namespace vormel::test
