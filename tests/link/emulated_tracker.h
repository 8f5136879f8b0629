#pragma once
// The tracker emulator with its memory file and receive log in a folder of its own, for
// tests through the real serial port. The memory starts as the given image.

#include "config/config_image.h"
#include "tests/support/emulator_log.h"
#include "tests/support/emulator_process.h"
#include "tests/support/temp_dir.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vormel::test {

class TEmulatedTracker {
  public:
    TEmulatedTracker(const std::vector<std::string>& options, const TConfigImage& memory);

    const std::string& Device() const { return Process_->DevicePath(); }
    const TTempDir& Folder() const { return Dir_; }
    TEmulatorProcess& Process() { return *Process_; }

    // The memory file as it is now.
    TConfigImage Memory() const;
    // The memory file once it holds `expected` or, at the latest, after `limit`: the tool
    // may have let go of the line before the emulator took its last store.
    TConfigImage MemoryOnceItHolds(const TConfigImage& expected,
                                   std::chrono::milliseconds limit = LoadedLimit) const;
    // The received bytes, once `count` of them are logged or, at the latest, after `limit`.
    std::vector<TLogRecord> Log(std::size_t count,
                                std::chrono::milliseconds limit = LoadedLimit) const;
    // Switches the tracker off and on (SIGUSR1) while its line stays, and waits until it has.
    void SwitchOffAndOn(std::chrono::milliseconds limit = LoadedLimit);

    // The received bytes after a quiet while, once `atLeast` of them are in: for checking
    // that nothing more came.
    std::vector<TLogRecord> SettledLog(std::size_t atLeast = 0) const;

    // Ample for a machine loaded by parallel tests and sanitizers; a wait ends as soon as
    // what it waits for is there.
    static constexpr std::chrono::milliseconds LoadedLimit{10'000};

  private:
    TTempDir Dir_;
    std::filesystem::path MemoryFile_;
    std::filesystem::path LogFile_;
    std::unique_ptr<TEmulatorProcess> Process_;
};

} // namespace vormel::test
