// The fault modes: each makes the tracker misbehave in exactly one way and otherwise
// leaves it a working tracker.

#include "tests/emulator/emulator_fixture.h"

#include <gtest/gtest.h>

#include <thread>

namespace vormel::test {
namespace {

// One exchange with the emulator. An empty Reply means that silence is expected.
struct TStep {
    TBytes Request;
    TBytes Reply; // exactly these bytes and nothing more
};

struct TFaultCase {
    // Becomes the last part of the test's name, so it has to be unique in the suite and made of
    // letters and digits.
    std::string Name;
    std::vector<std::string> Arguments;
    // Run in order against one process, so a store in one step shows in the reads after it.
    std::vector<TStep> Steps;
};

// GoogleTest finds this by the type's namespace and prints a failing case by its name instead of
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const TFaultCase& c) {
    return out << c.Name;
}

// What a read of address 5 or 6 gives as long as no store has changed it.
const std::uint8_t P5 = PatternByte(5);
const std::uint8_t P6 = PatternByte(6);

class EmulatorFault : public ::testing::TestWithParam<TFaultCase> {};

TEST_P(EmulatorFault, AnswersAsScripted) {
    // Each case has its own memory file, so its stores reach no other case. Declared before the
    // emulator and the line, it is destroyed after both, and the file outlasts the process that
    // uses it.
    TPatternMemory memory;
    std::vector<std::string> arguments{"--no-pacing", "--memory", memory.File.string()};
    arguments.insert(arguments.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
    TEmulatorProcess emulator(arguments);
    TTrackerLine line(emulator.DevicePath());

    for (std::size_t i = 0; i < GetParam().Steps.size(); ++i) {
        const TStep& step = GetParam().Steps[i];
        // Asks for just as many bytes as the step expects, so a longer reply would go unnoticed
        // here. The wait that follows catches the surplus, and for an empty Reply it is the real
        // check of the silence.
        EXPECT_EQ(line.Exchange(step.Request, step.Reply.size()), step.Reply) << "step " << i;
        EXPECT_EQ(line.ReceiveFor(150ms), TBytes{}) << "more than expected after step " << i;
    }
}

// A tracker without a fault answers '!' with A, T, 1, 2 and its last address, 127; 'R' and an
// address with the byte there; 'W', an address and a value with the value. The cases differ from
// that in one place and often add a request that the fault must leave alone. An ignored store
// still answers 0x11, and only the read after it, giving P5, tells. With store-differs, 0x10 is
// answered as 0x11 and also read back as 0x11, so the answer agrees with the memory but not with
// the request. 0xEE is the added byte.
INSTANTIATE_TEST_SUITE_P(
    Modes, EmulatorFault,
    ::testing::Values(
        TFaultCase{"Silent",
                   {"--fault", "silent"},
                   {{{'!'}, {}}, {{'R', 5}, {}}, {{'W', 5, 1}, {}}, {{'$', '!'}, {}}}},
        TFaultCase{"LowerCaseHello",
                   {"--hello", "at"},
                   {{{'!'}, {'a', 't', 1, 2, 127}}, {{'R', 5}, {P5}}}},
        TFaultCase{"ReversedHello", {"--hello", "TA"}, {{{'!'}, {'T', 'A', 1, 2, 127}}}},
        TFaultCase{"OneLetterHello", {"--hello=A"}, {{{'!'}, {'A', 1, 2, 127}}}},
        TFaultCase{"EmptyHelloSaysNothingAtAll", {"--hello", ""}, {{{'!'}, {}}, {{'R', 5}, {P5}}}},
        TFaultCase{
            "NoIdentity", {"--fault", "no-identity"}, {{{'!'}, {'A', 'T'}}, {{'R', 5}, {P5}}}},
        TFaultCase{"NoReply",
                   {"--fault", "no-reply=5"},
                   {{{'!'}, {'A', 'T', 1, 2, 127}},
                    {{'R', 5}, {}},
                    {{'R', 6}, {P6}},
                    {{'W', 5, 0x11}, {0x11}}}},
        TFaultCase{"StrayByte",
                   {"--fault", "stray-byte=5"},
                   {{{'R', 4}, {PatternByte(4)}},
                    {{'R', 5}, {P5, 0xEE}},
                    {{'R', 6}, {P6}},
                    {{'W', 5, 0x11}, {0x11, 0xEE}}}},
        TFaultCase{"IgnoreOneStore",
                   {"--fault", "ignore-store=5"},
                   {{{'W', 5, 0x11}, {0x11}},
                    {{'R', 5}, {P5}},
                    {{'W', 6, 0x22}, {0x22}},
                    {{'R', 6}, {0x22}}}},
        TFaultCase{"IgnoreEveryStore",
                   {"--fault", "ignore-store=all"},
                   {{{'W', 5, 0x11}, {0x11}},
                    {{'R', 5}, {P5}},
                    {{'W', 6, 0x22}, {0x22}},
                    {{'R', 6}, {P6}}}},
        TFaultCase{"StoreDiffers",
                   {"--fault", "store-differs=5"},
                   {{{'W', 5, 0x10}, {0x11}},
                    {{'R', 5}, {0x11}},
                    {{'W', 6, 0x22}, {0x22}},
                    {{'R', 6}, {0x22}}}},
        TFaultCase{"LateStoreAnswersComeAllTheSame",
                   {"--fault", "late-store=60"},
                   {{{'W', 5, 0x11}, {0x11}}, {{'R', 5}, {0x11}}}},
        TFaultCase{"IdentityChangesPerHello",
                   {"--fault", "identity-changes"},
                   {{{'!'}, {'A', 'T', 1, 2, 127}},
                    {{'$', '!'}, {'A', 'T', 2, 2, 127}},
                    {{'!'}, {'A', 'T', 3, 2, 127}}}},
        TFaultCase{"LaterLastAddress",
                   {"--fault", "later-last-address=40"},
                   {{{'!'}, {'A', 'T', 1, 2, 127}},
                    {{'$', '!'}, {'A', 'T', 1, 2, 40}},
                    {{'!'}, {'A', 'T', 1, 2, 40}}}},
        TFaultCase{
            "SilentAfterTheHello",
            {"--fault", "silent-after-hello"},
            {{{'!'}, {'A', 'T', 1, 2, 127}}, {{'R', 5}, {}}, {{'W', 5, 1}, {}}, {{'!'}, {}}}},
        TFaultCase{"ExtraBytesAfterTheIdentity",
                   {"--fault", "extra-after-identity=2"},
                   {{{'!'}, {'A', 'T', 1, 2, 127, 0xEE, 0xEE}}, {{'R', 5}, {P5}}}},
        TFaultCase{"AnExtraByteBeforeTheIdentity",
                   {"--hello", "ATX"},
                   {{{'!'}, {'A', 'T', 'X', 1, 2, 127}}, {{'R', 5}, {P5}}}},
        TFaultCase{"SeveralFaults",
                   {"--fault", "no-reply=5", "--fault=stray-byte=6", "--fault", "no-reply=7",
                    "--last-address", "9"},
                   {{{'!'}, {'A', 'T', 1, 2, 9}},
                    {{'R', 5}, {}},
                    {{'R', 6}, {P6, 0xEE}},
                    {{'R', 7}, {}},
                    {{'R', 8}, {PatternByte(8)}}}}),
    [](const auto& info) { return info.param.Name; });

// The surplus bytes of one seed: the same at the same places in every run, another seed's
// elsewhere, and every answer still whole and in its place, ahead of its surplus byte.
TEST(EmulatorFaults, SurplusBytesFollowTheirSeed) {
    // Starts a new process on a new memory file at each call, so two calls with one seed begin
    // from the same state and can be compared whole.
    const auto readAll = [](const std::string& seed) {
        TPatternMemory memory;
        TEmulatorProcess emulator(
            {"--no-pacing", "--memory", memory.File.string(), "--fault", "surplus=" + seed});
        TTrackerLine line(emulator.DevicePath());
        std::vector<TBytes> answers;
        for (unsigned a = 0; a < 32; ++a) {
            answers.push_back(line.Exchange({'R', std::uint8_t(a)}, 1));
            // Waits after each answer, before the next request goes out, so that a surplus byte is
            // booked to the address it followed.
            const TBytes surplus = line.ReceiveFor(60ms);
            answers.back().insert(answers.back().end(), surplus.begin(), surplus.end());
        }
        return answers;
    };
    const std::vector<TBytes> first = readAll("7");
    EXPECT_EQ(readAll("7"), first);
    EXPECT_NE(readAll("8"), first);
    std::size_t withSurplus = 0;
    for (unsigned a = 0; a < first.size(); ++a) {
        // Has to end the test on an empty answer: the lines below take its first byte and subtract
        // 1 from its unsigned size, which would wrap around at 0.
        ASSERT_FALSE(first[a].empty()) << "address " << a;
        EXPECT_EQ(first[a][0], PatternByte(a)) << "address " << a;
        EXPECT_LE(first[a].size(), 2u) << "address " << a;
        withSurplus += first[a].size() - 1;
    }
    // Of the 32 answers, 1 to 15 may carry a surplus byte: none would mean that the option did
    // nothing, and from 16 on it would no longer be the exception.
    EXPECT_GT(withSurplus, 0u);
    EXPECT_LT(withSurplus, first.size() / 2);
}

TEST(EmulatorFaults, AnIgnoredStoreLeavesTheFileAsItWas) {
    TPatternMemory memory;
    TEmulatorProcess emulator(
        {"--no-pacing", "--memory", memory.File.string(), "--fault", "ignore-store=5"});
    TTrackerLine line(emulator.DevicePath());

    // The ignored store is answered like the kept one after it, so the answers cannot tell them
    // apart and the file has to.
    EXPECT_EQ(line.Exchange({'W', 5, 0x11}, 1), TBytes{0x11});
    EXPECT_EQ(line.Exchange({'W', 6, 0x22}, 1), TBytes{0x22});
    // Compared while the emulator still runs, so the byte stored at 6 has to be in the file by the
    // time its answer is in.
    TBytes expected = PatternMemory();
    expected[6] = 0x22;
    EXPECT_EQ(FileBytes(memory.File), expected);
}

TEST(EmulatorFaults, ALateReplyComesNoSoonerThanItsDelay) {
    TPatternMemory memory;
    TEmulatorProcess emulator(
        {"--no-pacing", "--memory", memory.File.string(), "--fault", "late-reply=5:300"});
    TTrackerLine line(emulator.DevicePath());

    // The delay is measured from the sending to the arrival of the answer. It is checked as a
    // lower bound only, so a slow machine cannot make the test fail.
    const auto sent = line.Send({'R', 5});
    EXPECT_EQ(line.Receive(1), TBytes{P5});
    EXPECT_GE(line.LastArrival() - sent, 300ms);
    // Other addresses are not delayed, and the late one is late every time.
    EXPECT_EQ(line.Exchange({'R', 6}, 1), TBytes{P6});
    const auto again = line.Send({'R', 5});
    EXPECT_EQ(line.Receive(1), TBytes{P5});
    EXPECT_GE(line.LastArrival() - again, 300ms);
}

TEST(EmulatorFaults, ALateStoreAnswerComesNoSoonerThanItsDelay) {
    TPatternMemory memory;
    TEmulatorProcess emulator(
        {"--no-pacing", "--memory", memory.File.string(), "--fault", "late-store=300"});
    TTrackerLine line(emulator.DevicePath());
    // The option names no address, so two different ones are tried and both have to wait.
    for (const std::uint8_t address : {5, 9}) {
        const auto sent = line.Send({'W', address, 0x33});
        EXPECT_EQ(line.Receive(1), TBytes{0x33});
        EXPECT_GE(line.LastArrival() - sent, 300ms) << "address " << int(address);
    }
    // Read requests are answered at once.
    EXPECT_EQ(line.Exchange({'R', 6}, 1), TBytes{P6});
}

// Deaf while it stores: the request sent right after the answer is lost whole, and so is
// none sent once the time is over; the lost store changed nothing.
TEST(EmulatorFaults, DeafAfterAStoreLosesWhatComesWhileItStores) {
    TPatternMemory memory;
    TEmulatorProcess emulator(
        {"--no-pacing", "--memory", memory.File.string(), "--fault", "deaf-after-store=1500"});
    TTrackerLine line(emulator.DevicePath());

    // The time of sending, which comes before the emulator stores the byte and goes deaf. Counted
    // from here, 1500 ms are over no later than the deaf time itself.
    const auto stored = line.Send({'W', 5, 0x11});
    EXPECT_EQ(line.Receive(1), TBytes{0x11});
    // A store and a read of the same address in one go. Were only the store lost, the read would
    // still be answered and break the silence.
    EXPECT_EQ(line.Exchange({'W', 6, 0x22, 'R', 6}, 0), TBytes{});
    EXPECT_EQ(line.ReceiveFor(150ms), TBytes{});
    // Taken after the silent wait, so it covers all that was sent and awaited. On a machine slower
    // than that the emulator may rightly have been listening again, and the message says so.
    ASSERT_LT(std::chrono::steady_clock::now() - stored, 1500ms)
        << "the machine was too slow to send within the deaf time";
    // The 100 ms on top allow for the emulator's count starting a little later than this one.
    std::this_thread::sleep_until(stored + 1600ms);
    // Still the pattern byte, not 0x22. The read after it shows that the store which began the
    // deaf time was kept.
    EXPECT_EQ(line.Exchange({'R', 6}, 1), TBytes{P6});
    EXPECT_EQ(line.Exchange({'R', 5}, 1), TBytes{0x11});
}

TEST(EmulatorFaults, ALateReplyKeepsItsPlaceInTheOrder) {
    TPatternMemory memory;
    TEmulatorProcess emulator(
        {"--no-pacing", "--memory", memory.File.string(), "--fault", "late-reply=5:200"});
    TTrackerLine line(emulator.DevicePath());

    // Both reads go out together. The answer for 5 is held for 200 ms, and the one for 6, which
    // has no delay of its own, must not overtake it.
    EXPECT_EQ(line.Exchange({'R', 5, 'R', 6}, 2), (TBytes{P5, P6}));
}

struct TLineLossCase {
    std::string Name;
    // Pasted into the option as text. It has to equal the number of ServedSteps: a smaller count
    // would end the line before the last step, a larger one would leave it open until the wait for
    // the hang-up runs out.
    std::string Count;
    std::vector<TStep> ServedSteps; // the last of them uses up the count
};

std::ostream& operator<<(std::ostream& out, const TLineLossCase& c) {
    return out << c.Name;
}

class EmulatorLineLoss : public ::testing::TestWithParam<TLineLossCase> {};

TEST_P(EmulatorLineLoss, ServesTheCountedRequestsThenHangsUpAndExits) {
    TPatternMemory memory;
    TEmulatorProcess emulator({"--no-pacing", "--memory", memory.File.string(), "--fault",
                               "lose-line-after=" + GetParam().Count});
    TTrackerLine line(emulator.DevicePath());

    const auto& steps = GetParam().ServedSteps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Shows that the emulator has not gone too early; together with the hang-up after the last
        // step this pins the count from both sides.
        ASSERT_TRUE(emulator.IsRunning()) << "gone before step " << i;
        EXPECT_EQ(line.Exchange(steps[i].Request, steps[i].Reply.size()), steps[i].Reply)
            << "step " << i;
    }
    // The line and the process are checked separately, since one could end without the other. Exit
    // code 0 makes the lost line a regular end, not an error.
    EXPECT_TRUE(line.HangsUpWithin(10s));
    EXPECT_EQ(emulator.WaitForExit(10s), 0);
}

// The second case shows that '$' uses up a request although it gets no answer. The last one mixes
// hello, read and store, and its fourth request still reads back the 0x42 just stored.
INSTANTIATE_TEST_SUITE_P(
    Counts, EmulatorLineLoss,
    ::testing::Values(TLineLossCase{"AfterTheHello", "1", {{{'!'}, {'A', 'T', 1, 2, 127}}}},
                      TLineLossCase{
                          "TheEndByteCounts", "2", {{{'!'}, {'A', 'T', 1, 2, 127}}, {{'$'}, {}}}},
                      TLineLossCase{"ReadsAndStoresCount",
                                    "4",
                                    {{{'!'}, {'A', 'T', 1, 2, 127}},
                                     {{'R', 0}, {PatternByte(0)}},
                                     {{'W', 1, 0x42}, {0x42}},
                                     {{'R', 1}, {0x42}}}}),
    [](const auto& info) { return info.param.Name; });

TEST(EmulatorFaults, ALineLostAfterNoRequestGoesRightAfterTheDevicePath) {
    // Starting has to succeed even though the line goes at once. No TTrackerLine is opened, as the
    // device may be gone before it could be.
    TEmulatorProcess emulator({"--fault", "lose-line-after=0"});
    EXPECT_EQ(emulator.WaitForExit(10s), 0);
}

TEST(EmulatorFaults, WhatWasStoredBeforeTheLineWentIsKept) {
    TPatternMemory memory;
    // The count of 3 covers the hello and both stores, so the line goes right after the second
    // store's answer.
    TEmulatorProcess emulator(
        {"--no-pacing", "--memory", memory.File.string(), "--fault", "lose-line-after=3"});
    TTrackerLine line(emulator.DevicePath());

    EXPECT_EQ(line.Exchange({'!'}, 5), (TBytes{'A', 'T', 1, 2, 127}));
    EXPECT_EQ(line.Exchange({'W', 0, 0x10}, 1), TBytes{0x10});
    EXPECT_EQ(line.Exchange({'W', 1, 0x11}, 1), TBytes{0x11});
    // Waits for the process to end before the file is read, so the comparison sees what is left
    // for good.
    EXPECT_EQ(emulator.WaitForExit(10s), 0);

    TBytes expected = PatternMemory();
    expected[0] = 0x10;
    expected[1] = 0x11;
    EXPECT_EQ(FileBytes(memory.File), expected);
}

} // namespace
} // namespace vormel::test
