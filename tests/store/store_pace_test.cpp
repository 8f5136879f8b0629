// What is remembered of a tracker's pace for stores: the choice it makes, and a file that is
// not one to trust counting as knowing nothing, so that the fixed pauses hold.

#include "store/store_pace.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vormel {
namespace {

using test::TTempDir;

// Tracker and Other agree in their first two numbers and differ only in the third, 127 against 31.
// A lookup that compared less than the whole identity would mix up their entries and fail the
// tests below.
const TTrackerIdentity Tracker{{1, 2, 127}};
const TTrackerIdentity Other{{1, 2, 31}};

TEST(StorePace, TheChoiceFollowsWhatIsAskedAndWhatIsKnown) {
    const struct {
        EStorePaceAsked Asked;
        EKnownPace Known;
        bool AnswerPaced;
    } cases[] = {
        {EStorePaceAsked::Fixed, EKnownPace::Unknown, false},
        {EStorePaceAsked::Fixed, EKnownPace::AnswerPaced, false},
        {EStorePaceAsked::Remembered, EKnownPace::Unknown, false},
        {EStorePaceAsked::Remembered, EKnownPace::AnswerPaced, true},
        {EStorePaceAsked::Remembered, EKnownPace::FixedOnly, false},
        {EStorePaceAsked::Fast, EKnownPace::Unknown, true},
        {EStorePaceAsked::Fast, EKnownPace::AnswerPaced, true},
        {EStorePaceAsked::Fast, EKnownPace::FixedOnly, false},
    };
    // Fast and Remembered part only where the pace is Unknown: Fast then gives true, Remembered
    // false. FixedOnly gives false even when Fast is asked, so a tracker known to need the pauses
    // keeps them.
    for (const auto& c : cases)
        EXPECT_EQ(AnswerPacedStores(c.Asked, c.Known), c.AnswerPaced)
            << int(c.Asked) << " " << int(c.Known);
}

class StorePaceFileTest : public ::testing::Test {
  protected:
    // The path is taken from the environment, so it must point into Folder before the test body
    // makes its first call. GoogleTest builds a new fixture for each test, so each one starts with
    // no file.
    void SetUp() override { ::setenv("XDG_STATE_HOME", Folder.Path().c_str(), 1); }
    void TearDown() override { ::unsetenv("XDG_STATE_HOME"); }
    std::filesystem::path File() const { return Folder / "vormel-config" / "store-pace"; }
    // Mode 0600 is set on each call, which also undoes looser permissions left by an earlier call
    // in the same test. The unnamed stream is closed at the end of its statement, so the text is
    // on disk before anything reads it.
    void Plant(const std::string& text) const {
        std::filesystem::create_directories(File().parent_path());
        std::ofstream(File()) << text;
        std::filesystem::permissions(File(), std::filesystem::perms(0600));
    }
    TTempDir Folder;
};

TEST_F(StorePaceFileTest, EachTrackerKeepsItsOwnLine) {
    EXPECT_EQ(KnownStorePace(Tracker), EKnownPace::Unknown);
    RememberStorePace(Tracker, EKnownPace::AnswerPaced);
    RememberStorePace(Other, EKnownPace::FixedOnly);
    EXPECT_EQ(KnownStorePace(Tracker), EKnownPace::AnswerPaced);
    EXPECT_EQ(KnownStorePace(Other), EKnownPace::FixedOnly);
    // A second entry for the same tracker must win over the first, and the one for Other must not
    // be disturbed by it.
    RememberStorePace(Tracker, EKnownPace::FixedOnly);
    EXPECT_EQ(KnownStorePace(Tracker), EKnownPace::FixedOnly);
    RememberStorePace(Other, EKnownPace::Unknown);
    EXPECT_EQ(KnownStorePace(Other), EKnownPace::Unknown);
    EXPECT_EQ(StorePacePath(), File().string());
    struct stat info {};
    ASSERT_EQ(::stat(File().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(StorePaceFileTest, AFileNotToTrustKnowsNothing) {
    // A valid line for Tracker, planted in each case below, so that an answer of Unknown can only
    // come from the file's state and not from its text.
    const std::string trusting = "1 2 127 answer-paced\n";
    // Lines it does not understand are passed over, the others still count.
    Plant("garbage\n1 2 127 answer-paced extra\n300 2 127 answer-paced\n-1 2 127 fixed\n" +
          trusting);
    EXPECT_EQ(KnownStorePace(Tracker), EKnownPace::AnswerPaced);
    EXPECT_EQ(KnownStorePace(Other), EKnownPace::Unknown);

    Plant(trusting);
    std::filesystem::permissions(File(), std::filesystem::perms(0622));
    EXPECT_EQ(KnownStorePace(Tracker), EKnownPace::Unknown) << "others may write to it";

    // The valid line comes after 20,000 line breaks, 20,021 bytes in all. The mode is 0600 again,
    // so size alone is left to explain the refusal.
    Plant(std::string(20'000, '\n') + trusting);
    EXPECT_EQ(KnownStorePace(Tracker), EKnownPace::Unknown) << "too large";

    std::filesystem::remove(File());
    const std::filesystem::path elsewhere = Folder / "elsewhere";
    std::ofstream(elsewhere) << trusting;
    std::filesystem::create_symlink(elsewhere, File());
    EXPECT_EQ(KnownStorePace(Tracker), EKnownPace::Unknown) << "a link";

    // Removing the path takes away the link and not its target, so the file elsewhere survives for
    // the last case.
    std::filesystem::remove(File());
    std::filesystem::create_directory(File());
    EXPECT_EQ(KnownStorePace(Tracker), EKnownPace::Unknown) << "a folder";

    // Remembering replaces what was there with a file of its own.
    std::filesystem::remove(File());
    std::filesystem::create_symlink(elsewhere, File());
    // Writing through the link would change the file elsewhere, and taking over its text would
    // make Tracker known. Neither may happen: the new file holds only what was remembered for
    // Other.
    RememberStorePace(Other, EKnownPace::FixedOnly);
    EXPECT_FALSE(std::filesystem::is_symlink(File()));
    EXPECT_EQ(KnownStorePace(Other), EKnownPace::FixedOnly);
    EXPECT_EQ(KnownStorePace(Tracker), EKnownPace::Unknown);
    std::ifstream kept(elsewhere);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), trusting);
}

TEST_F(StorePaceFileTest, AnotherUsersFileKnowsNothing) {
    // Only root may give a file away, and root can still read it at mode 0600. The owner, not a
    // failed open, is therefore what makes the answer Unknown.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the file to another user";
    Plant("1 2 127 answer-paced\n");
    ASSERT_EQ(::chown(File().c_str(), 65534, 65534), 0);
    EXPECT_EQ(KnownStorePace(Tracker), EKnownPace::Unknown);
}

TEST(StorePace, WithoutAFolderNothingIsKnownAndRememberingFails) {
    const char* home = std::getenv("HOME");
    // The value is copied because unsetenv may invalidate the string getenv returned. Afterwards
    // the pointer serves only to tell whether HOME was set at all.
    const std::string keptHome = home ? home : "";
    ::unsetenv("XDG_STATE_HOME");
    ::unsetenv("HOME");
    EXPECT_EQ(KnownStorePace(Tracker), EKnownPace::Unknown);
    EXPECT_THROW(RememberStorePace(Tracker, EKnownPace::FixedOnly), std::exception);
    if (home)
        ::setenv("HOME", keptHome.c_str(), 1);
}

} // namespace
} // namespace vormel
