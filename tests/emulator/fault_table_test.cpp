// The emulator's fault table: every row takes the value its help names and sets something the
// tracker machine plays; and the man page and docs/emulator.md list the table's faults, in its
// order, so a fault added, renamed or given another value cannot leave them behind.

#include "tools/tracker_emulator/fault_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace vormel::test {
namespace {

// "name" or "name=ARGUMENT" as --help and the documents write it.
std::string Written(const TFaultInfo& fault) {
    std::string text(fault.Name);
    if (!fault.Argument.empty())
        text += "=" + std::string(fault.Argument);
    return text;
}

std::vector<std::string> TableFaults() {
    std::vector<std::string> faults;
    for (const TFaultInfo& fault : FaultTable())
        faults.push_back(Written(fault));
    return faults;
}

// A value of each form an argument takes; a new form needs one here.
const std::map<std::string_view, std::vector<std::string>> SampleValues = {
    {"N", {"5"}}, {"N:MS", {"5:300"}}, {"SEED", {"7"}}, {"MS", {"20"}}, {"N|all", {"5", "all"}},
};

TEST(FaultTable, EveryFaultTakesTheValueItsHelpNamesAndNoOther) {
    for (const TFaultInfo& fault : FaultTable()) {
        SCOPED_TRACE(Written(fault));
        const std::string name(fault.Name);
        std::vector<std::string> given;
        if (fault.Argument.empty()) {
            given.push_back(name);
            TTrackerFaults faults;
            EXPECT_THROW(ParseFault(name + "=1", faults), EUsageError);
        } else {
            const auto samples = SampleValues.find(fault.Argument);
            ASSERT_NE(samples, SampleValues.end()) << "no sample value for " << fault.Argument;
            for (const std::string& value : samples->second)
                given.push_back(name + "=" + value);
            TTrackerFaults faults;
            EXPECT_THROW(ParseFault(name, faults), EUsageError);
            EXPECT_THROW(ParseFault(name + "=", faults), EUsageError);
            EXPECT_THROW(ParseFault(name + "=x", faults), EUsageError);
        }
        for (const std::string& text : given) {
            TTrackerFaults faults;
            EXPECT_NO_THROW(ParseFault(text, faults)) << text;
            EXPECT_FALSE(faults == TTrackerFaults()) << text << " sets nothing";
        }
    }
}

TEST(FaultTable, EveryFaultSetsOneThingOfItsOwn) {
    // Two rows that set the same member would be one fault under two names.
    std::vector<TTrackerFaults> set;
    for (const TFaultInfo& fault : FaultTable()) {
        TTrackerFaults faults;
        const auto samples = SampleValues.find(fault.Argument);
        ParseFault(fault.Argument.empty() ? std::string(fault.Name)
                                          : std::string(fault.Name) + "=" + samples->second.front(),
                   faults);
        for (const TTrackerFaults& other : set)
            EXPECT_FALSE(other == faults) << Written(fault);
        set.push_back(faults);
    }
}

TEST(FaultTable, UnknownNamesAreRefused) {
    for (const char* text : {"", "=", "loud", "Silent", "silent ", "no_reply=5", "=5"}) {
        TTrackerFaults faults;
        EXPECT_THROW(ParseFault(text, faults), EUsageError) << text;
    }
}

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(in), {}};
}

// The tags of the man page's list under --fault: the line after each .TP between .RS and .RE,
// its font macros and escapes taken off (".BI late\-reply= N : MS" is "late-reply=N:MS").
std::vector<std::string> ManPageFaults(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line) && !line.starts_with(".BI \\-\\-fault "))
        ;
    while (std::getline(lines, line) && line != ".RS")
        ;
    std::vector<std::string> faults;
    bool tag = false;
    while (std::getline(lines, line) && line != ".RE") {
        if (tag) {
            std::string plain =
                std::regex_replace(line, std::regex(R"(^\.[A-Z]+ |\\f[BIRP]| )"), "");
            plain = std::regex_replace(plain, std::regex(R"(\\-)"), "-");
            faults.push_back(plain);
        }
        tag = line == ".TP";
    }
    return faults;
}

// The first column of the table under "## Faults": "| `late-reply=N:MS` | ..." is
// "late-reply=N:MS" (a "|" in the cell written "\|", as a Markdown table needs it).
std::vector<std::string> MarkdownFaults(const std::string& text) {
    const auto start = text.find("\n## Faults\n");
    EXPECT_NE(start, std::string::npos) << "no \"## Faults\" section";
    if (start == std::string::npos)
        return {};
    std::istringstream lines(text.substr(start + 1));
    std::string line;
    std::getline(lines, line);
    std::vector<std::string> faults;
    static const std::regex row(R"(^\| `([^`]*)` \|)");
    while (std::getline(lines, line) && !line.starts_with("## ")) {
        std::smatch match;
        if (std::regex_search(line, match, row))
            faults.push_back(std::regex_replace(match[1].str(), std::regex(R"(\\\|)"), "|"));
    }
    return faults;
}

TEST(FaultTableInDocs, TheManPageListsEveryFaultInTheTablesOrder) {
    const auto text = FileText(VORMEL_SOURCE_DIR "/packaging/vormel-tracker-emulator.1");
    EXPECT_EQ(ManPageFaults(text), TableFaults());
}

TEST(FaultTableInDocs, TheEmulatorDocListsEveryFaultInTheTablesOrder) {
    const auto text = FileText(VORMEL_SOURCE_DIR "/docs/emulator.md");
    EXPECT_EQ(MarkdownFaults(text), TableFaults());
}

} // namespace
} // namespace vormel::test
