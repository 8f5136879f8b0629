// Faults of the line and the tracker in pairs, against the emulator at its real pace: the
// verbs end in a clear error, with nothing kept or stored on the strength of a wrong read, or
// they succeed with the tracker's true memory.

#include "vormelctl_fixture.h"

#include "tests/support/command_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace vormel::test {
namespace {

// What the tracker's memory holds once the verb has ended.
enum class EMemoryAfter { AsBefore, Wanted };

// A byte of the file a row writes, other than OtherImage's.
struct TWantedByte {
    std::size_t Address;
    int Value; // InverseOfTheTrackers: the inverse of the byte the tracker holds there
};
constexpr int InverseOfTheTrackers = -1;

struct TFaultRun {
    const char* Name;
    std::vector<std::string> Faults; // emulator options beside --last-address 31
    std::vector<std::string> Verb;   // PORT stands for the device
    int ExitCode;
    const char* Error; // a pattern of standard error; none: nothing on it
    EMemoryAfter Memory;
    std::vector<TWantedByte> Wanted = {};
};

std::ostream& operator<<(std::ostream& out, const TFaultRun& run) {
    return out << run.Name;
}

constexpr const char* Shifted =
    "(vormelctl: /dev/.+: (No reply from the tracker at address [0-9]+|reads of the tracker do "
    "not agree at .*|unexpected bytes from the tracker during the read)\n(vormelctl: .*\n)*)";

const TFaultRun Runs[] = {
    {"SurplusAndMissingReplyCancelOutReplyPaced",
     {"--fault", "stray-byte=0", "--fault", "no-reply=31"},
     {"read", "PORT"},
     1,
     Shifted,
     EMemoryAfter::AsBefore},
    {"LateSurplusAndMissingReplyPaced",
     {"--fault", "late-reply=10:60", "--fault", "stray-byte=10", "--fault", "no-reply=11"},
     {"read", "--paced", "PORT"},
     1,
     Shifted,
     EMemoryAfter::AsBefore},
    {"LateSurplusAndMissingReplyReplyPaced",
     {"--fault", "late-reply=10:60", "--fault", "stray-byte=10", "--fault", "no-reply=11"},
     {"read", "PORT"},
     1,
     Shifted,
     EMemoryAfter::AsBefore},
    {"SetOnALineThatShiftsStoresNothing",
     {"--fault", "stray-byte=0", "--fault", "no-reply=31"},
     {"set", "PORT", "CallSign=DL1ABC-7"},
     1,
     Shifted,
     EMemoryAfter::AsBefore},
    // The read-back is made after the same hello as the stores: a tracker that would report
    // another range to a second hello is read back over the range stored.
    {"ReadBackAfterTheStoresOwnHello",
     {"--fault", "later-last-address=20", "--fault", "store-differs=25"},
     {"write", "PORT", "wanted.qcf"},
     1,
     "vormelctl: /dev/.+: the tracker does not hold what was stored: 1 address differ\n"
     "(vormelctl: .*\n)*vormelctl: address 25: sent 0x[0-9A-F]{2}, read 0x[0-9A-F]{2}\n"
     "(vormelctl: .*\n)*",
     EMemoryAfter::Wanted},
    // The stores and their read-back follow one hello: an identity that would change with the
    // next hello is never seen to.
    {"IdentityChangesOnlyWithAnotherHello",
     {"--fault", "identity-changes"},
     {"write", "PORT", "wanted.qcf"},
     0,
     nullptr,
     EMemoryAfter::Wanted},
    {"AStoreThatStoresAnotherValue",
     {"--fault", "store-differs=25"},
     {"write", "PORT", "wanted.qcf"},
     1,
     "vormelctl: /dev/.+: the tracker does not hold what was stored: 1 address differ\n"
     "(vormelctl: .*\n)*vormelctl: address 25: sent 0x[0-9A-F]{2}, read 0x[0-9A-F]{2}\n"
     "(vormelctl: .*\n)*",
     EMemoryAfter::Wanted},
    {"LateStoreAnswersAreWaitedOut",
     {"--fault", "late-store=150"},
     {"write", "PORT", "wanted.qcf"},
     0,
     nullptr,
     EMemoryAfter::Wanted},
    // A tracker that answers a store at once and then stores for 40 ms, taking no byte: the
    // fixed pauses give it 50 ms.
    {"DeafWhileStoringTakesTheFixedPauses",
     {"--fault", "deaf-after-store=40", "--fault", "late-reply=5:200"},
     {"write", "PORT", "wanted.qcf"},
     0,
     nullptr,
     EMemoryAfter::Wanted},
    // Nothing is read back to find a lost store: an unverified write keeps the fixed pauses.
    {"DeafWhileStoringUnverifiedTakesTheFixedPauses",
     {"--fault", "deaf-after-store=40"},
     {"write", "--no-verify", "PORT", "wanted.qcf"},
     0,
     "vormelctl: [^\n]* is stored in [^\n]*, not read back; no backup kept\n",
     EMemoryAfter::Wanted},
    // Answer-paced, it loses requests; what reads back otherwise is stored again at the fixed
    // pauses in the same command.
    {"DeafWhileStoringAnswerPacedIsStoredAgain",
     {"--fault", "deaf-after-store=40"},
     {"write", "--fast", "PORT", "wanted.qcf"},
     0,
     "vormelctl: /dev/.+: the answer-paced stores did not all take hold \\(addresses [0-9, to]+"
     "\\): stored them again at the fixed pauses; the tracker \\(identity 1 2 31\\) is "
     "remembered as needing the fixed pauses\n"
     "vormelctl: [^\n]* is stored in [^\n]* and read back alike; its backup is [^\n]*\n",
     EMemoryAfter::Wanted},
    // A store the tracker ignores, of a byte it reads back unsteadily: every other read gives
    // the stored value, but no two reads in a row agree, so the write is not verified.
    {"IgnoredStoreReadBackUnsteadily",
     {"--fault", "ignore-store=28", "--fault", "unsteady=28"},
     {"write", "PORT", "wanted.qcf"},
     1,
     "vormelctl: /dev/.+: reads of the tracker do not agree at address 28\n(vormelctl: .*\n)*",
     EMemoryAfter::Wanted,
     {{28, InverseOfTheTrackers}}},
    {"IgnoredStoreReadBackUnsteadilyPaced",
     {"--fault", "ignore-store=28", "--fault", "unsteady=28"},
     {"write", "--paced", "PORT", "wanted.qcf"},
     1,
     "vormelctl: /dev/.+: reads of the tracker do not agree at address 28\n(vormelctl: .*\n)*",
     EMemoryAfter::Wanted,
     {{28, InverseOfTheTrackers}}},
    // A store the tracker ignores, whose missing reply is made up by a surplus byte that
    // equals the stored value: the read going the other way round finds the gap.
    {"IgnoredStoreAndAStrayByteThatEqualsIt",
     {"--fault", "stray-byte=29", "--fault", "no-reply=30", "--fault", "ignore-store=30"},
     {"write", "PORT", "wanted.qcf"},
     1,
     Shifted,
     EMemoryAfter::Wanted,
     {{30, 0xEE}}},
    {"IgnoredStoreAndAStrayByteThatEqualsItPaced",
     {"--fault", "stray-byte=29", "--fault", "no-reply=30", "--fault", "ignore-store=30"},
     {"write", "--paced", "PORT", "wanted.qcf"},
     1,
     Shifted,
     EMemoryAfter::Wanted,
     {{30, 0xEE}}},
    {"LateStoreAnswersAndALateReply",
     {"--fault", "late-store=100", "--fault", "late-reply=5:200"},
     {"write", "PORT", "wanted.qcf"},
     0,
     nullptr,
     EMemoryAfter::Wanted},
};

class FaultPairTest : public VormelctlTrackerTest,
                      public ::testing::WithParamInterface<TFaultRun> {};

TEST_P(FaultPairTest, EndsInAClearErrorOrWithTheTrackersTrueMemory) {
    const TFaultRun& run = GetParam();
    std::vector<std::string> options{"--last-address", "31"};
    options.insert(options.end(), run.Faults.begin(), run.Faults.end());
    TEmulatedTracker tracker(options, SampleImage());
    const TBytes earlier = Prefix(OtherImage(), 32);
    WriteFile(Work / "config.qcf", earlier);
    TConfigImage wanted = OtherImage();
    for (const TWantedByte& byte : run.Wanted)
        wanted.Set(byte.Address, byte.Value == InverseOfTheTrackers
                                     ? std::uint8_t(~SampleImage().At(byte.Address))
                                     : std::uint8_t(byte.Value));
    WriteFile(Work / "wanted.qcf", Prefix(wanted, 32));

    std::vector<std::string> args = run.Verb;
    for (std::string& arg : args)
        if (arg == "PORT")
            arg = tracker.Device();
    const TCommandResult result = Run(args);

    EXPECT_EQ(result.ExitCode, run.ExitCode) << result.Err;
    if (run.Error) {
        EXPECT_TRUE(std::regex_match(result.Err, std::regex(run.Error))) << result.Err;
    } else { // a success says only where the dump and its backup went
        EXPECT_TRUE(
            std::regex_match(result.Err, std::regex("vormelctl: [^\n]*; its backup is [^\n]*\n")))
            << result.Err;
    }
    if (run.ExitCode != 0 && run.Verb.front() == "read") {
        EXPECT_EQ(FileBytes(Work / "config.qcf"), earlier) << "a failed read replaced the dump";
    }
    // What the tracker holds: as before, or the file over its range, except where it ignores
    // a store (the byte stays) or stores another value (the lowest bit turned); above address
    // 31 as it was.
    const bool stored = run.Memory == EMemoryAfter::Wanted;
    TConfigImage expected = SampleImage();
    if (stored) {
        for (std::size_t a = 0; a <= 31; ++a) {
            const std::string at = "=" + std::to_string(a);
            const auto named = [&](const char* fault) {
                return std::find(run.Faults.begin(), run.Faults.end(), fault + at) !=
                       run.Faults.end();
            };
            if (named("store-differs"))
                expected.Set(a, wanted.At(a) ^ 0x01);
            else if (!named("ignore-store"))
                expected.Set(a, wanted.At(a));
        }
    } else {
        tracker.SettledLog(); // a store sent in error has reached the memory by now
    }
    // A write that was not verified keeps no backup of what it stored.
    if (run.ExitCode != 0 && run.Verb.front() == "write") {
        EXPECT_TRUE(KeptBackups().empty());
    }
    const TConfigImage memory = stored ? tracker.MemoryOnceItHolds(expected) : tracker.Memory();
    for (std::size_t a = 0; a < TConfigImage::Size; ++a)
        EXPECT_EQ(memory.At(a), expected.At(a)) << "address " << a;
}

INSTANTIATE_TEST_SUITE_P(Pairs, FaultPairTest, ::testing::ValuesIn(Runs),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace vormel::test
