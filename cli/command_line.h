#pragma once
// One command-line parser for every verb of vormelctl. Each verb describes its options and
// operands in a TVerbInfo; QCommandLineParser reads them, so that every verb takes
// "--help" and "--version", "-o FILE" and "--output=FILE" alike, and "--" ends the options
// (an operand that begins with "-" comes after it). An operand such as "TxDelay=-5" is never
// taken for an option: only an argument that begins with "-" can be one.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vormel::cli {

class TVerbArgs;

// What an argument is, so that the shell's completion can offer the right words: a dump file,
// any file, a serial port, a Name=value setting, or nothing to offer.
enum class EArgumentKind { Dump, File, Port, Setting, None };

struct TOptionInfo {
    std::string_view Names;          // "o,output": its names without dashes, the short one first
    std::string_view ValueName = {}; // "FILE" for an option that takes a value; empty for a flag
    std::string_view Help = {};
    // The long name of an option that cannot be given together with this one.
    std::string_view Excludes = {};
    EArgumentKind ValueKind = EArgumentKind::Dump; // what the value is, for one that takes one
};

// Which argument names the port a verb talks to, for its messages.
enum class EPortArgument { None, FirstOperand, PortOption };

struct TVerbInfo {
    std::string_view Name;
    std::string_view Operands;    // as the usage shows them: "PORT [Name=value ...]"
    std::string_view Summary;     // one line in the list of verbs
    std::string_view Description; // the verb's help, in full sentences
    std::span<const TOptionInfo> Options = {};
    std::size_t MinOperands = 0;
    std::size_t MaxOperands = 0;
    std::string_view Required[2] = {}; // the names of the first operands, for "missing PORT"
    EPortArgument Port = EPortArgument::None;
    // The exit code of trouble: 1, or 2 for the verbs that answer as cmp does (0 nothing
    // found, 1 something found, 2 trouble).
    int TroubleExit = 1;
    std::string_view ExitStatus = {}; // the help's sentence about the exit codes
    int (*Run)(const TVerbArgs& args) = nullptr;
    // What the first operand and every later one are.
    EArgumentKind FirstOperandKind = EArgumentKind::Dump;
    EArgumentKind LaterOperandKind = EArgumentKind::Dump;
};

// The option's names without dashes, the short one first; and its long name.
std::vector<std::string_view> NamesOf(const TOptionInfo& option);
std::string_view LongName(const TOptionInfo& option);
// The verb's own options, then --help and --version, which every verb takes.
std::vector<TOptionInfo> AllOptions(const TVerbInfo& verb);

// The hidden verb that tells the shell's completion what vormelctl takes.
inline constexpr std::string_view CompletionVerb = "_completion";
// One line a fact, blank-separated words (see packaging/vormelctl.bash-completion):
//   verbs NAME...            options VERB --long -s...     takes VERB OPTION=KIND...
//   operands VERB KIND KIND  settings NAME...              flags NAME...     flag-values WORD...
std::string CompletionTable(std::span<const TVerbInfo> verbs);

// What one verb was given: its options and its operands, in the bytes typed.
class TVerbArgs {
  public:
    TVerbArgs(const TVerbInfo& verb, std::vector<std::string> operands,
              std::vector<std::pair<std::string, std::string>> values,
              std::vector<std::string> flags);

    const TVerbInfo& Verb() const { return *Verb_; }
    const std::vector<std::string>& Operands() const { return Operands_; }
    // Whether the flag with this long name was given. Asking for an option the verb does
    // not have is a fault of the program (std::logic_error).
    bool Flag(std::string_view name) const;
    // The value of the option with this long name (the parser refuses one given twice).
    std::optional<std::string> Value(std::string_view name) const;
    // The port the verb talks to, empty when it talks to none.
    std::string Port() const;
    // Says why on standard error, with the verb's usage line; returns the usage exit code.
    int UsageError(std::string_view why) const;

  private:
    const TOptionInfo& Option(std::string_view name) const;

    const TVerbInfo* Verb_;
    std::vector<std::string> Operands_;
    std::vector<std::pair<std::string, std::string>> Values_;
    std::vector<std::string> Flags_;
};

// Runs the command line `arguments` (the program's arguments after its name) against
// `verbs` and returns the exit code.
int RunCommandLine(std::span<const TVerbInfo> verbs, const std::vector<std::string>& arguments);

} // namespace vormel::cli
