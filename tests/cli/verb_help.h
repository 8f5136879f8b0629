#pragma once
// What vormelctl's own help says it takes: the verbs of `vormelctl --help` and the options of
// `vormelctl VERB --help`, so that tests follow the verb table instead of a copy of it.

#include "tests/support/command_runner.h"

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace vormel::test {

struct THelpOption {
    std::vector<std::string> Names; // "-o", "--output"
    std::string ValueName;          // "FILE", empty for a flag
};

inline std::vector<std::string> HelpVerbs(const std::string& program) {
    std::istringstream lines(RunCommand(program, {"--help"}).Out);
    std::vector<std::string> verbs;
    bool inVerbs = false;
    for (std::string line; std::getline(lines, line);) {
        if (line == "Verbs:")
            inVerbs = true;
        else if (line.empty())
            inVerbs = false;
        else if (inVerbs)
            verbs.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
    return verbs;
}

// The verb's options, --help and --version left out.
inline std::vector<THelpOption> HelpOptions(const std::string& program, const std::string& verb) {
    std::istringstream lines(RunCommand(program, {verb, "--help"}).Out);
    static const std::regex row(R"(^  (?:(-\w), )? *(--[\w-]+)(?: ([A-Z]+))?  )");
    std::vector<THelpOption> options;
    bool inOptions = false;
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (line == "Options:")
            inOptions = true;
        else if (line.empty())
            inOptions = false;
        else if (inOptions && std::regex_search(line, match, row) && match[2] != "--help" &&
                 match[2] != "--version") {
            THelpOption option;
            if (match[1].matched)
                option.Names.push_back(match[1]);
            option.Names.push_back(match[2]);
            option.ValueName = match[3];
            options.push_back(option);
        }
    }
    return options;
}

} // namespace vormel::test
