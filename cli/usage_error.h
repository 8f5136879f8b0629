#pragma once
// A usage error of a verb: why, then the verb's usage line, on standard error; exit code 2.

#include <cstdio>
#include <string>

namespace vormel::cli {

inline constexpr int UsageExit = 2;

// `usage` is the verb's usage line, ending in a line break.
inline int UsageError(const std::string& why, const char* usage) {
    std::fprintf(stderr, "vormelctl: %s\n%s", why.c_str(), usage);
    return UsageExit;
}

} // namespace vormel::cli
