// The verbs of vormelctl as the command line knows them: options, operands and help.

#include "verbs.h"

#include <cstdint>

namespace vormel::cli {

namespace {

constexpr std::size_t Any = SIZE_MAX;

constexpr std::string_view GeneralExit =
    "Exit status: 0 success, 1 failure, 2 usage error, 3 no tracker answered.";

constexpr TOptionSpec ShowOptions[] = {
    {"json", "", "one JSON object: numbers as numbers, flags as true or false"},
};
constexpr TOptionSpec EncodeOptions[] = {
    {"o,output", "FILE", "the dump file to write (needed)"},
    {"lenient", "", "store every value as the window does, even one it cannot hold as given"},
};
constexpr TOptionSpec CheckOptions[] = {
    {"port", "PORT", "read the tracker on PORT instead of a file"},
    {"json", "", "the warnings as one JSON object"},
    {"paced", "", "read at the window's fixed pace (6.7 s) instead of the line's speed"},
};
constexpr TOptionSpec DiffOptions[] = {
    {"json", "", "the differences as one JSON object"},
};
constexpr TOptionSpec ReadOptions[] = {
    {"o,output", "FILE", "write the dump to FILE instead of config.qcf"},
    {"fast", "", "take each reply as soon as it is in: about 1 s instead of 6.7 s"},
    {"paced", "", "read at the window's fixed pace (the default)"},
};
constexpr TOptionSpec WriteOptions[] = {
    {"verify", "", "read the range back and list every address that differs"},
    {"no-verify", "", "do not read the range back"},
};
constexpr TOptionSpec SetOptions[] = {
    {"o,output", "FILE", "write the dump of the Read before the change to FILE, not config.qcf"},
    {"paced", "", "read at the window's fixed pace instead of the line's speed"},
    {"lenient", "", "store every value as the window does, even one it cannot hold as given"},
};

constexpr TVerbSpec Verbs[] = {
    {"show",
     "FILE",
     "print the settings held in a dump file",
     "Prints the settings held in the dump FILE, one Name=value line each. A dump shorter than\n"
     "128 bytes is noted on standard error; the addresses it does not hold read as 0.",
     ShowOptions,
     1,
     1,
     {"FILE", ""},
     EPortArgument::None,
     1,
     "Exit status: 0 success, 1 failure, 2 usage error.",
     RunShow},
    {"encode",
     "[Name=value ...] -o FILE",
     "write a dump from the window's start values",
     "Writes the dump FILE from the window's start values with the named settings replaced.\n"
     "A value is everything after the first '=', blanks included; flags take yes or no.",
     EncodeOptions,
     0,
     Any,
     {"", ""},
     EPortArgument::None,
     1,
     "Exit status: 0 success, 1 failure, 2 usage error.",
     RunEncode},
    {"check",
     "FILE | --port PORT",
     "warn about settings unfit for the air",
     "Warns about settings in the dump FILE, or in the tracker on PORT, that would put a bad\n"
     "frame on the air: one line a warning. With --port the tracker's dump is not written; a\n"
     "backup of the Read is kept.",
     CheckOptions,
     0,
     1,
     {"", ""},
     EPortArgument::PortOption,
     2,
     "Exit status: 0 no warnings, 1 warnings, 2 trouble (a missing file, a usage error, a\n"
     "port that fails), 3 no tracker answered.",
     RunCheck},
    {"diff",
     "A.qcf B.qcf",
     "the settings that differ between two dumps",
     "Prints the settings that differ between the dumps A.qcf and B.qcf, the addresses of\n"
     "differing bytes that no setting shows, and a difference in length.",
     DiffOptions,
     2,
     2,
     {"A.qcf", "B.qcf"},
     EPortArgument::None,
     2,
     "Exit status: 0 no differences, 1 differences, 2 trouble (a missing file, a usage error).",
     RunDiff},
    {"backups",
     "",
     "list the kept backups, newest first",
     "Lists the backups kept from earlier Reads, newest first, one path a line.",
     {},
     0,
     0,
     {"", ""},
     EPortArgument::None,
     1,
     "Exit status: 0 success, 1 failure, 2 usage error.",
     RunBackups},
    {"read",
     "PORT",
     "read the tracker into a dump file and print it",
     "Reads the tracker on PORT. The dump goes to config.qcf (or FILE) with a backup, and the\n"
     "settings are printed as show prints them. The place of the dump is checked before the\n"
     "port is opened.",
     ReadOptions,
     1,
     1,
     {"PORT", ""},
     EPortArgument::FirstOperand,
     1,
     GeneralExit,
     RunRead},
    {"write",
     "PORT FILE",
     "store a dump file into the tracker",
     "Stores the dump FILE into the tracker on PORT, over the range the tracker reports. A\n"
     "dump shorter than that range is refused after the hello, before anything is stored.",
     WriteOptions,
     2,
     2,
     {"PORT", "FILE"},
     EPortArgument::FirstOperand,
     1,
     GeneralExit,
     RunWrite},
    {"set",
     "PORT Name=value ...",
     "change settings in the tracker",
     "Reads the tracker on PORT (its dump and backup kept as by read), changes the named\n"
     "settings and only their bytes, writes the image back and reads it again to compare.\n"
     "Prints the settings that changed.",
     SetOptions,
     1,
     Any,
     {"PORT", ""},
     EPortArgument::FirstOperand,
     1,
     GeneralExit,
     RunSet},
};

} // namespace

std::span<const TVerbSpec> VerbTable() {
    return Verbs;
}

} // namespace vormel::cli
