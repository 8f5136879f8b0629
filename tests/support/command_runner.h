#pragma once
// Runs a program as a user would from a shell, without a shell: arguments as given, output
// and exit status captured, working directory chosen by the test, standard error on a pipe
// or on a terminal of its own. Standard output may go to a file instead (/dev/full for a full
// disk), and root may run the program as another user.

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vormel::test {

struct TCommandResult {
    int ExitCode = -1; // -1 when the program did not exit normally
    std::string Out;
    // What the program wrote to standard error; on a terminal, as the terminal showed it
    // (its line ends as "\r\n").
    std::string Err;
};

enum class EErrorOutput {
    Pipe,
    Terminal, // a pseudo-terminal, for output a program gives only to a person watching
};

struct TRunOptions {
    std::string WorkingDirectory = ".";
    EErrorOutput ErrorOutput = EErrorOutput::Pipe;
    std::string OutputFile; // standard output goes here when not empty; Out stays empty
    std::string InputFile = "/dev/null"; // standard input comes from here
    std::optional<uid_t> User;           // run as this user, in the group of the same number
};

// Standard input is /dev/null unless told. Throws std::runtime_error when the program cannot be
// started.
TCommandResult RunCommandWith(const std::string& program, const std::vector<std::string>& args,
                              const TRunOptions& options);

inline TCommandResult RunCommand(const std::string& program, const std::vector<std::string>& args,
                                 const std::string& workingDirectory = ".",
                                 EErrorOutput errorOutput = EErrorOutput::Pipe) {
    TRunOptions options;
    options.WorkingDirectory = workingDirectory;
    options.ErrorOutput = errorOutput;
    return RunCommandWith(program, args, options);
}

} // namespace vormel::test
