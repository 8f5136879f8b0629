#pragma once
// vormelctl run as a user runs it, in a working folder of its own, with its backups kept in
// that folder too, against the tracker emulator.

#include "emulated_tracker.h"
#include "tracker_script.h"

#include "tests/support/command_runner.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace vormel::test {

inline TBytes Prefix(const TConfigImage& image, std::size_t size) {
    return TBytes(image.Bytes().begin(), image.Bytes().begin() + std::ptrdiff_t(size));
}

inline TConfigImage OtherImage() {
    TConfigImage image;
    for (std::size_t a = 0; a < TConfigImage::Size; ++a)
        image.Set(a, static_cast<std::uint8_t>(a ^ 0x5A));
    return image;
}

// The files of a folder other than the ones named: a failed write must leave no stray file.
inline std::vector<std::string> OtherFiles(const std::filesystem::path& folder,
                                           const std::vector<std::string>& expected) {
    std::vector<std::string> others;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name == "data")
            continue; // where the fixture keeps the backups of each Read
        if (std::find(expected.begin(), expected.end(), name) == expected.end())
            others.push_back(name);
    }
    return others;
}

class VormelctlTrackerTest : public ::testing::Test {
  protected:
    VormelctlTrackerTest() {
        ::setenv("XDG_DATA_HOME", (Work / "data").c_str(), 1);
        // The record of a write under way, too.
        ::setenv("XDG_STATE_HOME", (Work / "data/state").c_str(), 1);
    }
    ~VormelctlTrackerTest() override {
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_STATE_HOME");
    }

    TTempDir Work; // the user's working folder
    std::filesystem::path Backups() const { return Work / "data/vormel-config/backups"; }
    // The files in the backup folder, in no particular order.
    std::vector<std::filesystem::path> KeptBackups() const {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::exists(Backups()))
            for (const auto& entry : std::filesystem::directory_iterator(Backups()))
                files.push_back(entry.path());
        return files;
    }
    TCommandResult Run(const std::vector<std::string>& args) {
        return RunCommand(VORMELCTL_PATH, args, Work.Path().string());
    }
};

} // namespace vormel::test
