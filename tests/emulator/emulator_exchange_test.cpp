// The tracker's answers over the pseudo-terminal: hello and identity, reads, stores,
// the end byte, and a state machine that always finds its way back to a hello.

#include "tests/emulator/emulator_fixture.h"
#include "tests/support/emulator_log.h"

#include <gtest/gtest.h>

#include <thread>

namespace vormel::test {
namespace {

// Gives each test its own memory file, emulator and open line. Members are built in the order they
// are declared and destroyed in reverse: the emulator needs the file's path, and the line needs
// the device path the emulator provides, so the order must stay.
class EmulatorExchange : public ::testing::Test {
  protected:
    // A read request is 'R' and the address; the answer is the one byte held there.
    TBytes Read(std::uint8_t address) { return Line.Exchange({'R', address}, 1); }
    // A store request is 'W', the address and the value. The answer is one byte: the value once it
    // is stored, or 0 for an address past the memory.
    TBytes Store(std::uint8_t address, std::uint8_t value) {
        return Line.Exchange({'W', address, value}, 1);
    }

    TPatternMemory Memory;
    std::filesystem::path Log = Memory.Dir / "received.log";
    TEmulatorProcess Emulator{{"--no-pacing", "--memory", Memory.File.string(), "--log", Log}};
    TTrackerLine Line{Emulator.DevicePath()};
};

// The answer to '!' without options: the letters AT, then three identity bytes, the last of which
// is the highest address.
const TBytes Hello127{'A', 'T', 1, 2, 127};

struct THelloCase {
    std::vector<std::string> Arguments;
    std::uint8_t LastAddress;
};

// Does not use the fixture above, because each case starts an emulator with a command line of its
// own.
class EmulatorHello : public ::testing::TestWithParam<THelloCase> {};

TEST_P(EmulatorHello, AnswersATAndTheIdentityBytes) {
    std::vector<std::string> arguments{"--no-pacing"};
    arguments.insert(arguments.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
    TEmulatorProcess emulator(arguments);
    TTrackerLine line(emulator.DevicePath());

    EXPECT_EQ(line.Exchange({'!'}, 5), (TBytes{'A', 'T', 1, 2, GetParam().LastAddress}));
    // Exchange stops at five bytes, so this wait is what shows that no sixth one follows.
    EXPECT_EQ(line.ReceiveFor(100ms), TBytes{});
}

// Covers the default, both ways of writing the option's value, and the two ends of a byte.
INSTANTIATE_TEST_SUITE_P(LastAddress, EmulatorHello,
                         ::testing::Values(THelloCase{{}, 127},
                                           THelloCase{{"--last-address", "8"}, 8},
                                           THelloCase{{"--last-address=0"}, 0},
                                           THelloCase{{"--last-address", "200"}, 200},
                                           THelloCase{{"--last-address", "255"}, 255}));

TEST_F(EmulatorExchange, ReadsEveryAddressOfTheMemoryFile) {
    ASSERT_EQ(Line.Exchange({'!'}, 5), Hello127);
    // The counter is wider than the address byte and is narrowed only for the request.
    for (unsigned a = 0; a < MemorySize; ++a)
        ASSERT_EQ(Read(std::uint8_t(a)), TBytes{PatternByte(a)}) << "address " << a;
    // Past the memory there is nothing but 0.
    for (const std::uint8_t a : {128, 200, 255})
        EXPECT_EQ(Read(a), TBytes{0}) << "address " << int(a);
}

TEST_F(EmulatorExchange, StoresWriteThroughToTheFileAtOnce) {
    // Follows the stores one by one. The whole file is compared each time, so a store that also
    // touched a neighbouring byte would show.
    TBytes expected = PatternMemory();
    for (const auto& [address, value] :
         {std::pair<std::uint8_t, std::uint8_t>{0, 0x00}, {5, 0xFF}, {64, 0x21}, {127, 0x57}}) {
        EXPECT_EQ(Store(address, value), TBytes{value});
        expected[address] = value;
        // The file is read while the emulator keeps running.
        ASSERT_EQ(FileBytes(Memory.File), expected) << "after storing at " << int(address);
        EXPECT_EQ(Read(address), TBytes{value});
    }
}

// The answer is 0 instead of the value sent, which lets the sender see that nothing was stored.
// The unchanged file shows that address 128 does not wrap round to 0.
TEST_F(EmulatorExchange, AStorePastTheMemoryChangesNothing) {
    EXPECT_EQ(Store(128, 0x33), TBytes{0});
    EXPECT_EQ(Store(255, 0x33), TBytes{0});
    EXPECT_EQ(FileBytes(Memory.File), PatternMemory());
}

TEST_F(EmulatorExchange, StoresSurviveARestart) {
    EXPECT_EQ(Store(17, 0xA5), TBytes{0xA5});
    // The first emulator has to be gone before the second opens the same file, so what is read
    // next can only come from the file.
    EXPECT_EQ(Emulator.Stop(), 0);

    TEmulatorProcess again({"--no-pacing", "--memory", Memory.File.string()});
    TTrackerLine line(again.DevicePath());
    EXPECT_EQ(line.Exchange({'R', 17}, 1), TBytes{0xA5});
    // The neighbouring address still holds its pattern, so the restart kept the file and did not
    // fill it anew.
    EXPECT_EQ(line.Exchange({'R', 18}, 1), TBytes{PatternByte(18)});
}

TEST_F(EmulatorExchange, AHelloAlwaysStartsAfresh) {
    EXPECT_EQ(Line.Exchange({'!'}, 5), Hello127);
    // The end byte has no answer of its own: two bytes go out and only the five of the hello come
    // back.
    EXPECT_EQ(Line.Exchange({'$', '!'}, 5), Hello127) << "after the end byte";
    EXPECT_EQ(Line.Exchange({'!'}, 5), Hello127) << "without the end byte";
    EXPECT_EQ(Line.Exchange({'R', 3, '!'}, 6), (TBytes{PatternByte(3), 'A', 'T', 1, 2, 127}))
        << "straight after a read";
    EXPECT_EQ(Line.ReceiveFor(100ms), TBytes{});
}

TEST_F(EmulatorExchange, OtherBytesAreIgnored) {
    // The closing '!' is the proof: had any byte before it opened a request, the '!' would have
    // been taken as its address or value and no hello would come. Lower-case 'r' and 'w' are no
    // requests.
    EXPECT_EQ(Line.Exchange({'x', 0x00, 0xFF, 'A', 'T', 'r', 'w', '!'}, 5), Hello127);
    EXPECT_EQ(Line.ReceiveFor(100ms), TBytes{});
    EXPECT_EQ(FileBytes(Memory.File), PatternMemory());
}

TEST_F(EmulatorExchange, AnExclamationMarkInsideARequestIsItsAddressOrValue) {
    // '!' is 0x21, so this reads address 33, and the next line stores 33 at address 33.
    EXPECT_EQ(Line.Exchange({'R', '!'}, 1), TBytes{PatternByte('!')});
    EXPECT_EQ(Line.Exchange({'W', '!', '!'}, 1), TBytes{'!'});
    EXPECT_EQ(FileBytes(Memory.File).at('!'), '!');
    EXPECT_EQ(Line.ReceiveFor(100ms), TBytes{});
}

TEST_F(EmulatorExchange, ARequestLeftHalfWayTakesTheNextBytesHoweverLateTheyCome) {
    // The tool gave up after the store request's first byte, and the next one hellos twice.
    Line.Send({'W'});
    // Long enough to show that a pause of over a second does not drop the half-sent request.
    std::this_thread::sleep_for(1200ms);
    EXPECT_EQ(Line.Exchange({'!'}, 1, 200ms), TBytes{}) << "the hello was the address";
    EXPECT_EQ(Line.Exchange({'!'}, 1), TBytes{'!'}) << "and the next one the value";
    TBytes expected = PatternMemory();
    // 'W', '!' and '!' together made one complete store: value 33 at address 33.
    expected['!'] = '!';
    EXPECT_EQ(FileBytes(Memory.File), expected);
    // The request is complete, so this '!' is a hello again.
    EXPECT_EQ(Line.Exchange({'!'}, 5), Hello127);

    // Cut off after the address: the hello is the value stored there.
    Line.Send({'W', 9});
    std::this_thread::sleep_for(1200ms);
    EXPECT_EQ(Line.Exchange({'!'}, 1), TBytes{'!'});
    expected[9] = '!';
    EXPECT_EQ(FileBytes(Memory.File), expected);
}

} // namespace
} // namespace vormel::test
