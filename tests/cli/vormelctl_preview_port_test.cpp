// vormelctl preview --port as a user runs it against the tracker emulator.

#include "tracker_script.h"
#include "vormelctl_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vormel::test {
namespace {

using ::testing::HasSubstr;

// Checks that a preview read live from an emulated tracker prints the same as one made from a file
// with that tracker's memory, and that a tracker which stays silent ends it with status 3 and no
// output.
TEST_F(VormelctlTrackerTest, PreviewOfTheTrackerIsThePreviewOfItsMemory) {
    TEmulatedTracker tracker({"--no-pacing"}, SampleImage());
    const TCommandResult live = Run({"preview", "--port", tracker.Device(), "--speed", "80"});
    ASSERT_EQ(live.ExitCode, 0) << live.Err;
    // The dump is the first 128 bytes of the image, and both runs get the same speed, so the
    // outputs must be equal.
    WriteFile(Work / "memory.qcf", Prefix(SampleImage(), 128));
    const TCommandResult stored = Run({"preview", "--speed", "80", "memory.qcf"});
    ASSERT_EQ(stored.ExitCode, 0) << stored.Err;
    EXPECT_EQ(live.Out, stored.Out);
    EXPECT_THAT(live.Out, HasSubstr("Frames ("));
    EXPECT_FALSE(std::filesystem::exists(Work / "config.qcf")) << "preview writes no dump";

    TEmulatedTracker silent({"--no-pacing", "--fault", "silent"}, SampleImage());
    const TCommandResult none = Run({"preview", "--port", silent.Device()});
    EXPECT_EQ(none.ExitCode, 3);
    EXPECT_THAT(none.Err, HasSubstr("device not connected ?!?"));
    EXPECT_EQ(none.Out, "");
}

} // namespace
} // namespace vormel::test
