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
    {"port", "PORT", "read the tracker on PORT (confirmed) instead of a file"},
    {"json", "", "the warnings as one JSON object"},
    {"fast", "", "take each reply as soon as it is in (the default)"},
    {"paced", "", "read at the window's fixed pace instead of the line's speed"},
};
constexpr TOptionSpec DiffOptions[] = {
    {"json", "", "the differences as one JSON object"},
};
constexpr TOptionSpec ReadOptions[] = {
    {"o,output", "FILE", "write the dump to FILE instead of config.qcf"},
    {"fast", "", "take each reply as soon as it is in (the default): about 1.7 s"},
    {"paced", "", "both reads at the window's fixed pace: about 13.5 s"},
};
constexpr TOptionSpec WriteOptions[] = {
    {"verify", "", "read the range back, confirmed, and list what differs (the default)"},
    {"no-verify", "", "do not read the range back"},
    {"paced", "", "read back at the window's fixed pace instead of the line's speed"},
    {"discard-record", "",
     "drop the record of an unfinished write to PORT instead of writing (no FILE)"},
};
constexpr TOptionSpec SetOptions[] = {
    {"o,output", "FILE", "write the dump of the Read before the change to FILE, not config.qcf"},
    {"fast", "", "take each reply as soon as it is in (the default)"},
    {"paced", "", "read at the window's fixed pace instead of the line's speed"},
    {"lenient", "", "store every value as the window does, even one it cannot hold as given"},
};

constexpr TOptionSpec PortsOptions[] = {
    {"probe", "", "send the hello to each port nobody holds and mark where a tracker answers"},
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
     "Reads the tracker on PORT, confirmed: the whole range is read twice in one exchange and\n"
     "counts only when both reads agree byte for byte and no byte beyond the replies was seen.\n"
     "The dump goes to config.qcf (or FILE) with a backup, and the settings are printed as\n"
     "show prints them. The place of the dump is checked before the port is opened.",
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
     "Stores the dump FILE into the tracker on PORT, over the range the tracker reports, then\n"
     "reads it back (confirmed) and lists every setting and address that differs. A dump whose\n"
     "length is not that range is refused after the hello, before anything is stored.\n"
     "The record of an unfinished write to PORT lives until a verified write stores its image\n"
     "whole; --discard-record drops it.",
     WriteOptions,
     1,
     2,
     {"PORT", "FILE"},
     EPortArgument::FirstOperand,
     1,
     GeneralExit,
     RunWrite},
    {"set",
     "PORT Name=value ...",
     "change settings in the tracker",
     "Reads the tracker on PORT, confirmed (its dump and backup kept as by read), changes the\n"
     "named settings, stores only the addresses whose bytes change and reads the range back to\n"
     "compare. Prints each setting whose stored value changed, old -> new.",
     SetOptions,
     1,
     Any,
     {"PORT", ""},
     EPortArgument::FirstOperand,
     1,
     GeneralExit,
     RunSet},
    {"ports",
     "[DEVICE ...]",
     "list the serial ports; --probe finds the trackers",
     "Lists the serial ports the system has (or the DEVICEs named): device, stable by-id name,\n"
     "description, USB vendor:product and the programs holding it. Nothing is sent to any port\n"
     "without --probe; with it, each port nobody holds gets the hello, one at a time, and one\n"
     "where a tracker answers is shown with its identity and last address and sent the end byte.",
     PortsOptions,
     0,
     Any,
     {"", ""},
     EPortArgument::None,
     1,
     "Exit status: 0 success, 1 failure, 2 usage error, 3 --probe found no tracker.",
     RunPorts},
};

} // namespace

std::span<const TVerbSpec> VerbTable() {
    return Verbs;
}

} // namespace vormel::cli
