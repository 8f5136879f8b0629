#pragma once
// A usage error: why, then the usage line and where to learn more, on standard error; exit
// code 2. Verbs report theirs through TVerbArgs::UsageError.

#include "cli_messages.h"

#include "config/user_text.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace vormel::cli {

inline constexpr int UsageExit = 2;

// `verb` is empty for an error before any verb.
inline int PrintUsageError(std::string_view verb, std::string_view why, const std::string& usage) {
    if (verb.empty())
        PrintMessage(why);
    else
        PrintAbout(verb, why);
    const std::string help =
        verb.empty() ? "vormelctl --help" : "vormelctl " + std::string(verb) + " --help";
    const std::string more = Fill(Tr("VormelctlHelp", "'%1' tells more."), {help});
    std::fprintf(stderr, "%s\n%s\n", usage.c_str(), more.c_str());
    return UsageExit;
}

} // namespace vormel::cli
