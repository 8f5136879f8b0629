/*
 * Runs the emulator as a separate process and learns what it did from outside: stores from the
 * memory file, received bytes from the log, a power switch from its error output. None of these is
 * in step with the caller, so the waiting methods poll against a steady-clock deadline. A memory
 * wait that runs out returns the last image read, for the caller to compare; a switch that runs
 * out throws.
 */
#include "emulated_tracker.h"

#include "tests/support/file_bytes.h"

#include <csignal>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace vormel::test {

TEmulatedTracker::TEmulatedTracker(const std::vector<std::string>& options,
                                   const TConfigImage& memory)
    : MemoryFile_(Dir_ / "memory.bin"), LogFile_(Dir_ / "received.log") {
    // Written before the process starts, as the file's path is among its arguments.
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
        // Compared before the deadline is checked, so even a zero limit gets one read.
        if (memory == expected || std::chrono::steady_clock::now() >= end)
            return memory;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void TEmulatedTracker::SwitchOffAndOn(std::chrono::milliseconds limit) {
    static constexpr std::string_view Said = "switched off and on";
    const auto count = [this] {
        const std::string text = Process_->ErrorOutput();
        std::size_t found = 0;
        for (std::size_t at = text.find(Said); at != std::string::npos;
             at = text.find(Said, at + 1))
            ++found;
        return found;
    };
    // Counted before the signal, since the output keeps earlier messages: on a second switch the
    // count is 1 here and the wait ends at 2.
    const std::size_t before = count();
    ::kill(Process_->Pid(), SIGUSR1);
    const auto end = std::chrono::steady_clock::now() + limit;
    while (count() == before) {
        if (std::chrono::steady_clock::now() >= end)
            throw std::runtime_error("the emulator was not switched off and on");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::vector<TLogRecord> TEmulatedTracker::SettledLog(std::size_t atLeast) const {
    // The first wait lets the expected bytes in, so the pause that follows is left for surplus
    // ones; the last call asks for no minimum and takes the log as it stands.
    Log(atLeast);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return Log(0);
}

} // namespace vormel::test
