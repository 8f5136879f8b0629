#pragma once
// The verbs of vormelctl. Each takes the arguments after the verb and returns the exit code:
// 0 success, 1 failure (message on standard error), 2 usage error, 3 no tracker answered.

#include <string>
#include <vector>

namespace vormel::cli {

using TArgs = std::vector<std::string>;

int RunShow(const TArgs& args);
int RunEncode(const TArgs& args);
int RunCheck(const TArgs& args);
int RunDiff(const TArgs& args);
int RunBackups(const TArgs& args);
int RunRead(const TArgs& args);
int RunWrite(const TArgs& args);
int RunSet(const TArgs& args);
int RunPorts(const TArgs& args);

} // namespace vormel::cli
