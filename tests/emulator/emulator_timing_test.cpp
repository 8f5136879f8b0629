// The line's pace and the receive log: answers never come before a 4800 bit/s line could
// carry them, and every received byte is logged with a monotonic stamp.

#include "tests/emulator/emulator_fixture.h"
#include "tests/support/emulator_log.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <thread>

namespace vormel::test {
namespace {

// 10 bits at 4800 bit/s.
constexpr std::chrono::nanoseconds ByteTime{2'083'333};

struct TPaceCase {
    std::string Name;
    TBytes Request;
    std::size_t ReplyLength;
    int LineBytes; // byte times from sending the request to the last reply byte, at least
};

std::ostream& operator<<(std::ostream& out, const TPaceCase& c) {
    return out << c.Name;
}

class EmulatorPacing : public ::testing::TestWithParam<TPaceCase> {};

// The request crosses the line byte after byte, then the reply does; both directions at
// once, as on a real line, where an answer leaves while the next request still arrives.
TEST_P(EmulatorPacing, AReplyNeverComesSoonerThanTheLineAllows) {
    TEmulatorProcess emulator;
    TTrackerLine line(emulator.DevicePath());
    const auto& c = GetParam();

    for (int round = 0; round < 3; ++round) {
        const auto sent = line.Send(c.Request);
        ASSERT_EQ(line.Receive(c.ReplyLength).size(), c.ReplyLength);
        EXPECT_GE(line.LastArrival() - sent, c.LineBytes * ByteTime) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, EmulatorPacing,
                         ::testing::Values(TPaceCase{"Hello", {'!'}, 5, 1 + 5},
                                           TPaceCase{"Read", {'R', 9}, 1, 2 + 1},
                                           TPaceCase{"Store", {'W', 9, 1}, 1, 3 + 1},
                                           TPaceCase{"TwoReads", {'R', 1, 'R', 2}, 2, 4 + 1}),
                         [](const auto& info) { return info.param.Name; });

TEST(EmulatorPacingQueue, RequestsSentAtOnceQueueOnTheLineAndAllGetTheirAnswer) {
    TPatternMemory memory;
    TEmulatorProcess emulator({"--memory", memory.File.string()});
    TTrackerLine line(emulator.DevicePath());

    TBytes requests;
    for (unsigned a = 0; a < MemorySize; ++a)
        requests.insert(requests.end(), {'R', std::uint8_t(a)});
    const auto sent = line.Send(requests);
    EXPECT_EQ(line.Receive(MemorySize), PatternMemory());
    EXPECT_GE(line.LastArrival() - sent, (requests.size() + 1) * ByteTime);
}

TEST(EmulatorLog, RecordsEveryReceivedByteInOrderWithItsMonotonicStamp) {
    TTempDir dir;
    const auto logFile = dir / "received.log";
    TEmulatorProcess emulator({"--no-pacing", "--log", logFile.string()});
    TTrackerLine line(emulator.DevicePath());

    const TBytes first{'!'}, second{'R', 7}, third{'W', 7, 0xEE, 'x', '$'};
    const auto start = line.Send(first);
    ASSERT_EQ(line.Receive(5).size(), 5u);
    std::this_thread::sleep_for(5ms);
    const auto secondSent = line.Send(second);
    ASSERT_EQ(line.Receive(1).size(), 1u);
    const auto thirdSent = line.Send(third);
    ASSERT_EQ(line.Receive(1).size(), 1u);
    const auto end = std::chrono::steady_clock::now();

    // Read while the emulator runs.
    const std::vector<TLogRecord> records = ReadEmulatorLog(logFile);
    ASSERT_EQ(LoggedBytes(records), (TBytes{'!', 'R', 7, 'W', 7, 0xEE, 'x', '$'}));
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_GE(records[i].Time, start) << "record " << i;
        EXPECT_LE(records[i].Time, end) << "record " << i;
        if (i > 0) {
            EXPECT_GE(records[i].Time, records[i - 1].Time) << "record " << i;
        }
    }
    // Bytes sent after an answer came are stamped after they were sent.
    EXPECT_GE(records[1].Time, secondSent);
    EXPECT_GE(records[3].Time, thirdSent);
    EXPECT_GE(records[1].Time - records[0].Time, 5ms);

    std::ifstream file(logFile);
    const std::regex lineForm("[0-9]+\\.[0-9]{9} [0-9A-F]{2}");
    std::string text;
    std::size_t lines = 0;
    while (std::getline(file, text)) {
        EXPECT_TRUE(std::regex_match(text, lineForm)) << "'" << text << "'";
        ++lines;
    }
    EXPECT_EQ(lines, records.size());
}

TEST(EmulatorLog, StampsABytePacedOnTheLineWhenItWasTaken) {
    TTempDir dir;
    const auto logFile = dir / "received.log";
    TEmulatorProcess emulator({"--log", logFile.string(), "--fault", "late-reply=1:1000"});
    TTrackerLine line(emulator.DevicePath());

    // The late answer holds up the line, but not the taking of what follows it: that is
    // stamped before the late answer leaves. The delay leaves a loaded machine ample time
    // to take the second request.
    line.Send({'R', 1});
    std::this_thread::sleep_for(50ms);
    const auto secondSent = line.Send({'R', 2});
    ASSERT_EQ(line.Receive(1).size(), 1u);
    const auto lateAnswer = line.LastArrival();
    ASSERT_EQ(line.Receive(1).size(), 1u);

    const std::vector<TLogRecord> records = ReadEmulatorLog(logFile);
    ASSERT_EQ(LoggedBytes(records), (TBytes{'R', 1, 'R', 2}));
    EXPECT_GE(records[2].Time, secondSent);
    EXPECT_LT(records[3].Time, lateAnswer);
}

TEST(EmulatorLogReader, RefusesALineOfAnotherForm) {
    TTempDir dir;
    const auto logFile = dir / "received.log";
    for (const std::string bad : {"12.5 52\n", "12.123456789 5\n", "12.123456789 5G\n",
                                  "x.123456789 52\n", "12.123456789  52\n"}) {
        std::ofstream(logFile) << "1.000000000 21\n" << bad;
        EXPECT_THROW(ReadEmulatorLog(logFile), std::runtime_error) << bad;
    }
    std::ofstream(logFile) << "1.000000001 21\n2.5000000";
    const auto records = ReadEmulatorLog(logFile);
    ASSERT_EQ(records.size(), 1u) << "a line still being written is left out";
    EXPECT_EQ(records[0].Time.time_since_epoch(), std::chrono::nanoseconds(1'000'000'001));
}

} // namespace
} // namespace vormel::test
