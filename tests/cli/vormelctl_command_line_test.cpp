// vormelctl's parser refuses what leaves the user's intent open, for every verb alike.

#include "verb_help.h"

#include "tests/support/command_runner.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vormel {
namespace {

using test::RunCommand;

// Runs the vormelctl program with contradictory or repeated options and expects exit code 2 with a
// message naming the option. The cases come from the program's own help: HelpVerbs lists the verbs
// and HelpOptions the options of each, so a new verb is covered without a change here. GoogleTest
// builds a new fixture for each test, so runs within one test share Folder_ but tests do not.
class VormelctlCommandLine : public testing::Test {
  protected:
    test::TCommandResult Run(const std::vector<std::string>& args) {
        return RunCommand(VORMELCTL_PATH, args, Folder_.Path().string());
    }
    test::TTempDir Folder_;
};

// An option matches by any of its names, short or long.
bool Has(const std::vector<test::THelpOption>& options, const std::string& name) {
    return std::any_of(options.begin(), options.end(), [&](const test::THelpOption& option) {
        return std::find(option.Names.begin(), option.Names.end(), name) != option.Names.end();
    });
}

TEST_F(VormelctlCommandLine, OptionsThatExcludeEachOtherAreRefusedByEveryVerbThatTakesThem) {
    const std::pair<std::string, std::string> exclusive[] = {{"--fast", "--paced"},
                                                             {"--verify", "--no-verify"}};
    const std::vector<std::string> verbs = test::HelpVerbs(VORMELCTL_PATH);
    ASSERT_FALSE(verbs.empty());
    int pairsTried = 0;
    for (const std::string& verb : verbs) {
        const auto options = test::HelpOptions(VORMELCTL_PATH, verb);
        for (const auto& [a, b] : exclusive) {
            // A verb that lacks either option of the pair has no conflict to test.
            if (!Has(options, a) || !Has(options, b))
                continue;
            ++pairsTried;
            // Operands that would otherwise reach a port or a file: refused before either.
            for (const auto& args : {std::vector<std::string>{verb, a, b, "COM1", "x.qcf"},
                                     std::vector<std::string>{verb, b, "COM1", a}}) {
                SCOPED_TRACE(testing::PrintToString(args));
                const auto result = Run(args);
                EXPECT_EQ(result.ExitCode, 2) << result.Err;
                // The message names the pair in the table's order, even for the second argument
                // list, where b comes first.
                EXPECT_NE(result.Err.find(a + " or " + b + ", not both"), std::string::npos)
                    << result.Err;
            }
        }
    }
    // Without this count the test would pass if the help yielded no options and every pair were
    // skipped.
    EXPECT_GE(pairsTried, 4) << "read, set and check take --fast and --paced; write --verify";
}

TEST_F(VormelctlCommandLine, AnOptionGivenTwiceIsAUsageErrorUnderAnyOfItsNames) {
    for (const std::string& verb : test::HelpVerbs(VORMELCTL_PATH)) {
        for (const test::THelpOption& option : test::HelpOptions(VORMELCTL_PATH, verb)) {
            std::vector<std::string> args{verb};
            for (const std::string& name : option.Names) {
                args.push_back(name);
                if (!option.ValueName.empty())
                    args.push_back("given.qcf");
            }
            // Two names already give the option twice, as in -o given.qcf --output given.qcf; a
            // single name such as --fast is repeated to make --fast --fast.
            if (option.Names.size() == 1) {
                // Copied first, because a vector's insert must not take its range from the vector
                // itself.
                const std::vector<std::string> once(args.begin() + 1, args.end());
                args.insert(args.end(), once.begin(), once.end());
            }
            SCOPED_TRACE(testing::PrintToString(args));
            const auto result = Run(args);
            EXPECT_EQ(result.ExitCode, 2) << result.Err;
            // HelpOptions puts the long name last, so the message is expected to use it even where
            // the short one was given too.
            EXPECT_NE(result.Err.find(option.Names.back() + " given twice"), std::string::npos)
                << result.Err;
        }
    }
    // --output=FILE is the same option as -o FILE.
    const auto mixed = Run({"encode", "-o", "a.qcf", "--output=b.qcf"});
    EXPECT_EQ(mixed.ExitCode, 2);
    // Neither value may win: the refusal has to come before any output is created.
    EXPECT_FALSE(std::filesystem::exists(Folder_.Path() / "a.qcf"));
    EXPECT_FALSE(std::filesystem::exists(Folder_.Path() / "b.qcf"));
}

} // namespace
} // namespace vormel
