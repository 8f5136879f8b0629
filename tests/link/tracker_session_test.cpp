// ReadTracker and WriteTracker: the command sequences, and the port closed on every path out.

#include "config/request_refused.h"
#include "link/tracker_session.h"
#include "link/transfer_stopped.h"
#include "link/vacomm_error.h"

#include "fake_serial_port.h"
#include "link_fixture.h"
#include "tracker_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

namespace vormel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Google Test builds a new fixture for each test, so the learnt range, the scripted port and the
// recorded calls start empty. Tests that loop over cases declare a local TLinkFixture inside the
// loop for the same reason: a range or identity learnt in one case must not reach the next.
class TrackerSessionTest : public ::testing::Test, protected TLinkFixture {
  protected:
    // What the scripted tracker holds in most tests, and also the image that writes send. Tests
    // that need a deviation take a copy through WithByte, so this one stays the reference for
    // comparisons.
    const TConfigImage Memory = SampleImage();
    std::vector<int> Progress;
    // One entry for each call of the no-tracker hook, telling whether the link was open at that
    // moment. An empty vector therefore means that the hook did not run.
    std::vector<bool> OpenDuringNoTracker;
    // The lambdas capture the fixture, not the hook object, so a test may copy Hooks, change one
    // member and still find the calls recorded in Progress and OpenDuringNoTracker.
    TSessionHooks Hooks{[this](int value) { Progress.push_back(value); },
                        [this] { OpenDuringNoTracker.push_back(Link.IsOpen()); },
                        {}};

    // The write counterpart of ReadStream. Each address takes three bytes, 'W', the address and
    // the value, so a range of 0 to 8 gives 1 + 9 * 3 + 1 = 29 bytes.
    TBytes StoreStream(int lastAddress, const TConfigImage& image) const {
        TBytes bytes{'!'};
        for (int a = 0; a <= lastAddress; ++a)
            bytes.insert(bytes.end(), {'W', std::uint8_t(a), image.At(std::size_t(a))});
        bytes.push_back('$');
        return bytes;
    }
};

TEST_F(TrackerSessionTest, ReadClearsTheImageAndReadsTheReportedRange) {
    ExpectWholeRead(Port, Memory, 8);
    // Starting from a full image matters: with an empty one, the zeros expected above address 8
    // would be there even if the read cleared nothing.
    TConfigImage image = Memory; // left over from an earlier command

    EXPECT_EQ(ReadTracker(Link, "COM3", image, Hooks), ESessionResult::Done);

    EXPECT_THAT(Port.Problems(), IsEmpty());
    EXPECT_EQ(Port.OpenedName(), "COM3");
    EXPECT_EQ(Port.WrittenBytes(), ReadStream(8));
    // Goes past the reported range on purpose: 0 to 8 must come from the tracker, and the rest of
    // the image must be zero.
    for (std::size_t a = 0; a < TConfigImage::Size; ++a)
        ASSERT_EQ(image.At(a), a <= 8 ? Memory.At(a) : 0) << "address " << a;
    // One value for each address a, a * 100 / 8 rounded to a whole number with halves going to the
    // even neighbour: 12.5 gives 12, 37.5 gives 38, 62.5 gives 62 and 87.5 gives 88.
    EXPECT_THAT(Progress, ElementsAre(0, 12, 25, 38, 50, 62, 75, 88, 100));
    EXPECT_THAT(OpenDuringNoTracker, IsEmpty());
    EXPECT_FALSE(Link.IsOpen());
}

TEST_F(TrackerSessionTest, WriteTakesTheIdentityAndStoresTheTrackersWholeRange) {
    // No Read came first: the Write still learns the range from the hello's identity.
    ExpectWholeWrite(Port, Memory, 127);

    EXPECT_EQ(WriteTracker(Link, "COM3", Memory, Hooks), ESessionResult::Done);

    EXPECT_THAT(Port.Problems(), IsEmpty());
    // The full stream of a 128-address write, 1 + 128 * 3 + 1 = 386 bytes, which pins the order of
    // the stores as well as their values.
    EXPECT_EQ(Port.WrittenBytes(), StoreStream(127, Memory));
    EXPECT_EQ(Link.LastAddress(), 127);
    // One progress call for each address from 0 to 127.
    EXPECT_EQ(Progress.size(), 128u);
    EXPECT_FALSE(Link.IsOpen());
}

// Each command as the window or vormelctl runs it.
struct TCommand {
    const char* Name;
    // A plain function pointer, which the table's lambdas convert to because they capture nothing.
    // The image is the destination for a read and the source for a write, so one signature serves
    // both.
    ESessionResult (*Run)(TTrackerLink&, TConfigImage&, const TSessionHooks&);
};

// The order matters: AllFailures takes element 0 as the read and element 1 as the write.
const TCommand Commands[] = {
    {"read", [](TTrackerLink& link, TConfigImage& image,
                const TSessionHooks& hooks) { return ReadTracker(link, "COM1", image, hooks); }},
    {"write", [](TTrackerLink& link, TConfigImage& image,
                 const TSessionHooks& hooks) { return WriteTracker(link, "COM1", image, hooks); }},
};

// The hook must run before the port closes, and a tracker that was not recognised must get no end
// byte. Both commands have to behave alike.
TEST_F(TrackerSessionTest, NoTrackerIsToldWhileOpenThenThePortClosesWithoutEndByte) {
    for (const TCommand& command : Commands) {
        SCOPED_TRACE(command.Name);
        TLinkFixture line;
        // Binds references to the fixture's own members, in their order of declaration, so what is
        // scripted on `port` is what `link` talks to.
        auto& [clock, port, link] = line;
        // An earlier Read learnt last address 8.
        ExpectWholeRead(port, Memory, 8);
        TConfigImage image;
        ASSERT_EQ(ReadTracker(link, "COM1", image, {}), ESessionResult::Done);
        // Where the second command's bytes begin. The first read sent '!', nine requests of two
        // bytes and '$', 20 in all, and these must stay out of the comparison below.
        const std::size_t before = port.Written().size();

        // A wrong reply is waited out and the hello said once more.
        port.Expect(Bytes("!")).Answer(Bytes("at"), TrackerDelay);
        // The second wrong reply is the last one the command accepts: it then reports NoTracker
        // instead of saying a third hello.
        port.Expect(Bytes("!")).Answer(Bytes("at"), TrackerDelay);
        std::vector<bool> openWhenTold;
        const TSessionHooks hooks{{}, [&] { openWhenTold.push_back(link.IsOpen()); }, {}};
        EXPECT_EQ(command.Run(link, image, hooks), ESessionResult::NoTracker);

        EXPECT_THAT(openWhenTold, ElementsAre(true));
        EXPECT_FALSE(link.IsOpen());
        // A failed hello leaves the range learnt earlier in place; it is not reset to 0.
        EXPECT_EQ(link.LastAddress(), 8);
        const TBytes all = port.WrittenBytes();
        // Two hellos and nothing after them: no request, no store and no '$'.
        EXPECT_EQ(TBytes(all.begin() + std::ptrdiff_t(before), all.end()), Bytes("!!"));
        EXPECT_THAT(port.Problems(), IsEmpty());
    }
}

// Where an exchange fails, and with what; each case scripts the tracker up to that point.
struct TFailureCase {
    const char* Name;
    // Scripts the port up to the failing step. The image is what the tracker holds for a read and
    // what gets stored for a write.
    void (*Script)(TFakeSerialPort&, const TConfigImage&);
    const char* Message;
    // Tells how far the exchange came: 0 when it failed before the identity was complete, 8 when
    // the identity had been taken and a later step failed.
    std::uint8_t LastAddressAfter; // the link starts from 0
};

const TFailureCase ReadFailures[] = {
    {"HelloWrite",
     [](TFakeSerialPort& port, const TConfigImage&) {
         port.Expect(Bytes("!")).FailWrite("Write error (5), Input/output error");
     },
     "Write error (5), Input/output error", 0},
    {"IdentityRead",
     [](TFakeSerialPort& port, const TConfigImage&) {
         // Two of the five bytes of a hello answer arrive before the read fails, so the port's own
         // error must come through, not the message for an incomplete identity.
         port.Expect(Bytes("!")).Answer(Bytes("AT")).FailRead("Read error (5), Input/output error");
     },
     "Read error (5), Input/output error", 0},
    {"IncompleteIdentity",
     [](TFakeSerialPort& port, const TConfigImage&) {
         // The same two bytes as in the case above, but then silence instead of a read error. A
         // reply that begins rightly and stops short is an error here, not a NoTracker result.
         port.Expect(Bytes("!")).Answer(Bytes("AT"));
     },
     IncompleteIdentityMessage, 0},
    {"ReplyMissing",
     [](TFakeSerialPort& port, const TConfigImage& memory) {
         ExpectHello(port, HelloAnswer(8));
         ExpectReads(port, memory, 2);
         // Addresses 0 to 2 are answered and the request for 3 is not. The message must name the
         // address that stayed silent, and the range from the identity is kept.
         port.Expect({'R', 3});
     },
     "No reply from the tracker at address 3", 8},
    {"TransferRead",
     [](TFakeSerialPort& port, const TConfigImage& memory) {
         ExpectHello(port, HelloAnswer(8));
         ExpectReads(port, memory, 2);
         port.Expect({'R', 3}).FailRead("Read error (5), Input/output error");
     },
     "Read error (5), Input/output error", 8},
    {"EndByte",
     [](TFakeSerialPort& port, const TConfigImage& memory) {
         ExpectHello(port, HelloAnswer(8));
         ExpectReads(port, memory, 8);
         // The data is already complete here, yet a failing end byte still makes the command fail
         // with the port's error.
         port.Expect(Bytes("$")).FailWrite("Write error (5), Input/output error");
     },
     "Write error (5), Input/output error", 8},
};

const TFailureCase WriteFailures[] = {
    {"IdentityRead",
     [](TFakeSerialPort& port, const TConfigImage&) {
         port.Expect(Bytes("!")).Answer(Bytes("AT")).FailRead("Read error (5), Input/output error");
     },
     "Read error (5), Input/output error", 0},
    {"TransferWrite",
     [](TFakeSerialPort& port, const TConfigImage& image) {
         ExpectHello(port, HelloAnswer(8));
         ExpectStores(port, image, 2);
         // Stores 0 to 2 went through, so the failure falls in the middle of the range. The
         // expected bytes include the value, which is why the script needs the image.
         port.Expect({'W', 3, image.At(3)}).FailWrite("Write error (5), Input/output error");
     },
     "Write error (5), Input/output error", 8},
};

// The parameter holds pointers into the tables above, which live for the whole program, so the
// cases can be kept by Google Test without copying the tables.
class SessionFailureTest
    : public ::testing::TestWithParam<std::pair<const TCommand*, const TFailureCase*>> {};

TEST_P(SessionFailureTest, ClosesThePortAndPassesTheErrorOn) {
    const auto& [command, failure] = GetParam();
    TLinkFixture line;
    auto& [clock, port, link] = line;
    const TConfigImage memory = SampleImage();
    failure->Script(port, memory);
    // A write sends this image, so it must equal the one given to the script; otherwise the stores
    // would not match what the port expects.
    TConfigImage image = memory;
    try {
        command->Run(link, image, {});
        FAIL() << "the failure was not passed on";
    } catch (const EVaCommError& error) {
        EXPECT_STREQ(error.what(), failure->Message);
    }
    EXPECT_FALSE(link.IsOpen());
    // Exactly one close: the error path must neither leave the port open nor close it a second
    // time.
    EXPECT_EQ(port.Closes(), 1);
    // Compares with the case's own value, since an error after the identity must not undo what the
    // link learnt from it.
    EXPECT_EQ(link.LastAddress(), failure->LastAddressAfter);
    if (std::string_view(failure->Name) != "EndByte") { // there the end byte itself failed
        EXPECT_NE(port.WrittenBytes().back(), '$');
    }
    EXPECT_THAT(port.Problems(), IsEmpty());
}

// Pairs each failure with the command whose exchange it scripts: six cases for the read and two
// for the write. A new failure joins the suite by being added to its table.
std::vector<std::pair<const TCommand*, const TFailureCase*>> AllFailures() {
    std::vector<std::pair<const TCommand*, const TFailureCase*>> cases;
    for (const TFailureCase& failure : ReadFailures)
        cases.emplace_back(&Commands[0], &failure);
    for (const TFailureCase& failure : WriteFailures)
        cases.emplace_back(&Commands[1], &failure);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Points, SessionFailureTest, ::testing::ValuesIn(AllFailures()),
                         [](const auto& info) {
                             // Google Test needs unique names made of letters, digits and
                             // underscores, so the Name fields of both tables hold no spaces. The
                             // command in front keeps the two IdentityRead cases apart, as
                             // read_IdentityRead and write_IdentityRead.
                             return std::string(info.param.first->Name) + "_" +
                                    info.param.second->Name;
                         });

TEST_F(TrackerSessionTest, NoTrackerHookThatThrowsStillClosesThePort) {
    // A hello with no reply at all is said only once, unlike one with a wrong reply. The single
    // '!' expected at the end of the test depends on this.
    Port.Expect(Bytes("!"));
    // An exception of another type than the link's own, to show that closing the port does not
    // depend on what the hook throws.
    const TSessionHooks hooks{{}, [] { throw std::runtime_error("box failed"); }, {}};
    TConfigImage image;
    EXPECT_THROW(ReadTracker(Link, "COM1", image, hooks), std::runtime_error);
    EXPECT_FALSE(Link.IsOpen());
    EXPECT_EQ(Port.WrittenBytes(), Bytes("!"));
}

TEST_F(TrackerSessionTest, FailedOpenIsPassedOnAndSendsNothing) {
    for (const TCommand& command : Commands) {
        SCOPED_TRACE(command.Name);
        // Set again for each command, because both run on the fixture's single port. The checks
        // after the loop therefore cover both commands together.
        Port.FailOpen("Invalid port number (COM7)");
        TConfigImage image;
        try {
            command.Run(Link, image, Hooks);
            FAIL() << "the failed open was not passed on";
        } catch (const EVaCommError& error) {
            EXPECT_STREQ(error.what(), "Invalid port number (COM7)");
        }
        EXPECT_FALSE(Link.IsOpen());
    }
    EXPECT_THAT(Port.WrittenBytes(), IsEmpty());
    EXPECT_THAT(OpenDuringNoTracker, IsEmpty());
}

// The hook runs once the range is known and before the first store, which makes it the last point
// where a write can be called off with the tracker unchanged. Its exception reaches the caller as
// it is.
TEST_F(TrackerSessionTest, WriteRefusedBeforeTheStoresSendsOnlyHelloAndEndByte) {
    ExpectHello(Port, HelloAnswer(127));
    ExpectEnd(Port);
    std::vector<int> toldRange;
    TSessionHooks hooks = Hooks;
    hooks.BeforeStore = [&](std::uint8_t last) {
        // Recorded before the throw, so the test can tell that the hook was given the range the
        // tracker reported, here 127.
        toldRange.push_back(last);
        throw std::length_error("too short");
    };
    EXPECT_THROW(WriteTracker(Link, "COM1", Memory, hooks), std::length_error);
    EXPECT_THAT(toldRange, ElementsAre(127));
    // The tracker answered its hello properly, so it still gets the end byte, unlike in the
    // no-tracker case.
    EXPECT_EQ(Port.WrittenBytes(), Bytes("!$"));
    EXPECT_FALSE(Link.IsOpen());
    EXPECT_THAT(Progress, IsEmpty());
    EXPECT_THAT(Port.Problems(), IsEmpty());
}

TEST_F(TrackerSessionTest, WriteAcceptedBeforeTheStoresGoesOn) {
    ExpectWholeWrite(Port, Memory, 8);
    TSessionHooks hooks = Hooks;
    // A hook that returns normally lets the write go on; it has no return value to say yes or no
    // with.
    hooks.BeforeStore = [](std::uint8_t) {};
    EXPECT_EQ(WriteTracker(Link, "COM1", Memory, hooks), ESessionResult::Done);
    EXPECT_EQ(Port.WrittenBytes(), StoreStream(8, Memory));
    EXPECT_THAT(Port.Problems(), IsEmpty());
}

// --- Confirmed reads ---------------------------------------------------------------------------

// A tracker whose reads give `passes` images in turn.
void ExpectPasses(TFakeSerialPort& port, const std::vector<TConfigImage>& passes, int last) {
    // One hello and one end byte enclose the whole series of reads. The index of a pass also picks
    // its direction through PassOrder, so the images must be listed in the order in which the
    // reads happen.
    ExpectHello(port, HelloAnswer(std::uint8_t(last)));
    for (std::size_t pass = 0; pass < passes.size(); ++pass)
        ExpectPass(port, passes[pass], last, int(pass));
    ExpectEnd(port);
}

// Takes the image by value and returns the changed copy, so calls can be nested to change several
// addresses and the caller's image stays as it was.
TConfigImage WithByte(TConfigImage image, std::size_t address, std::uint8_t value) {
    image.Set(address, value);
    return image;
}

TEST_F(TrackerSessionTest, AConfirmedReadEndsWhenTwoReadsInARowAgree) {
    const TConfigImage glitch = WithByte(Memory, 5, 0x00);
    // Agreement counts only between neighbouring reads. In the last case the first and third reads
    // are equal, but the second lies between them, so it takes the fourth read, equal to the
    // third, to end the command.
    const struct {
        const char* Name;
        std::vector<TConfigImage> Passes;
    } cases[] = {
        {"AtOnce", {Memory, Memory}},
        {"AfterAGlitchInTheFirst", {glitch, Memory, Memory}},
        {"AfterAGlitchInTheSecond", {Memory, glitch, Memory, Memory}},
    };
    for (const auto& c : cases) {
        for (const bool fast : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (fast ? " reply-paced" : " paced"));
            TLinkFixture line;
            auto& [clock, port, link] = line;
            // The end byte is scripted straight after the last listed pass, so the read has to
            // stop at exactly that point: not a pass earlier and not a pass later.
            ExpectPasses(port, c.Passes, 8);
            TConfigImage image;
            std::vector<int> progress;
            const TSessionHooks hooks{[&](int value) { progress.push_back(value); }, {}, {}};
            ASSERT_EQ(ReadTrackerConfirmed(link, "COM1", image, hooks,
                                           {.Pace = fast ? EPace::Fast : EPace::Fixed}),
                      ESessionResult::Done);
            EXPECT_THAT(port.Problems(), IsEmpty());
            for (std::size_t a = 0; a < TConfigImage::Size; ++a)
                ASSERT_EQ(image.At(a), a <= 8 ? Memory.At(a) : 0) << "address " << a;
            // The number of passes differs between the cases, so only the two ends of the progress
            // are fixed here.
            EXPECT_EQ(progress.front(), 0);
            EXPECT_EQ(progress.back(), 100);
            EXPECT_FALSE(link.IsOpen());
        }
    }
}

TEST_F(TrackerSessionTest, ReadsThatNeverAgreeFailNamingTheAddresses) {
    std::vector<TConfigImage> passes;
    // The pass number is the value at 3 and at 6, giving 0, 1, 2, 3 over the passes. No read
    // equals the one before it, and the other addresses agree throughout.
    for (int pass = 0; pass < ConfirmedReadPasses; ++pass)
        passes.push_back(WithByte(WithByte(Memory, 3, std::uint8_t(pass)), 6, std::uint8_t(pass)));
    ExpectHello(Port, HelloAnswer(8));
    for (std::size_t pass = 0; pass < passes.size(); ++pass)
        ExpectPass(Port, passes[pass], 8, int(pass));
    TConfigImage image;
    try {
        ReadTrackerConfirmed(Link, "COM1", image, {});
        FAIL() << "reads that never agreed were taken";
    } catch (const EUnconfirmedReadError& error) {
        EXPECT_STREQ(error.what(), "reads of the tracker do not agree at addresses 3, 6");
        // The addresses are also available as numbers, so a caller need not take them out of the
        // message.
        EXPECT_THAT(error.Addresses(), ElementsAre(3, 6));
    }
    EXPECT_FALSE(Link.IsOpen());
    EXPECT_THAT(Port.Problems(), IsEmpty()); // no fifth read, no end byte
}

// A read-back takes its reads as every confirmed read does: two in a row that agree. A read
// that equals what was stored proves nothing on its own: a tracker that ignored the store and
// reads the byte back unsteadily gives the stored value every other read.
TEST_F(TrackerSessionTest, AReadBackIsTakenOnlyFromTwoReadsInARowThatAgree) {
    // The complement differs from the stored byte in every bit, so the two can't be equal whatever
    // the pattern gives at address 4.
    const TConfigImage kept = WithByte(Memory, 4, std::uint8_t(~Memory.At(4))); // store ignored
    const TConfigImage held = WithByte(Memory, 40, 0x55);
    const struct {
        const char* Name;
        std::vector<TConfigImage> Passes;
        // The read the two passes agreed on, which need not be the stored image: two equal reads
        // with another byte at 40 still count as confirmed. Comparing with what was stored is left
        // to the caller.
        std::optional<TConfigImage> ReadBack; // none: the reads never agree
    } cases[] = {
        {"held", {Memory, Memory}, Memory},
        {"holds another byte", {held, held}, held},
        {"a glitch, then two that agree", {held, Memory, Memory}, Memory},
        {"unsteady over an ignored store", {kept, Memory, kept, Memory}, std::nullopt},
        {"the stored image first, then unsteady", {Memory, kept, Memory, kept}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TLinkFixture line;
        auto& [clock, port, link] = line;
        ExpectHello(port, HelloAnswer(127));
        for (std::size_t pass = 0; pass < c.Passes.size(); ++pass)
            ExpectPass(port, c.Passes[pass], 127, int(pass));
        // The end byte follows only an agreed read. When the passes run out without agreement, the
        // command closes the port without sending it.
        if (c.ReadBack)
            ExpectEnd(port);
        std::vector<int> progress;
        TSessionHooks hooks{[&](int value) { progress.push_back(value); }, {}, {}};
        TConfigImage image;
        try {
            ASSERT_EQ(ReadTrackerConfirmed(link, "COM1", image, hooks,
                                           {.Pace = EPace::Fast, .StoredLast = 127}),
                      ESessionResult::Done);
            ASSERT_TRUE(c.ReadBack) << "reads that never agreed verified the stores";
            EXPECT_EQ(image, *c.ReadBack);
        } catch (const EUnconfirmedReadError& error) {
            ASSERT_FALSE(c.ReadBack) << error.what();
            EXPECT_THAT(error.Addresses(), ElementsAre(4));
        }
        // The bar runs from 0 to 100 over the first two reads, never back.
        ASSERT_GE(progress.size(), 2 * 128u);
        // Two reads of 128 addresses give the first 256 values, so index 255 belongs to the last
        // address of the second read. The size check above must stay first, as these lines reach
        // that far into the vector.
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.begin() + 2 * 128));
        EXPECT_EQ(progress[2 * 128 - 1], 100);
        EXPECT_THAT(port.Problems(), IsEmpty());
        EXPECT_FALSE(link.IsOpen());
    }
}

// A change reads back the addresses it stored by the same rule: reads of them, each the other
// way round, until two in a row agree; a read that equals the change but not the read before it
// is no evidence. What is handed back is the agreed read, for the caller to compare.
TEST_F(TrackerSessionTest, AChangeReadsItsStoresBackUntilTwoReadsInARowAgree) {
    const std::vector<std::uint8_t> addresses{3, 6};
    const TConfigImage wanted = WithByte(WithByte(Memory, 3, 0x11), 6, 0x22);
    // Only address 3 keeps its old byte; 6 has taken the change. That is why the failing cases
    // below name address 3 alone.
    const TConfigImage kept = WithByte(wanted, 3, Memory.At(3)); // the store at 3 ignored
    const TConfigImage glitch = WithByte(wanted, 6, 0x99);
    const struct {
        const char* Name;
        std::vector<TConfigImage> Passes; // what each read of 3 and 6 finds
        std::optional<TConfigImage> Held; // none: the reads never agree
    } cases[] = {
        {"held", {wanted, wanted}, wanted},
        {"a glitch, then two that agree", {glitch, wanted, wanted}, wanted},
        {"an ignored store read steadily", {kept, kept}, kept},
        {"unsteady over an ignored store", {kept, wanted, kept, wanted}, std::nullopt},
        {"the change first, then unsteady", {wanted, kept, wanted, kept}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TLinkFixture line;
        auto& [clock, port, link] = line;
        ExpectHello(port, HelloAnswer(8));
        // Before anything is stored, the change does a confirmed read of the whole range, here two
        // equal passes in opposite directions.
        ExpectPass(port, Memory, 8, 0);
        ExpectPass(port, Memory, 8, 1);
        // The stores go out in the same exchange, without another hello, and only for the
        // addresses the change names.
        for (const std::uint8_t a : addresses)
            port.Expect({'W', a, wanted.At(a)}).Answer({wanted.At(a)}, TrackerDelay);
        for (std::size_t pass = 0; pass < c.Passes.size(); ++pass) {
            // The direction starts afresh with the read-back: its first read asks for 3 and then
            // 6, the second for 6 and then 3, and so on in turn.
            std::vector<std::uint8_t> order = addresses;
            if (PassOrder(int(pass)) == EReadOrder::Descending)
                std::reverse(order.begin(), order.end());
            for (const std::uint8_t a : order)
                port.Expect({'R', a}).Answer({c.Passes[pass].At(a)}, TrackerDelay);
        }
        if (c.Held)
            ExpectEnd(port);
        TConfigImage before, held;
        // Called with the image just read; it returns the wanted image and the addresses to store.
        // The test ignores the image it is given because its change is fixed beforehand.
        const auto change = [&](const TConfigImage&) { return TTrackerChange{wanted, addresses}; };
        try {
            ASSERT_EQ(ChangeTracker(link, "COM1", before, held, change, {}), ESessionResult::Done);
            ASSERT_TRUE(c.Held) << "reads that never agreed verified the stores";
            // Only 3 and 6 are read back, yet the image handed out must be right over the whole
            // range, so the other addresses have to carry the values of the read before the
            // stores.
            for (std::size_t a = 0; a <= 8; ++a)
                EXPECT_EQ(held.At(a), c.Held->At(a)) << "address " << a;
        } catch (const EUnconfirmedReadError& error) {
            ASSERT_FALSE(c.Held) << error.what();
            EXPECT_THAT(error.Addresses(), ElementsAre(3));
        }
        EXPECT_THAT(port.Problems(), IsEmpty());
        EXPECT_FALSE(link.IsOpen());
    }
}

// The window's Read: the hello and the first read at the fixed pauses, which alone move the
// progress; then reply-paced confirming reads, paced again once one of them loses a reply.
TEST_F(TrackerSessionTest, AFirstPassPacedReadConfirmsAtTheReplyPace) {
    const struct {
        const char* Name;
        int LostAt; // the address whose reply the second read loses, or -1
        // Full reads at the fixed pauses: the first one, and after a lost reply also the repeated
        // confirming read.
        int PacedReads;
        int Confirmings;
    } cases[] = {{"steady", -1, 1, 1}, {"a reply lost at the reply pace", 4, 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TLinkFixture line;
        auto& [clock, port, link] = line;
        ExpectHello(port, HelloAnswer(8));
        ExpectReads(port, Memory, 8);
        // The confirming read goes round the other way, also when it is asked again.
        if (c.LostAt >= 0) {
            // The confirming read runs downwards, so 8 to 5 are answered before the request for 4
            // gets no reply. The read is then asked again from 8, not resumed at 4.
            for (int a = 8; a > c.LostAt; --a)
                port.Expect({'R', std::uint8_t(a)})
                    .Answer({Memory.At(std::size_t(a))}, TrackerDelay);
            port.Expect({'R', std::uint8_t(c.LostAt)});
        }
        ExpectReads(port, Memory, 8, EReadOrder::Descending);
        ExpectEnd(port);
        std::vector<int> progress;
        int confirmings = 0;
        TSessionHooks hooks{[&](int value) { progress.push_back(value); }, {}, {}};
        hooks.Confirming = [&] { ++confirmings; };
        TConfigImage image;

        ASSERT_EQ(ReadTrackerConfirmed(link, "COM1", image, hooks,
                                       {.Pace = EPace::Fast, .FixedFirstRead = true}),
                  ESessionResult::Done);

        EXPECT_THAT(port.Problems(), IsEmpty());
        for (std::size_t a = 0; a <= 8; ++a)
            ASSERT_EQ(image.At(a), Memory.At(a)) << "address " << a;
        // Nine values from the first read alone. The confirming reads must add none, even when one
        // is repeated.
        EXPECT_THAT(progress, ElementsAre(0, 12, 25, 38, 50, 62, 75, 88, 100));
        EXPECT_EQ(confirmings, c.Confirmings);
        // The hello's 300 ms, then 50 ms after each request of a paced read, none else.
        std::vector<std::chrono::milliseconds> expected{300ms};
        // The steady case gives 300 ms and nine times 50 ms, ten entries; the lost reply adds nine
        // more for the repeated read. The comparison is exact, so a pause recorded during the
        // reply-paced read would fail it.
        expected.insert(expected.end(), std::size_t(9 * c.PacedReads), 50ms);
        EXPECT_EQ(clock.Pauses(), expected);
        EXPECT_FALSE(link.IsOpen());
    }
}

TEST_F(TrackerSessionTest, StoresOfChosenAddressesBeyondTheRangeAreRefusedBeforeAnyStore) {
    ExpectHello(Port, HelloAnswer(31));
    ExpectEnd(Port);
    try {
        // Address 7 lies within the range and must not be stored either: the whole list is checked
        // before the first store, so a refused request leaves the tracker unchanged.
        StoreTracker(Link, "COM1", Memory, {7, 40}, Hooks);
        FAIL() << "a store beyond the range was sent";
    } catch (const ERequestRefused& error) {
        EXPECT_STREQ(error.what(), "address 40 lies beyond the tracker's memory (addresses 0 to "
                                   "31); nothing was stored");
    }
    EXPECT_EQ(Port.WrittenBytes(), Bytes("!$"));
    EXPECT_THAT(Port.Problems(), IsEmpty());
}

// --- Verified writes ---------------------------------------------------------------------------

// The bytes of a verified write of 0..last: the hello, the stores, then the read requests of
// `passes` reads in alternating order, nothing between them, then `end`.
TBytes VerifiedWriteStream(const TConfigImage& image, int last, int passes, bool end = true) {
    // For last address 8 and two passes this gives 1 + 27 + 36 + 1 = 65 bytes. Zero passes without
    // the end byte give the state just after the last store, which the Verifying hook compares
    // with.
    TBytes bytes{'!'};
    for (int a = 0; a <= last; ++a)
        bytes.insert(bytes.end(), {'W', std::uint8_t(a), image.At(std::size_t(a))});
    for (int pass = 0; pass < passes; ++pass)
        for (int i = 0; i <= last; ++i)
            bytes.insert(
                bytes.end(),
                {'R', std::uint8_t(PassOrder(pass) == EReadOrder::Ascending ? i : last - i)});
    if (end)
        bytes.push_back('$');
    return bytes;
}

TEST_F(TrackerSessionTest, AVerifiedWriteReadsTheRangeBackBeforeItsEndByte) {
    // What a tracker holds that ignored the stores at 2 and 7. The write still ends as Done, and
    // the caller sees the difference in the image read back.
    const TConfigImage old = WithByte(WithByte(Memory, 2, 0x11), 7, 0x22);
    const TConfigImage glitch = WithByte(Memory, 5, 0x00);
    const struct {
        const char* Name;
        std::vector<TConfigImage> Passes;      // what the tracker's reads give in turn
        // With 400 ms, answers are still due after the last store and its 50 ms pause. They must
        // not be taken for replies to the read requests, which would shift or spoil the image.
        std::chrono::milliseconds StoreAnswer; // when the answer to each store comes
        TConfigImage ReadBack;                 // what the caller is handed
    } cases[] = {
        {"held", {Memory, Memory}, TrackerDelay, Memory},
        {"a pass that differs is read once more", {glitch, Memory, Memory}, TrackerDelay, Memory},
        {"stores ignored", {old, old}, TrackerDelay, old},
        {"late answers to the stores", {Memory, Memory}, 400ms, Memory},
    };
    for (const auto& c : cases) {
        for (const bool fastReadBack : {true, false}) {
            SCOPED_TRACE(std::string(c.Name) + (fastReadBack ? " reply-paced" : " paced"));
            TLinkFixture line;
            auto& [clock, port, link] = line;
            ExpectHello(port, HelloAnswer(8));
            for (int a = 0; a <= 8; ++a)
                port.Expect({'W', std::uint8_t(a), Memory.At(std::size_t(a))})
                    .Answer({Memory.At(std::size_t(a))}, c.StoreAnswer);
            for (std::size_t pass = 0; pass < c.Passes.size(); ++pass)
                ExpectPass(port, c.Passes[pass], 8, int(pass));
            ExpectEnd(port);
            std::vector<int> progress;
            int verifyings = 0;
            TSessionHooks hooks{[&](int value) { progress.push_back(value); }, {}, {}};
            // Must run between the last store and the first read request. The bytes sent by then
            // are '!' and nine stores, 28 in all, without a read request or end byte.
            hooks.Verifying = [&] {
                ++verifyings;
                EXPECT_EQ(port.WrittenBytes(), VerifiedWriteStream(Memory, 8, 0, false));
            };
            // The byte at 100 lies beyond the tracker's range and must be gone afterwards, which
            // shows that the image is cleared and not just written over from 0 to 8.
            TConfigImage readBack = WithByte({}, 100, 0x77);

            ASSERT_EQ(
                WriteTrackerVerified(link, "COM1", Memory, readBack, hooks, false, fastReadBack),
                ESessionResult::Done);

            EXPECT_THAT(port.Problems(), IsEmpty());
            EXPECT_EQ(port.WrittenBytes(), VerifiedWriteStream(Memory, 8, int(c.Passes.size())));
            for (std::size_t a = 0; a < TConfigImage::Size; ++a)
                ASSERT_EQ(readBack.At(a), a <= 8 ? c.ReadBack.At(a) : 0) << "address " << a;
            EXPECT_EQ(verifyings, 1);
            // The bar follows the stores alone.
            EXPECT_THAT(progress, ElementsAre(0, 12, 25, 38, 50, 62, 75, 88, 100));
            // Paced reads pause 50 ms after each request; reply-paced ones never pause.
            const auto pauses = clock.Pauses();
            // The stores account for nine pauses at either pace of the read-back. A paced
            // read-back of two passes adds 18, giving 27, and one of three passes adds 27, giving
            // 36.
            EXPECT_EQ(std::count(pauses.begin(), pauses.end(), 50ms),
                      9 + (fastReadBack ? 0 : 9 * std::ptrdiff_t(c.Passes.size())));
            EXPECT_FALSE(link.IsOpen());
        }
    }
}

TEST_F(TrackerSessionTest, AVerifiedWriteWhoseReadsNeverAgreeFailsWithoutEndByte) {
    ExpectHello(Port, HelloAnswer(8));
    ExpectStores(Port, Memory, 8);
    // Address 4 reads as 0, 1, 2, 3 in turn, so no two neighbouring passes agree and the allowed
    // number of passes is used up.
    for (int pass = 0; pass < ConfirmedReadPasses; ++pass)
        ExpectPass(Port, WithByte(Memory, 4, std::uint8_t(pass)), 8, pass);
    TConfigImage readBack;
    try {
        WriteTrackerVerified(Link, "COM1", Memory, readBack, {});
        FAIL() << "reads that never agreed verified the write";
    } catch (const EUnconfirmedReadError& error) {
        EXPECT_THAT(error.Addresses(), ElementsAre(4));
    }
    EXPECT_THAT(Port.Problems(), IsEmpty());
    EXPECT_EQ(Port.WrittenBytes(), VerifiedWriteStream(Memory, 8, ConfirmedReadPasses, false));
    EXPECT_FALSE(Link.IsOpen());
}

TEST_F(TrackerSessionTest, AStopDuringTheReadBackSaysThatEveryStoreWasSent) {
    // Asked before each of the nine stores, then before each read request: the third read.
    int asked = 0;
    // True at the twelfth call only: calls 1 to 9 come before the stores, 10 and 11 before the
    // reads of 0 and 1, and 12 before the read of 2. An extra or missing check in the link would
    // move the stop.
    Link.SetStopCheck([&] { return ++asked == 9 + 3; });
    ExpectHello(Port, HelloAnswer(8));
    ExpectStores(Port, Memory, 8);
    for (int a = 0; a < 2; ++a)
        Port.Expect({'R', std::uint8_t(a)}).Answer({Memory.At(std::size_t(a))}, TrackerDelay);
    // A stop ends the exchange in order, with the end byte, whereas reads that never agree end it
    // without one.
    ExpectEnd(Port);
    TConfigImage readBack;
    try {
        WriteTrackerVerified(Link, "COM1", Memory, readBack, {});
        FAIL() << "the stop was not passed on";
    } catch (const ETransferStopped& stopped) {
        // Although the stop falls among the reads, it is reported as that of a write, with its
        // reach counted in stores: all of 0 to 8, so the caller knows the tracker was changed
        // completely.
        EXPECT_TRUE(stopped.IsWrite());
        EXPECT_TRUE(stopped.Reach().Complete());
        EXPECT_EQ(stopped.Reach().LastAddress, 8);
    }
    EXPECT_THAT(Port.Problems(), IsEmpty());
    EXPECT_FALSE(Link.IsOpen());
}

// --- One tracker for one command ---------------------------------------------------------------

TEST_F(TrackerSessionTest, EveryExchangeOfACommandMustShowTheFirstExchangesIdentity) {
    const struct {
        const char* Name;
        // Compared with the first exchange's bytes 1, 2 and 8, which HelloAnswer(8) gives. Each
        // changed case differs in just one of the three, so each byte is shown to count.
        TBytes Second; // the hello answer of the command's second exchange
        bool Changed;
    } cases[] = {
        {"Same", HelloAnswer(8), false},
        {"OtherRange", HelloAnswer(5), true},
        {"OtherFirstByte", {'A', 'T', 7, 2, 8}, true},
        {"OtherSecondByte", {'A', 'T', 1, 9, 8}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TLinkFixture line;
        auto& [clock, port, link] = line;
        ExpectWholeRead(port, Memory, 8);
        ExpectHello(port, c.Second);
        // Only the unchanged tracker may receive stores, so for the others nothing is scripted
        // after the second hello.
        if (!c.Changed)
            ExpectStores(port, Memory, 8);
        TConfigImage image;
        ASSERT_EQ(ReadTracker(link, "COM1", image, {}), ESessionResult::Done);
        if (c.Changed) {
            try {
                WriteTracker(link, "COM1", Memory, {});
                FAIL() << "a write went on to another tracker";
            } catch (const EVaCommError& error) {
                EXPECT_STREQ(error.what(), IdentityChangedMessage);
                // The detail must contain the identity the command began with, so that the reader
                // can tell which tracker was expected.
                EXPECT_NE(error.Detail().find("1 2 8"), std::string::npos) << error.Detail();
            }
            // The rejected identity must not replace the learnt range, not even in the case where
            // the second tracker reports 5.
            EXPECT_EQ(link.LastAddress(), 8);
            EXPECT_FALSE(link.IsOpen());
            // Nothing but the hello went out: no store, no end byte.
            EXPECT_EQ(port.WrittenBytes().back(), '!');
        } else {
            ExpectEnd(port);
            EXPECT_EQ(WriteTracker(link, "COM1", Memory, {}), ESessionResult::Done);
        }
        EXPECT_THAT(port.Problems(), IsEmpty());

        // A new command may meet another tracker.
        link.BeginCommand();
        ExpectWholeRead(port, Memory, 5);
        EXPECT_EQ(ReadTracker(link, "COM1", image, {}), ESessionResult::Done);
        EXPECT_THAT(port.Problems(), IsEmpty());
    }
}

TEST_F(TrackerSessionTest, AReadBackOfAnotherRangeThanTheStoredOneFails) {
    // Both exchanges show the same identity, so the check for a changed tracker passes and the
    // comparison with StoredLast is what fails.
    ExpectWholeWrite(Port, Memory, 8);
    ExpectHello(Port, HelloAnswer(8));
    ExpectPass(Port, Memory, 8, 0);
    ExpectEnd(Port);
    ASSERT_EQ(WriteTracker(Link, "COM1", Memory, {}), ESessionResult::Done);
    TConfigImage image;
    // The same tracker, but the command stored 0 to 9 (as a caller that learnt it elsewhere).
    try {
        ReadTrackerConfirmed(Link, "COM1", image, {}, {.Pace = EPace::Fixed, .StoredLast = 9});
        FAIL() << "a read-back of 0 to 8 verified a store of 0 to 9";
    } catch (const EVaCommError& error) {
        EXPECT_STREQ(error.what(), "the tracker reports addresses 0 to 8 for the read-back, not "
                                   "0 to 9 as stored");
    }
    EXPECT_FALSE(Link.IsOpen());
}

// --- Late answers before a hello ---------------------------------------------------------------

// A whole read of addresses 0 to 8, paced and reply-paced, on a line where `lateAnswer` puts
// the late answer of an earlier command: the read gives the memory, with nothing amiss.
void ExpectTheMemoryReadPast(const TConfigImage& memory,
                             const std::function<void(TFakeSerialPort&)>& lateAnswer) {
    // Both paces must cope with the late bytes, and each gets a new line, so the late answer is
    // put there again for the second round.
    for (const bool fast : {false, true}) {
        SCOPED_TRACE(fast ? "reply-paced" : "paced");
        TLinkFixture line;
        auto& [clock, port, link] = line;
        // Must come before the read's own script, as a hello scripted here has to be matched ahead
        // of the one in ExpectWholeRead.
        lateAnswer(port);
        ExpectWholeRead(port, memory, 8);
        TConfigImage image;
        ASSERT_EQ(ReadTracker(link, "COM1", image, {}, fast), ESessionResult::Done);
        for (std::size_t a = 0; a <= 8; ++a)
            ASSERT_EQ(image.At(a), memory.At(a)) << "address " << a;
        EXPECT_THAT(port.Problems(), IsEmpty());
    }
}

TEST_F(TrackerSessionTest, BytesOnTheLineBeforeTheHelloAreDropped) {
    // The late reply of an earlier command, coming in just after the open.
    ExpectTheMemoryReadPast(Memory, [](TFakeSerialPort& port) {
        // These bytes arrive without a request. Only one hello is scripted after them, so they
        // have to be gone before it is sent; otherwise they would stand in front of the identity
        // and spoil the reply.
        port.Inject(0x5A, 1ms);
        port.Inject(0x5B, 15ms);
    });
}

TEST_F(TrackerSessionTest, ALateByteAheadOfTheHelloReplyIsWaitedOutAndTheHelloSaidAgain) {
    // The late reply of an earlier command comes just ahead of the tracker's answer.
    ExpectTheMemoryReadPast(Memory, [](TFakeSerialPort& port) {
        // The reply contains a complete identity, but behind a stray byte. It is not searched for
        // the 'A'; the whole reply is dropped, and the second hello, scripted by ExpectWholeRead,
        // gets the clean answer.
        port.Expect(Bytes("!")).Answer({0x5A, 'A', 'T', 1, 2, 8}, TrackerDelay);
    });
}

TEST_F(TrackerSessionTest, AStopAskedForDuringASilentHelloEndsTheCommandAsAStop) {
    for (const bool fast : {false, true}) {
        SCOPED_TRACE(fast ? "reply-paced" : "paced");
        TLinkFixture line;
        auto& [clock, port, link] = line;
        port.Expect(Bytes("!")); // never answered
        ExpectEnd(port);
        bool asked = false;
        link.SetStopCheck([&] { return asked; });
        // A silent hello would normally end in this hook. With a stop asked for, the silence must
        // not be reported as a missing tracker.
        const TSessionHooks hooks{{}, [&] { FAIL() << "taken for no tracker"; }, {}};
        TConfigImage image;
        asked = true; // as by a signal: nothing watches it before the hello's wait

        // The stop arrives as an exception, not as the NoTracker result, so the caller can tell a
        // cancelled command from an unanswered one.
        EXPECT_THROW(ReadTracker(link, "COM1", image, hooks, fast), ETransferStopped);
        EXPECT_FALSE(link.IsOpen());
    }
}

TEST_F(TrackerSessionTest, AnEmptyPortNameIsRefusedBeforeAnythingIsOpened) {
    TConfigImage image;
    try {
        ReadTracker(Link, "", image, Hooks);
        FAIL() << "an empty port name was opened";
    } catch (const EVaCommError& error) {
        EXPECT_STREQ(error.what(), EmptyPortNameMessage);
        EXPECT_FALSE(error.Detail().empty());
    }
    // The name is checked before the port is touched, so not even a failed attempt to open it is
    // counted.
    EXPECT_EQ(Port.Opens(), 0);
}

TEST(AddressListTest, JoinsRunsOfAddresses) {
    // Two neighbours are listed singly and a run becomes "first to last" from three addresses on:
    // 126 and 127 stay apart while 0, 1, 2 join. The third case also shows that the input may be
    // unsorted, as the leading 9 comes out last.
    const struct {
        std::vector<std::size_t> Addresses;
        const char* Text;
    } cases[] = {{{5}, "5"},
                 {{3, 4}, "3, 4"},
                 {{9, 3, 4, 5, 6}, "3 to 6, 9"},
                 {{0, 1, 2, 64, 126, 127}, "0 to 2, 64, 126, 127"}};
    for (const auto& c : cases)
        EXPECT_EQ(AddressList(c.Addresses), c.Text);
}

} // namespace
} // namespace vormel::test
