#pragma once
// The verbs of vormelctl. Each takes what the command line gave it and returns the exit code:
// 0 success, 1 failure (message on standard error), 2 usage error, 3 no tracker answered;
// diff and check answer as cmp does: 0 nothing found, 1 something found, 2 trouble.

#include "command_line.h"

#include <span>

namespace vormel::cli {

int RunShow(const TVerbArgs& args);
int RunEncode(const TVerbArgs& args);
int RunCheck(const TVerbArgs& args);
int RunDiff(const TVerbArgs& args);
int RunBackups(const TVerbArgs& args);
int RunRead(const TVerbArgs& args);
int RunWrite(const TVerbArgs& args);
int RunSet(const TVerbArgs& args);
int RunPorts(const TVerbArgs& args);
int RunPreview(const TVerbArgs& args);
int RunSymbols(const TVerbArgs& args);

// Every verb with its options, operands and help.
std::span<const TVerbInfo> VerbTable();

} // namespace vormel::cli
