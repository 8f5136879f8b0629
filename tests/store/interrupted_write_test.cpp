// The write kept in the journal, on the in-memory port: when the record is there, when it
// goes, and what a stopped or cut-off write tells the user to do.

#include "config/request_refused.h"
#include "link/transfer_stopped.h"
#include "store/dump_file.h"
#include "store/interrupted_write.h"
#include "store/write_journal.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include "fake_serial_port.h"
#include "tracker_script.h"
#include "virtual_clock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace vormel::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr std::uint8_t Last = 8;

// An image unlike SampleImage() at every address.
TConfigImage OtherImage() {
    TConfigImage image;
    for (std::size_t a = 0; a < TConfigImage::Size; ++a)
        image.Set(a, static_cast<std::uint8_t>(a ^ 0x5A));
    return image;
}

std::vector<std::uint8_t> Range(const TConfigImage& image) {
    return {image.Bytes().begin(), image.Bytes().begin() + Last + 1};
}

class RecordedWriteTest : public ::testing::Test {
  protected:
    RecordedWriteTest() { ::setenv("XDG_STATE_HOME", (Dir / "state").c_str(), 1); }
    ~RecordedWriteTest() override { ::unsetenv("XDG_STATE_HOME"); }

    TTempDir Dir;
    const std::string PortName = (Dir / "ttyUSB9").string(); // no such device: taken as named
    TVirtualClock Clock;
    TFakeSerialPort Port{Clock};
    TTrackerLink Link{Port, Clock};
    const TConfigImage Image = SampleImage();
    std::vector<std::string> Warnings;

    TWriteJournal Journal() const { return TWriteJournal(WriteJournalFolder()); }
    ESessionResult Write() {
        return RecordedWriteTracker(
            Link, PortName, Image, {},
            {.Warn = [this](const std::string& text) { Warnings.push_back(text); }});
    }
    void StopAfter(int stores) {
        Link.SetStopCheck([this, stores] { return Checks++ >= stores; });
    }
    int Checks = 0;
};

TEST_F(RecordedWriteTest, TheRecordIsThereDuringTheStoresAndGoesWithTheEndByte) {
    ExpectHello(Port, HelloAnswer(Last));
    ExpectStores(Port, Image, Last);
    ExpectEnd(Port);
    // Looked at before each store request: the record and its image are there from the first.
    std::vector<bool> recorded;
    Link.SetStopCheck([&] {
        const auto record = Journal().Find(PortName);
        recorded.push_back(record && LoadDump(record->ImagePath) == Range(Image));
        return false;
    });
    EXPECT_EQ(Write(), ESessionResult::Done);
    EXPECT_EQ(recorded, std::vector<bool>(Last + 1, true));
    EXPECT_FALSE(Journal().Find(PortName));
    EXPECT_THAT(Warnings, IsEmpty());
    EXPECT_THAT(Port.Problems(), IsEmpty());
}

constexpr TRecordedIdentity ThisTracker{1, 2, Last}; // as HelloAnswer(Last) says
constexpr TRecordedIdentity OtherTracker{1, 9, Last};

TEST_F(RecordedWriteTest, ARecordLivesUntilAWriteOfItsTrackerEndsIt) {
    Journal().Begin(PortName, Range(OtherImage()), std::chrono::system_clock::now(), ThisTracker);
    Port.Expect(Bytes("!")); // no tracker
    EXPECT_EQ(Write(), ESessionResult::NoTracker);
    ASSERT_TRUE(InterruptedWriteNotice(PortName));
    EXPECT_EQ(LoadDump(Journal().Find(PortName)->ImagePath), Range(OtherImage()));

    // A store of some addresses keeps it and says so.
    ExpectHello(Port, HelloAnswer(Last));
    Port.Expect({'W', 3, Image.At(3)}).Answer({Image.At(3)}, TrackerDelay);
    ExpectEnd(Port);
    const std::vector<std::uint8_t> some{3};
    EXPECT_EQ(RecordedWriteTracker(
                  Link, PortName, Image, {},
                  {.Addresses = &some,
                   .Warn = [this](const std::string& text) { Warnings.push_back(text); }}),
              ESessionResult::Done);
    EXPECT_EQ(LoadDump(Journal().Find(PortName)->ImagePath), Range(OtherImage()));
    ASSERT_EQ(Warnings.size(), 1u);
    EXPECT_THAT(Warnings[0], HasSubstr("is kept: this command stores only the settings it names; "
                                       "to finish that write: vormelctl write " +
                                       PortName));

    // A write of the whole range takes its place: finishing it finishes both.
    ExpectHello(Port, HelloAnswer(Last));
    ExpectStores(Port, Image, Last);
    ExpectEnd(Port);
    EXPECT_EQ(RecordedWriteTracker(Link, PortName, Image, {}, {.End = ERecordEnd::AfterVerify}),
              ESessionResult::Done);
    ASSERT_TRUE(Journal().Find(PortName));
    EXPECT_EQ(LoadDump(Journal().Find(PortName)->ImagePath), Range(Image));
    EXPECT_EQ(Journal().Find(PortName)->Identity, ThisTracker);
    EXPECT_FALSE(EndRecordOfStoredImage(PortName, OtherImage(), Last));
    EXPECT_TRUE(EndRecordOfStoredImage(PortName, Image, Last));
    EXPECT_FALSE(InterruptedWriteNotice(PortName));

    // Verified over the whole range, a write ends a record of its tracker whatever its image;
    // never one of another tracker, nor one that does not say.
    const TTrackerIdentity identity{{1, 2, Last}};
    for (const std::optional<TRecordedIdentity>& of :
         {std::optional(OtherTracker), std::optional<TRecordedIdentity>(),
          std::optional(ThisTracker)}) {
        Journal().Begin(PortName, Range(OtherImage()), std::chrono::system_clock::now(), of);
        EXPECT_EQ(EndRecordOfStoredImage(PortName, Image, Last, {}, identity), of == ThisTracker);
    }
    EXPECT_FALSE(Journal().Find(PortName));
    EXPECT_THAT(Port.Problems(), IsEmpty());
}

// A record belongs to the tracker it was made with: the hello of another tracker hears of it
// as another tracker's, and a write to that one is refused before any store.
TEST_F(RecordedWriteTest, ARecordOfAnotherTrackerIsNamedAndNeverFinishedIntoThisOne) {
    Journal().Begin(PortName, Range(OtherImage()), std::chrono::system_clock::now(), OtherTracker);
    const TTrackerIdentity identity{{1, 2, Last}};
    const auto notice = InterruptedWriteNotice(PortName, identity);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->Message, "a write to another tracker (identity 1 9 8) on " + PortName +
                                   " did not end; its record is kept for that tracker");
    EXPECT_THAT(notice->Detail, HasSubstr("never finished into this tracker (identity 1 2 8)"));
    EXPECT_THAT(notice->Detail, Not(HasSubstr("vormelctl write " + PortName)));
    // Its own tracker is offered to finish it.
    EXPECT_THAT(InterruptedWriteNotice(PortName, TTrackerIdentity{{1, 9, Last}})->Detail,
                HasSubstr("To finish it: vormelctl write " + PortName));

    // Writing its image (the command that would finish it) into this tracker: the hello and
    // the end byte, nothing else.
    ExpectHello(Port, HelloAnswer(Last));
    ExpectEnd(Port);
    try {
        RecordedWriteTracker(Link, PortName, OtherImage(), {});
        FAIL() << "another tracker's write was finished into this one";
    } catch (const ERequestRefused& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr("a write to another tracker (identity 1 9 8)"));
        EXPECT_THAT(refusal.Detail(), HasSubstr("--no-record"));
    }
    EXPECT_THAT(Port.Problems(), IsEmpty());
    EXPECT_EQ(Journal().Find(PortName)->Identity, OtherTracker);
    EXPECT_EQ(LoadDump(Journal().Find(PortName)->ImagePath), Range(OtherImage()));
}

// A record of an earlier version says nothing of its tracker: told as such, and finished as
// before.
TEST_F(RecordedWriteTest, ARecordWithoutIdentityIsSaidToBeOfAnUnknownTracker) {
    Journal().Begin(PortName, Range(OtherImage()));
    const auto notice = InterruptedWriteNotice(PortName, TTrackerIdentity{{1, 2, Last}});
    ASSERT_TRUE(notice);
    EXPECT_THAT(notice->Message, HasSubstr("the record does not say which tracker it was"));
    EXPECT_THAT(notice->Detail, HasSubstr("If it was this tracker, to finish it: vormelctl write"));
}

TEST_F(RecordedWriteTest, ARecordIsDroppedOnRequest) {
    EXPECT_FALSE(DiscardRecord(PortName));
    Journal().Begin(PortName, Range(OtherImage()));
    EXPECT_TRUE(DiscardRecord(PortName));
    EXPECT_FALSE(InterruptedWriteNotice(PortName));
}

// With a read-back in the same exchange: the record stays until the range read back equals
// what was stored; a tracker that kept other values, or a stop during the read-back, leaves it.
TEST_F(RecordedWriteTest, AVerifiedWriteKeepsTheRecordUnlessTheReadBackHoldsTheImage) {
    const struct {
        const char* Name;
        TConfigImage Held; // what the tracker's reads give
        int StopAtCheck;   // the stop check that says yes (stores, then reads), or -1
        bool RecordAfter;
    } cases[] = {
        {"held", Image, -1, false},
        {"other values held", OtherImage(), -1, true},
        {"stopped during the read-back", Image, Last + 1 + 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TVirtualClock clock;
        TFakeSerialPort port(clock);
        TTrackerLink link(port, clock);
        int checks = 0;
        link.SetStopCheck([&] { return checks++ == c.StopAtCheck; });
        ExpectHello(port, HelloAnswer(Last));
        ExpectStores(port, Image, Last);
        if (c.StopAtCheck >= 0) {
            for (int a = 0; a < 3; ++a)
                port.Expect({'R', std::uint8_t(a)})
                    .Answer({Image.At(std::size_t(a))}, TrackerDelay);
        } else {
            ExpectPass(port, c.Held, Last, 0);
            ExpectPass(port, c.Held, Last, 1);
        }
        ExpectEnd(port);
        TConfigImage readBack;
        try {
            EXPECT_EQ(RecordedWriteTracker(link, PortName, Image, {}, {.ReadBack = &readBack}),
                      ESessionResult::Done);
            EXPECT_LT(c.StopAtCheck, 0);
            for (std::size_t a = 0; a <= Last; ++a)
                ASSERT_EQ(readBack.At(a), c.Held.At(a)) << "address " << a;
        } catch (const ETransferStopped& stopped) {
            EXPECT_GE(c.StopAtCheck, 0);
            EXPECT_TRUE(stopped.Reach().Complete());
            EXPECT_THAT(stopped.Detail(), HasSubstr("vormelctl write "));
        }
        EXPECT_THAT(port.Problems(), IsEmpty());
        const auto record = Journal().Find(PortName);
        ASSERT_EQ(record.has_value(), c.RecordAfter);
        if (record) {
            EXPECT_EQ(LoadDump(record->ImagePath), Range(Image));
            Journal().End(PortName);
        }
    }
}

struct TStopCase {
    const char* Name;
    int Stores;         // before the stop
    bool EarlierRecord; // one was kept before this write
    bool RecordAfter;   // one is kept after it
    bool FinishCommand; // the detail names the command that finishes the write
};

class StoppedRecordedWriteTest : public RecordedWriteTest,
                                 public ::testing::WithParamInterface<TStopCase> {};

INSTANTIATE_TEST_SUITE_P(Stops, StoppedRecordedWriteTest,
                         ::testing::Values(TStopCase{"BeforeAnyStore", 0, false, false, false},
                                           TStopCase{"BeforeAnyStoreAfterAnEarlierCutOff", 0, true,
                                                     true, true},
                                           TStopCase{"AfterSomeStores", 3, false, true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_P(StoppedRecordedWriteTest, KeepsTheRecordWhileTheTrackerHoldsAMix) {
    const TStopCase& c = GetParam();
    if (c.EarlierRecord)
        Journal().Begin(PortName, Range(OtherImage()));
    ExpectHello(Port, HelloAnswer(Last));
    ExpectStores(Port, Image, c.Stores - 1);
    ExpectEnd(Port);
    StopAfter(c.Stores);
    try {
        Write();
        FAIL() << "not stopped";
    } catch (const ETransferStopped& stopped) {
        EXPECT_EQ(stopped.Reach().Stored, c.Stores);
        const std::string finish = "To finish the write: vormelctl write " + PortName + " " +
                                   Journal().ImagePath(PortName) + " (or write the settings again)";
        // After an earlier write's cut-off the tracker holds a mix still: this write's record
        // took that one's place, and writing its image finishes both.
        EXPECT_EQ(stopped.Detail(), c.FinishCommand ? finish : "");
    }
    const auto record = Journal().Find(PortName);
    ASSERT_EQ(record.has_value(), c.RecordAfter);
    if (record) {
        EXPECT_EQ(LoadDump(record->ImagePath), Range(Image));
    }
    EXPECT_THAT(Port.Problems(), IsEmpty());
}

TEST_F(RecordedWriteTest, ACutOffWriteKeepsTheRecordAndSaysHowToFinish) {
    ExpectHello(Port, HelloAnswer(Last));
    ExpectStores(Port, Image, 1);
    Port.Expect({'W', 2, Image.At(2)}).FailWrite("Write error (5), Input/output error");
    try {
        Write();
        FAIL() << "not cut off";
    } catch (const EStoreCutOff& cutOff) {
        EXPECT_EQ(cutOff.Detail(), CutOffReachText({2, Last}) +
                                       "\nTo finish the write once the line is back: "
                                       "vormelctl write " +
                                       PortName + " " + Journal().ImagePath(PortName) +
                                       " (or write the settings again)");
    }
    const auto notice = InterruptedWriteNotice(PortName);
    ASSERT_TRUE(notice);
    EXPECT_THAT(notice->Message, HasSubstr("An earlier write to " + PortName + " did not end"));
    EXPECT_THAT(notice->Detail, HasSubstr("vormelctl write " + PortName));
}

// A write that cannot keep its record does not start: refused after the hello, before any
// store, saying why and what to do; without a record, when asked, it goes on.
TEST_F(RecordedWriteTest, AWriteThatCannotKeepItsRecordDoesNotStart) {
    WriteFile((Dir / "state").string(), "a file where the folder would go");
    ExpectHello(Port, HelloAnswer(Last));
    ExpectEnd(Port);
    try {
        Write();
        FAIL() << "a write went on without its record";
    } catch (const ERequestRefused& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr("no record of the write can be kept: "));
        EXPECT_THAT(refusal.what(), HasSubstr("; nothing was stored"));
        EXPECT_THAT(refusal.Detail(), HasSubstr("vormelctl write --no-record"));
    }
    EXPECT_EQ(Port.WrittenBytes(), Bytes("!$"));

    ExpectHello(Port, HelloAnswer(Last));
    ExpectStores(Port, Image, Last);
    ExpectEnd(Port);
    EXPECT_EQ(RecordedWriteTracker(Link, PortName, Image, {}, {.KeepRecord = false}),
              ESessionResult::Done);
    EXPECT_THAT(Warnings, IsEmpty());
    EXPECT_THAT(Port.Problems(), IsEmpty());
}

// "vormelctl write" with a path a shell would split or expand.
TEST(FinishCommand, QuotesWhatAShellWouldTakeApart) {
    EXPECT_EQ(FinishCommand("/dev/ttyUSB0", "/home/op/.local/state/vormel-config/%2Fdev.qcf"),
              "vormelctl write /dev/ttyUSB0 /home/op/.local/state/vormel-config/%2Fdev.qcf");
    EXPECT_EQ(FinishCommand("/dev/tty USB0", "/home/o'p/$x.qcf"),
              "vormelctl write '/dev/tty USB0' '/home/o'\\''p/$x.qcf'");
}

} // namespace
} // namespace vormel::test
