/*
 * Starts the emulator on a memory file and a log file, then learns what it did by reading those
 * files. Memory reads its file afresh at every call, so a result is a snapshot that a running
 * emulator may already be changing.
 */
#include "emulated_tracker.h"

#include "tests/support/file_bytes.h"

#include <stdexcept>
#include <thread>

namespace vormel::test {

TEmulatedTracker::TEmulatedTracker(const std::vector<std::string>& options,
                                   const TConfigImage& memory)
    : MemoryFile_(Dir_ / "memory.bin"), LogFile_(Dir_ / "received.log") {
    // Has to come before the process starts, as the emulator is to begin with this image.
    WriteFile(MemoryFile_, memory.Bytes());
    std::vector<std::string> arguments{"--memory", MemoryFile_.string(), "--log",
                                       LogFile_.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    Process_ = std::make_unique<TEmulatorProcess>(arguments);
}

TConfigImage TEmulatedTracker::Memory() const {
    const std::vector<std::uint8_t> bytes = FileBytes(MemoryFile_);
    if (bytes.size() != TConfigImage::Size)
        throw std::runtime_error("the emulator's memory file is not 128 bytes");
    TConfigImage image;
    for (std::size_t a = 0; a < TConfigImage::Size; ++a)
        image.Set(a, bytes[a]);
    return image;
}

std::vector<TLogRecord> TEmulatedTracker::Log(std::size_t count,
                                              std::chrono::milliseconds limit) const {
    return AwaitEmulatorLog(LogFile_, count, limit);
}

TConfigImage TEmulatedTracker::MemoryOnceItHolds(const TConfigImage& expected,
                                                 std::chrono::milliseconds limit) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const TConfigImage memory = Memory();
        // The file is read before the time is checked, so even a limit of zero gives one look.
        // After a timeout the caller gets the last image read, to compare and report.
        if (memory == expected || std::chrono::steady_clock::now() >= end)
            return memory;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::vector<TLogRecord> TEmulatedTracker::SettledLog(std::size_t atLeast) const {
    // Serves only as a wait; the log is read again after the pause.
    Log(atLeast);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return Log(0);
}

} // namespace vormel::test
