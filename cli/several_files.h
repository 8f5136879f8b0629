#pragma once
// A verb that takes several files (show, check): each file's output on its own, headed by the
// file's name when there is more than one, and the worst exit status of them all.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace vormel::cli {

// Runs `each` for every path in turn, even after one fails, with the output it should print
// to. With one path the output is `each`'s alone. With more, in plain text each file's output
// follows a line "# PATH" (a comment to a settings text), the files a blank line apart; in
// JSON the outputs are the members of one object named by their paths, a file that gave no
// output left out. Returns the highest exit code `each` gave.
int ForEachFile(const std::vector<std::string>& paths, bool json,
                const std::function<int(const std::string& path, std::FILE* out)>& each);

} // namespace vormel::cli
