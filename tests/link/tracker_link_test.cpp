// The exchanges of TTrackerLink on the in-memory port: bytes, pauses and progress values.

#include "link/tracker_link.h"
#include "link/vacomm_error.h"
#include "link/vacomm_messages.h"

#include "fake_serial_port.h"
#include "link_fixture.h"
#include "tracker_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>

namespace vormel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TMs = std::chrono::milliseconds;

// The entry at index a is the value expected for address a, 128 entries in all. 100 * 2 / 127 is
// 1.57 and 100 * 3 / 127 is 2.36, so addresses 2 and 3 both report 2; such repeats belong to the
// sequence.
const std::vector<int> ProgressOf127 = {
    0,  1,  2,  2,  3,  4,  5,  6,  6,  7,  8,  9,  9,  10, 11, 12, 13, 13, 14, 15, 16, 17,
    17, 18, 19, 20, 20, 21, 22, 23, 24, 24, 25, 26, 27, 28, 28, 29, 30, 31, 31, 32, 33, 34,
    35, 35, 36, 37, 38, 39, 39, 40, 41, 42, 43, 43, 44, 45, 46, 46, 47, 48, 49, 50, 50, 51,
    52, 53, 54, 54, 55, 56, 57, 57, 58, 59, 60, 61, 61, 62, 63, 64, 65, 65, 66, 67, 68, 69,
    69, 70, 71, 72, 72, 73, 74, 75, 76, 76, 77, 78, 79, 80, 80, 81, 82, 83, 83, 84, 85, 86,
    87, 87, 88, 89, 90, 91, 91, 92, 93, 94, 94, 95, 96, 97, 98, 98, 99, 100};
// The exact halves go to the even neighbour: address 1 gives 12.5 and reports 12, address 3 gives
// 37.5 and reports 38.
const std::vector<int> ProgressOf8 = {0, 12, 25, 38, 50, 62, 75, 88, 100};

// Builds an expected list of pauses: `start` is taken by value and extended with `times` copies of
// the pattern. Repeated({5ms, 5ms, 50ms}, 2, {300ms}) gives 300, 5, 5, 50, 5, 5, 50.
std::vector<TMs> Repeated(std::vector<TMs> pattern, int times, std::vector<TMs> start = {}) {
    for (int i = 0; i < times; ++i)
        start.insert(start.end(), pattern.begin(), pattern.end());
    return start;
}

// The tests drive the link by hand against a scripted port and a virtual clock, so times can be
// compared exactly. A test that needs several independent runs makes its own TLinkFixture for each
// instead of using the inherited one.
class TrackerLinkTest : public ::testing::Test, protected TLinkFixture {
  protected:
    std::vector<int> Progress;
    std::vector<TMs> ProgressTimes; // virtual time of each report
    // Appends to both vectors on each report, so entry i of ProgressTimes is the moment of entry i
    // of Progress. It reads the fixture's own Clock and does not suit a transfer on a local
    // TLinkFixture.
    TTrackerLink::TProgress Record = [this](int value) {
        Progress.push_back(value);
        ProgressTimes.push_back(Clock.Elapsed());
    };
    const TConfigImage Memory = SampleImage();

    // An earlier hello and identity that leave LastAddress at `lastAddress`;
    // WrittenSinceBaseline() shows what was sent after it.
    void LearnLastAddress(std::uint8_t lastAddress) {
        // The script holds the hello alone, without an end byte, which is why the link is closed
        // with Close() and not Finish(). A failed ASSERT_ here returns from this helper only; the
        // calling test goes on.
        ExpectHello(Port, HelloAnswer(lastAddress));
        Link.Open("COM1");
        ASSERT_TRUE(Link.SendHello());
        Link.ReadIdentity();
        Link.Close();
        ASSERT_EQ(Link.LastAddress(), lastAddress);
        Link.BeginCommand(); // what follows is another command
        // This counts writes, while WrittenSinceBaseline() skips that many bytes. The two agree
        // because the hello sent above is a single one-byte write; a longer exchange here would
        // have to count bytes.
        Baseline = Port.Written().size();
    }
    TBytes WrittenSinceBaseline() const {
        const TBytes all = Port.WrittenBytes();
        return TBytes(all.begin() + std::ptrdiff_t(Baseline), all.end());
    }

    std::size_t Baseline = 0;
};

// --- Read and write transfers ------------------------------------------------------------

struct TTransferCase {
    std::uint8_t LastAddress;
    // Points at one of the namespace-scope vectors, which last for the whole run, so the parameter
    // stays valid while the tests use it.
    const std::vector<int>* Progress;
};

// TrackerLinkTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class TransferTest : public TrackerLinkTest, public ::testing::WithParamInterface<TTransferCase> {};

TEST_P(TransferTest, ReadSendsEachRequestPacedAndFillsTheImage) {
    const std::uint8_t last = GetParam().LastAddress;
    ExpectWholeRead(Port, Memory, last);

    TConfigImage image;
    Link.Open("COM2");
    ASSERT_TRUE(Link.SendHello());
    Link.ReadIdentity();
    Link.ReadMemory(image, Record);
    Link.Finish();

    EXPECT_THAT(Port.Problems(), IsEmpty());
    EXPECT_EQ(Port.WrittenBytes(), ReadStream(last));
    // The hello's pause, then one pause for each address: for last address 8, 300 ms and nine
    // times 50 ms. The replies come 4 ms after their requests, within the pause, so no further
    // waiting shows up.
    EXPECT_EQ(Clock.Pauses(), Repeated({50ms}, last + 1, {300ms}));
    EXPECT_EQ(Progress, *GetParam().Progress);
    // Each report comes after its request's pause, before the reply is taken.
    ASSERT_EQ(ProgressTimes.size(), Progress.size());
    // For last address 8 the first report is due at 300 + 50 = 350 ms and the ninth at 300 + 9 *
    // 50 = 750 ms.
    for (std::size_t a = 0; a < ProgressTimes.size(); ++a)
        ASSERT_EQ(ProgressTimes[a], 300ms + 50ms * int(a + 1)) << "report " << a;
    // The range must still be the one learnt from the identity, and addresses beyond it must still
    // be zero in the image, as the read has no values for them.
    EXPECT_EQ(Link.LastAddress(), last);
    for (std::size_t a = 0; a < TConfigImage::Size; ++a)
        ASSERT_EQ(image.At(a), a <= last ? Memory.At(a) : 0) << "address " << a;
    EXPECT_FALSE(Link.IsOpen());
}

// The same bytes, pauses and progress are expected with and without answers, which shows that a
// store at this pace neither waits for its answer nor fails without one.
TEST_P(TransferTest, WriteSendsEachStorePacedWhetherAnsweredOrNot) {
    const std::uint8_t last = GetParam().LastAddress;
    for (bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "tracker answers each store" : "tracker never answers a store");
        // A fresh clock, port and link for each round: the times below count from 0, and nothing
        // scripted or sent in the first round reaches the second.
        TLinkFixture line;
        auto& [clock, port, link] = line;
        ExpectHello(port, HelloAnswer(last));
        ExpectStores(port, Memory, last, answered);
        ExpectEnd(port);
        std::vector<int> progress;
        std::vector<TMs> times;

        link.Open("COM2");
        ASSERT_TRUE(link.SendHello());
        link.ReadIdentity();
        // A local callback in place of Record, because the times must come from this round's
        // clock.
        link.WriteMemory(Memory, [&](int value) {
            progress.push_back(value);
            times.push_back(clock.Elapsed());
        });
        link.Finish();

        EXPECT_THAT(port.Problems(), IsEmpty());
        TBytes stream{'!'};
        for (int a = 0; a <= last; ++a)
            stream.insert(stream.end(), {'W', std::uint8_t(a), Memory.At(std::size_t(a))});
        stream.push_back('$');
        EXPECT_EQ(port.WrittenBytes(), stream);
        // Each store pauses 5 ms after 'W', 5 ms after the address and 50 ms after the value, 60
        // ms in all.
        EXPECT_EQ(clock.Pauses(), Repeated({5ms, 5ms, 50ms}, last + 1, {300ms}));
        EXPECT_EQ(progress, *GetParam().Progress);
        ASSERT_EQ(times.size(), progress.size());
        // The report follows the whole store with its last pause: 360 ms for address 0, and 300 +
        // 9 * 60 = 840 ms for address 8.
        for (std::size_t a = 0; a < times.size(); ++a)
            ASSERT_EQ(times[a], 300ms + 60ms * int(a + 1)) << "report " << a;
        EXPECT_FALSE(link.IsOpen());
    }
}

// GoogleTest allows only letters, digits and underscores in a test name, so the name is put
// together from a word and the number.
INSTANTIATE_TEST_SUITE_P(LastAddresses, TransferTest,
                         ::testing::Values(TTransferCase{127, &ProgressOf127},
                                           TTransferCase{8, &ProgressOf8}),
                         [](const auto& info) {
                             return "LastAddress" + std::to_string(info.param.LastAddress);
                         });

// The list of pauses alone does not tell which byte each pause follows; this test ties every byte
// to its moment. The end byte also waits out the last store's pause: value at 370 ms, "$" at 420
// ms.
TEST_F(TrackerLinkTest, WriteSendsTheBytesAtTheirPacedTimes) {
    ExpectWholeWrite(Port, Memory, 1);
    Link.Open("COM2");
    ASSERT_TRUE(Link.SendHello());
    Link.ReadIdentity();
    Link.WriteMemory(Memory, Record);
    Link.Finish();

    std::vector<TMs> times;
    for (const auto& written : Port.Written())
        times.push_back(written.At);
    // "!" at 0; W, a, value 5 ms apart, the next store 50 ms after the value; "$" last.
    EXPECT_THAT(times, ElementsAre(0ms, 300ms, 305ms, 310ms, 360ms, 365ms, 370ms, 420ms));
}

// Address 1 goes unanswered between two answered stores, so one transfer shows both ways on to the
// next store, and that a missing answer costs time but does not fail the write.
TEST_F(TrackerLinkTest, AnAnswerPacedWriteStoresAsSoonAsEachAnswerIsIn) {
    ExpectHello(Port, HelloAnswer(2));
    Port.Expect({'W', 0, Memory.At(0)}).Answer({Memory.At(0)}, TrackerDelay);
    Port.Expect({'W', 1, Memory.At(1)}); // never answered: the full pause
    Port.Expect({'W', 2, Memory.At(2)}).Answer({Memory.At(2)}, TrackerDelay);
    ExpectEnd(Port);
    Link.Open("COM2");
    ASSERT_TRUE(Link.SendHello(true));
    Link.ReadIdentity(true);
    Link.WriteMemory(Memory, Record, true);
    Link.Finish();
    EXPECT_THAT(Port.Problems(), IsEmpty());
    std::vector<TMs> times;
    for (const auto& written : Port.Written())
        times.push_back(written.At);
    // The hello, three stores of three bytes and the end byte make 1 + 9 + 1 = 11. The check must
    // stop the test here, since times[1] is read next.
    ASSERT_EQ(times.size(), 11u);
    // W, a, value 5 ms apart; the next W once the answer is in, or 50 ms after the value.
    const TMs w0 = times[1];
    // Measured from the first 'W', so that the time the hello and identity take does not matter.
    // Address 0: value at 10 ms, answer 4 ms later, next 'W' at 14. Address 1: value at 24, no
    // answer, next 'W' at 24 + 50 = 74. Address 2: value at 84, answer in and "$" at 88.
    EXPECT_THAT(std::vector<TMs>(times.begin() + 1, times.end()),
                ElementsAre(w0, w0 + 5ms, w0 + 10ms, w0 + 14ms, w0 + 19ms, w0 + 24ms, w0 + 74ms,
                            w0 + 79ms, w0 + 84ms, w0 + 88ms));
    EXPECT_THAT(Progress, ElementsAre(0, 50, 100));
}

// With last address 0 the share done would be 0 of 0; the single report must be 100 all the same.
// The read and the write share one open session, so the script has one hello, and each transfer
// adds one report.
TEST_F(TrackerLinkTest, TransferOfAddressZeroAloneReportsOneHundred) {
    ExpectHello(Port, HelloAnswer(0));
    ExpectReads(Port, Memory, 0);
    ExpectStores(Port, Memory, 0);
    TConfigImage image;
    Link.Open("COM1");
    ASSERT_TRUE(Link.SendHello());
    Link.ReadIdentity();
    Link.ReadMemory(image, Record);
    Link.WriteMemory(Memory, Record);

    EXPECT_THAT(Port.Problems(), IsEmpty());
    EXPECT_THAT(Progress, ElementsAre(100, 100));
    EXPECT_EQ(image.At(0), Memory.At(0));
}

// The image ends at address 127. The script lists reads up to 127 only, so this checks both the
// value LastAddress() gives and the requests really sent.
TEST_F(TrackerLinkTest, LastAddressAboveTheImageIsBoundTo127) {
    for (std::uint8_t reported : {128, 200, 255}) {
        // The cast makes the trace show a number; a std::uint8_t would be streamed as a character.
        SCOPED_TRACE(int(reported));
        TLinkFixture line;
        auto& [clock, port, link] = line;
        ExpectHello(port, HelloAnswer(reported));
        ExpectReads(port, Memory, 127);
        ExpectEnd(port);
        TConfigImage image;
        link.Open("COM1");
        ASSERT_TRUE(link.SendHello());
        link.ReadIdentity();
        EXPECT_EQ(link.LastAddress(), 127);
        link.ReadMemory(image, {});
        link.Finish();
        EXPECT_THAT(port.Problems(), IsEmpty());
        EXPECT_EQ(image, Memory);
    }
}

// --- The hello -----------------------------------------------------------------------------

struct THelloCase {
    const char* Name;
    TBytes Answer;
    // Counted from the hello; the link waits 300 ms for the answer.
    TMs After;
};

class WrongHelloTest : public TrackerLinkTest, public ::testing::WithParamInterface<THelloCase> {};

TEST_P(WrongHelloTest, SaysNoAndLeavesLastAddress) {
    // Starts from a known range of 8. Several of the wrong answers end in 127, so an identity
    // taken despite the refused hello would show up as a changed LastAddress().
    LearnLastAddress(8);
    Port.Expect(Bytes("!")).Answer(GetParam().Answer, GetParam().After);
    Link.Open("COM1");
    EXPECT_FALSE(Link.SendHello());
    Link.Close();

    EXPECT_EQ(Link.LastAddress(), 8);
    EXPECT_EQ(WrittenSinceBaseline(), Bytes("!")); // no end byte
    EXPECT_FALSE(Link.IsOpen());
    EXPECT_THAT(Port.Problems(), IsEmpty());
}

// The last case holds a correct answer that is 1 ms too late for the 300 ms pause, so it is
// refused for its time and not for its bytes.
INSTANTIATE_TEST_SUITE_P(
    Answers, WrongHelloTest,
    ::testing::Values(THelloCase{"LowerCase", {'a', 't', 1, 2, 127}, 4ms},
                      THelloCase{"Reversed", {'T', 'A', 1, 2, 127}, 4ms},
                      THelloCase{"FirstLetterOnly", {'A'}, 4ms},
                      THelloCase{"FirstLetterTwice", {'A', 'A', 1, 2, 127}, 4ms},
                      THelloCase{"Nothing", {}, 0ms},
                      THelloCase{"InAfterThePause", {'A', 'T', 1, 2, 127}, 301ms}),
    [](const auto& info) { return std::string(info.param.Name); });

// --- The identity --------------------------------------------------------------------------

struct TIdentityCase {
    const char* Name;
    TBytes Identity; // after "AT", which is in at once
    TMs After;       // from the hello to the identity's arrival
    bool Taken;      // within the 300 ms pause and the 1000 ms wait after it
};

class IdentityTest : public TrackerLinkTest, public ::testing::WithParamInterface<TIdentityCase> {};

TEST_P(IdentityTest, IsWaitedForAtMostOneSecondAndNeverTakenIncomplete) {
    // The range learnt first is 8 and the third byte of a complete identity is 9, so LastAddress()
    // alone tells whether the identity was taken.
    LearnLastAddress(8);
    Port.Expect(Bytes("!")).Answer(Bytes("AT"), TrackerDelay);
    Port.Answer(GetParam().Identity, GetParam().After);
    Link.Open("COM1");
    ASSERT_TRUE(Link.SendHello());
    if (GetParam().Taken) {
        Link.ReadIdentity();
        EXPECT_EQ(Link.LastAddress(), 9);
        return;
    }
    // SendHello() has used up its 300 ms pause by now, so what is measured from here is the
    // identity's own wait.
    const TMs waitFrom = Clock.Elapsed();
    try {
        Link.ReadIdentity();
        FAIL() << "an incomplete identity was taken";
    } catch (const EVaCommError& error) {
        EXPECT_STREQ(error.what(), IncompleteIdentityMessage);
    }
    // The full second is waited even when two of the three bytes are already in, and the partial
    // identity must not touch the range.
    EXPECT_EQ(Clock.Elapsed() - waitFrom, 1000ms);
    EXPECT_EQ(Link.LastAddress(), 8);
    EXPECT_TRUE(Link.IsOpen()); // the link leaves closing to its caller
}

// The limit is 300 + 1000 = 1300 ms after the hello: an identity in at exactly 1300 ms is taken,
// one at 1301 ms is not.
INSTANTIATE_TEST_SUITE_P(Answers, IdentityTest,
                         ::testing::Values(TIdentityCase{"None", {}, 4ms, false},
                                           TIdentityCase{"TwoOfThree", {1, 2}, 4ms, false},
                                           TIdentityCase{
                                               "LateWithinTheWait", {1, 2, 9}, 1300ms, true},
                                           TIdentityCase{"TooLate", {1, 2, 9}, 1301ms, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// --- Replies to read requests ---------------------------------------------------------------

struct TLateCase {
    TMs After;  // from the request to the reply's arrival
    bool Taken; // within the 50 ms pause and the 1000 ms wait after it
};

class LateReplyTest : public TrackerLinkTest, public ::testing::WithParamInterface<TLateCase> {};

// One late reply in the middle of a whole read: either it is waited for and every later address
// still gets its own value, or the read fails at that address.
TEST_P(LateReplyTest, IsWaitedForAtMostOneSecondAfterThePause) {
    constexpr int late = 17;
    ExpectHello(Port, HelloAnswer(127));
    for (int a = 0; a <= 127; ++a)
        Port.Expect({'R', std::uint8_t(a)})
            .Answer({Memory.At(std::size_t(a))}, a == late ? GetParam().After : TrackerDelay);
    Link.Open("COM1");
    ASSERT_TRUE(Link.SendHello());
    Link.ReadIdentity();
    TConfigImage image;
    const TMs start = Clock.Elapsed();
    if (GetParam().Taken) {
        Link.ReadMemory(image, Record);
        EXPECT_EQ(image, Memory); // nothing repeated or shifted
        // The late address takes After in place of its 50 ms pause. With 450 ms that makes 128 *
        // 50 + 450 - 50 = 6800 ms.
        EXPECT_EQ(Clock.Elapsed() - start, 128 * 50ms + GetParam().After - 50ms);
        EXPECT_THAT(Port.Problems(), IsEmpty());
        return;
    }
    try {
        Link.ReadMemory(image, Record);
        FAIL() << "a missing reply went unnoticed";
    } catch (const EVaCommError& error) {
        EXPECT_STREQ(error.what(), "No reply from the tracker at address 17");
    }
    // Addresses 0 to 17 take 18 pauses, 900 ms, and the wait for the missing reply adds 1000 ms:
    // 1900 ms in all.
    EXPECT_EQ(Clock.Elapsed() - start, (late + 1) * 50ms + 1000ms);
    // Starts at the late address itself, which must stay zero like those after it.
    for (std::size_t a = late; a < TConfigImage::Size; ++a)
        ASSERT_EQ(image.At(a), 0) << "address " << a << " was stored";
    // Addresses 0 to 17 give 18 reports. The address whose reply is missing is among them, because
    // a report is made before its reply is taken.
    ASSERT_EQ(Progress.size(), std::size_t(late + 1));
    EXPECT_EQ(ProgressTimes.back() - start, (late + 1) * 50ms); // reported before the wait
    EXPECT_EQ(Link.LastAddress(), 127);
    // A read request is 'R' and then the address, so the last byte sent names the last address
    // asked for.
    EXPECT_EQ(Port.WrittenBytes().back(), late); // no request after the missing reply
}

// 51 ms is just past the pause and needs the wait; 1050 ms is the last moment that still counts,
// 50 + 1000; 1051 ms is just too late.
INSTANTIATE_TEST_SUITE_P(Delays, LateReplyTest,
                         ::testing::Values(TLateCase{51ms, true}, TLateCase{450ms, true},
                                           TLateCase{1050ms, true}, TLateCase{1051ms, false},
                                           TLateCase{100000ms, false}),
                         [](const auto& info) {
                             return "After" + std::to_string(info.param.After.count()) + "ms";
                         });

// --- Bytes beyond the replies ---------------------------------------------------------------

struct TSurplusCase {
    const char* Name;
    TMs At;              // when the byte arrives, from the hello on
    const char* Message; // nullptr: it comes after the last reply and harms nothing
};

// When the surplus byte arrives, for each pace (the reads are of addresses 0..9, each reply
// 4 ms after its request).
const TSurplusCase PacedSurplus[] = {
    {"WithTheIdentity", 5ms, SurplusAfterIdentityMessage},
    {"InTheFirstPause", 320ms, SurplusDuringReadMessage},
    {"BeforeAReply", 300ms + 5 * 50ms + 2ms, SurplusDuringReadMessage},
    {"AfterAReply", 300ms + 5 * 50ms + 30ms, SurplusDuringReadMessage},
    {"InTheLastPause", 300ms + 9 * 50ms + 30ms, SurplusDuringReadMessage},
    {"AfterTheLastPause", 300ms + 10 * 50ms + 1ms, nullptr},
};
// The sums count 4 ms to the hello's reply, 5 ms until the first request and 4 ms for each
// address. In "BeforeAReply" address 5 is asked for at 29 ms and answered at 33, and the byte
// comes at 30. In "AfterTheEnd" the last request goes out at 45 ms, the read ends 8 ms later at
// 53, and the byte comes at 59.
const TSurplusCase FastSurplus[] = {
    {"WithTheIdentity", 5ms, SurplusAfterIdentityMessage},
    {"JustAfterTheIdentity", 4ms + 4ms, SurplusAfterIdentityMessage},
    {"BeforeAReply", 4ms + 5ms + 5 * 4ms + 1ms, SurplusDuringReadMessage},
    {"BeforeTheLastReply", 4ms + 5ms + 9 * 4ms + 1ms, SurplusDuringReadMessage},
    {"AfterTheEnd", 4ms + 5ms + 10 * 4ms + 10ms, nullptr},
};

TEST_F(TrackerLinkTest, AByteBeyondTheRepliesFailsTheReadAtEitherPace) {
    for (const bool fast : {false, true}) {
        // The two tables differ in length and so in type; as spans they can share one conditional
        // expression. At the fixed pace address 5 is asked for at 550 ms and answered at 554, so
        // the bytes at 552 and 580 ms fall on either side of its reply, within the same pause.
        for (const TSurplusCase& c : fast ? std::span<const TSurplusCase>(FastSurplus)
                                          : std::span<const TSurplusCase>(PacedSurplus)) {
            SCOPED_TRACE(std::string(fast ? "reply-paced " : "paced ") + c.Name);
            TLinkFixture line;
            auto& [clock, port, link] = line;
            ExpectHello(port, HelloAnswer(9));
            ExpectReads(port, Memory, 9);
            port.Inject(0xEE, c.At);
            link.Open("COM1");
            // The hello succeeds in every case: the earliest surplus byte comes at 5 ms, after the
            // reply at 4 ms.
            ASSERT_TRUE(link.SendHello(fast));
            TConfigImage image;
            try {
                link.ReadIdentity(fast);
                link.ReadMemory(image, {}, fast);
                // Reaching this line means that nothing was thrown, which is right only for the
                // byte that comes after the read has ended.
                EXPECT_EQ(c.Message, nullptr) << "the surplus byte went unnoticed";
                for (std::size_t a = 0; a <= 9; ++a)
                    ASSERT_EQ(image.At(a), Memory.At(a)) << "address " << a;
            } catch (const EStrayBytesError& error) {
                // The opposite check: the harmless late byte must not cause an error.
                ASSERT_NE(c.Message, nullptr) << error.what();
                EXPECT_STREQ(error.what(), c.Message);
                EXPECT_FALSE(error.Detail().empty());
            }
            // A surplus byte with the identity leaves the range learnt before.
            EXPECT_EQ(link.LastAddress(), c.Message == SurplusAfterIdentityMessage ? 0 : 9);
        }
    }
}

TEST_F(TrackerLinkTest, AnExtraByteInTheHelloReplyIsNeverTakenForTheRange) {
    // "ATX" and the identity: the hello reads "AT", and what follows is one byte too many.
    for (const bool fast : {false, true}) {
        SCOPED_TRACE(fast ? "reply-paced" : "paced");
        TLinkFixture line;
        auto& [clock, port, link] = line;
        // Taken as they come, the three bytes after "AT" would be 'X', 1, 2 and would give a range
        // of 2. The extra byte must fail the identity and leave the range at 0, as on a new link.
        port.Expect(Bytes("!")).Answer({'A', 'T', 'X', 1, 2, 127}, TrackerDelay);
        link.Open("COM1");
        ASSERT_TRUE(link.SendHello(fast));
        EXPECT_THROW(link.ReadIdentity(fast), EStrayBytesError);
        EXPECT_EQ(link.LastAddress(), 0);
    }
}

TEST_F(TrackerLinkTest, StoresOfChosenAddressesKeepTheirPacesAndScaleTheProgress) {
    LearnLastAddress(127);
    const std::vector<std::uint8_t> addresses{7, 8, 13, 27};
    Port.Expect(Bytes("!")).Answer(HelloAnswer(127), TrackerDelay);
    for (const std::uint8_t a : addresses)
        Port.Expect({'W', a, Memory.At(a)}).Answer({Memory.At(a)}, TrackerDelay);
    Link.Open("COM1");
    ASSERT_TRUE(Link.SendHello());
    Link.ReadIdentity();
    // The pauses of both hellos lie before this point; leaving them out compares the stores alone.
    const std::size_t pausesBefore = Clock.Pauses().size();
    Link.WriteAddresses(Memory, addresses, Record);
    EXPECT_THAT(Port.Problems(), IsEmpty());
    EXPECT_EQ(std::vector<TMs>(Clock.Pauses().begin() + std::ptrdiff_t(pausesBefore),
                               Clock.Pauses().end()),
              Repeated({5ms, 5ms, 50ms}, 4));
    // Progress follows the position in the list and not the address: 0, 1, 2 and 3 of 3 give 0,
    // 33, 67 and 100.
    EXPECT_THAT(Progress, ElementsAre(0, 33, 67, 100));
}

// --- The fast read ---------------------------------------------------------------------------

TEST_F(TrackerLinkTest, FastReadSendsEachRequestOnceTheReplyIsIn) {
    ExpectWholeRead(Port, Memory, 127);
    Link.Open("COM1");
    ASSERT_TRUE(Link.SendHello());
    Link.ReadIdentity();
    TConfigImage image;
    // The hello and identity ran at the fixed pace; the time measured from here is that of the
    // fast read alone.
    const TMs start = Clock.Elapsed();
    Link.ReadMemory(image, Record, true);
    Link.Finish();

    EXPECT_THAT(Port.Problems(), IsEmpty());
    EXPECT_EQ(Port.WrittenBytes(), ReadStream(127));
    EXPECT_EQ(image, Memory);
    EXPECT_EQ(Progress, ProgressOf127);
    // Each reply as soon as it is in, then the quiet time that shows no reply slipped behind:
    // twice the slowest reply, from the last request on.
    EXPECT_EQ(Clock.Elapsed() - start, 128 * TrackerDelay + TrackerDelay);
}

TEST_F(TrackerLinkTest, FastReadEndsWithAQuietTimeOfTwiceTheSlowestReply) {
    // Twice the slowest reply, within bounds: 1 ms would give 2 ms and is raised to 5, while 900
    // ms would give 1800 ms and is held at 1050, the longest a reply is waited for.
    const struct {
        TMs Slowest; // the reply to address 1
        TMs Quiet;   // from the last request to the read's end
    } cases[] = {{1ms, 5ms}, {TrackerDelay, 2 * TrackerDelay}, {300ms, 600ms}, {900ms, 1050ms}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Slowest.count());
        TLinkFixture line;
        auto& [clock, port, link] = line;
        ExpectHello(port, HelloAnswer(2));
        // The slow reply lies between two quick ones, so the read has to remember the slowest of
        // all its replies and not go by the last.
        port.Expect({'R', 0}).Answer({Memory.At(0)}, 1ms);
        port.Expect({'R', 1}).Answer({Memory.At(1)}, c.Slowest);
        port.Expect({'R', 2}).Answer({Memory.At(2)}, 1ms);
        link.Open("COM1");
        ASSERT_TRUE(link.SendHello(true));
        link.ReadIdentity(true);
        TConfigImage image;
        const TMs start = clock.Elapsed();
        link.ReadMemory(image, {}, true);
        // The quiet time starts at the last request and so includes the reply to address 2. With
        // 300 ms that makes 1 + 300 + 600 = 901 ms.
        EXPECT_EQ(clock.Elapsed() - start, 1ms + c.Slowest + c.Quiet);
        EXPECT_THAT(port.Problems(), IsEmpty());
    }
}

TEST_F(TrackerLinkTest, FastReadWaitsFiftyMillisecondsAndOneSecondMore) {
    for (const TLateCase& c :
         {TLateCase{70ms, true}, TLateCase{1050ms, true}, TLateCase{1051ms, false}}) {
        SCOPED_TRACE(c.After.count());
        TLinkFixture line;
        auto& [clock, port, link] = line;
        ExpectHello(port, HelloAnswer(2));
        port.Expect({'R', 0}).Answer({Memory.At(0)}, TrackerDelay);
        port.Expect({'R', 1}).Answer({Memory.At(1)}, c.After);
        // After a missing reply no further request may go out, so the script has none for address
        // 2 in that case.
        if (c.Taken)
            port.Expect({'R', 2}).Answer({Memory.At(2)}, TrackerDelay);
        link.Open("COM1");
        ASSERT_TRUE(link.SendHello());
        link.ReadIdentity();
        TConfigImage image;
        if (c.Taken) {
            link.ReadMemory(image, {}, true);
            EXPECT_EQ(image.At(1), Memory.At(1));
            EXPECT_EQ(image.At(2), Memory.At(2));
        } else {
            // EXPECT_THROW checks the type alone; the inner handler compares the message and
            // throws the error on for the outer check.
            EXPECT_THROW(
                {
                    try {
                        link.ReadMemory(image, {}, true);
                    } catch (const EVaCommError& error) {
                        EXPECT_STREQ(error.what(), "No reply from the tracker at address 1");
                        throw;
                    }
                },
                EVaCommError);
        }
        EXPECT_THAT(port.Problems(), IsEmpty());
    }
}

TEST_F(TrackerLinkTest, FastHelloTakesTheReplyOnceItIsInAndWaitsNoLongerThanThePause) {
    // A reply exactly at 300 ms still counts; one at 301 ms does not.
    const struct {
        TMs After;
        bool Greeted;
    } cases[] = {{4ms, true}, {300ms, true}, {301ms, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.After.count());
        TLinkFixture line;
        auto& [clock, port, link] = line;
        port.Expect(Bytes("!")).Answer(HelloAnswer(9), c.After);
        link.Open("COM1");
        EXPECT_EQ(link.SendHello(true), c.Greeted);
        // A reply ends the wait the moment it is in, at 4 or 300 ms; without one the hello gives
        // up at 300 ms.
        EXPECT_EQ(clock.Elapsed(), c.Greeted ? c.After : 300ms);
        EXPECT_EQ(link.LastAddress(), 0); // the hello alone learns nothing
        link.Close();
    }
}

// --- Opening and closing ---------------------------------------------------------------------

TEST_F(TrackerLinkTest, OpenWhileOpenFailsAndKeepsTheOpenPort) {
    Link.Open("COM1");
    try {
        Link.Open("COM2");
        FAIL() << "a second Open succeeded";
    } catch (const EVaCommError& error) {
        EXPECT_STREQ(error.what(), PortOpenMessage);
    }
    // The refused call must leave the first connection as it was: still open, still COM1, with no
    // second open of the port and nothing sent.
    EXPECT_TRUE(Link.IsOpen());
    EXPECT_EQ(Port.OpenedName(), "COM1");
    EXPECT_EQ(Port.Opens(), 1);
    EXPECT_THAT(Port.WrittenBytes(), IsEmpty());
}

TEST_F(TrackerLinkTest, CloseOnAClosedPortSendsNothing) {
    // Closes a link that was not opened yet; the two calls after Finish() cover one that is closed
    // already.
    Link.Close();
    ExpectWholeRead(Port, Memory, 0);
    TConfigImage image;
    Link.Open("COM1");
    ASSERT_TRUE(Link.SendHello());
    Link.ReadIdentity();
    Link.ReadMemory(image, {});
    Link.Finish();
    Link.Close();
    Link.Close();
    EXPECT_EQ(Port.WrittenBytes(), ReadStream(0));
    // Finish() has closed the port, so none of the three Close() calls may add to the count or
    // send a byte beyond the whole read's stream.
    EXPECT_EQ(Port.Closes(), 1);
    EXPECT_THAT(Port.Problems(), IsEmpty());
}

} // namespace
} // namespace vormel::test
