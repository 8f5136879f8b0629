// The verbs of vormelctl as the command line knows them: options, operands and help. The texts
// are the English ones, marked for translation (context "VormelctlHelp"); the help translates
// them where it prints them.

#include "verbs.h"

#include <QtGlobal>

#include <cstdint>

namespace vormel::cli {

namespace {

// Describes the command line of vormelctl as constant data. Small constexpr helpers and ready rows
// supply the options that verbs share; one array per verb gathers its rows, and an entry of Verbs
// joins that array to the operand limits, the help texts and the function to run. VerbTable hands
// the finished table out as a read-only view. The order of declaration matters, since each layer
// is built from the ones above it at compile time. The entries only declare rules: no code here
// parses arguments, prints help or enforces a limit.
constexpr std::size_t Any = SIZE_MAX;

// read, write and set share this text, so a change here alters the help of all three. Verbs where
// a status means something else, such as 1 for warnings in check, spell out their own. The macro
// leaves only the literal behind and marks it for the translation tools, so the text must stand
// inside the macro as a literal, not in a variable.
constexpr std::string_view GeneralExit = QT_TRANSLATE_NOOP(
    "VormelctlHelp", "Exit status: 0 success, 1 failure, 2 usage error, 3 no tracker answered.");

// Rows that several verbs share. Where the help says what the option does for that verb, the
// verb gives it; the names, the value and what the option excludes are the row's.
constexpr TOptionInfo Json(std::string_view help, std::string_view excludes = {}) {
    // An empty excludes means the option goes with every other one; show alone passes a name. An
    // exclusion is written on one row of a pair only: json names explain, while the explain row
    // names nothing back. Renaming an option therefore means looking for its old name in the
    // Excludes of other rows too, as these are plain strings the compiler does not check.
    return {.Names = "json", .Help = help, .Excludes = excludes};
}
// --fast and --paced: the line's speed or the window's fixed pace, one at a time.
constexpr TOptionInfo Fast(std::string_view help) {
    // The exclusion is fixed here, so an array that takes a fast row needs a paced row beside it
    // for the name to refer to. The five arrays that use fast, those of check, read, write, set
    // and preview, all have both.
    return {.Names = "fast", .Help = help, .Excludes = "paced"};
}
// No Excludes is given, because the fast row already names this one and the pair needs stating
// only once.
constexpr TOptionInfo Paced(std::string_view help) {
    return {.Names = "paced", .Help = help};
}
// write and set share the name but not the help, as one speaks of writing and the other of
// storing. The row has no ValueName: RunWrite reads it as a plain flag and turns it into
// KeepRecord = false. When set, it also goes into the command RunWrite builds for repeating the
// write, which would otherwise be refused again for want of a record.
constexpr TOptionInfo NoRecord(std::string_view help) {
    return {.Names = "no-record", .Help = help};
}
// The pace of a verb that only reads the tracker.
constexpr TOptionInfo FastRead =
    Fast(QT_TRANSLATE_NOOP("VormelctlHelp", "take each reply as soon as it is in (the default)"));
// check and preview take this row together with FastRead. The read verb builds its own pair
// instead, because its help states how long each pace takes.
constexpr TOptionInfo PacedRead = Paced(QT_TRANSLATE_NOOP(
    "VormelctlHelp", "read at the window's fixed pace instead of the line's speed"));
// This is a finished row and not a helper, since its help is the same wherever it is used. It
// belongs to each verb that can talk to a tracker: check, read, write, set, ports and preview. The
// verbs that work on files or lists alone leave it out. A new verb that opens a port would take it
// as well.
constexpr TOptionInfo TrackerRestarted = {
    .Names = "tracker-restarted",
    .Help = QT_TRANSLATE_NOOP("VormelctlHelp",
                              "the tracker was switched off and on after a cut-off write")};
// encode and set take the settings alike.
constexpr TOptionInfo Lenient = {
    .Names = "lenient",
    .Help = QT_TRANSLATE_NOOP(
        "VormelctlHelp", "store every value as the window does, even one it cannot hold as given")};
// encode and set use this one row, so both promise the same order: the settings of FILE first,
// then those of the arguments. A name given in both places thus ends with the argument's value.
// The ValueName is marked for translation on its own because it is a placeholder shown to the
// user, while the option name "from" is what the code looks up and stays as it is.
constexpr TOptionInfo FromFile = {
    .Names = "from",
    .ValueName = QT_TRANSLATE_NOOP("VormelctlHelp", "FILE"),
    .Help = QT_TRANSLATE_NOOP(
        "VormelctlHelp",
        "first the settings of FILE, Name=value lines as show prints them (- for stdin)"),
    .ValueKind = EArgumentKind::File};

// RunShow tests json before explain, so without the exclusion a command line with both would drop
// the explanations without a word. The array takes its length from its rows; another option needs
// no count changed here.
constexpr TOptionInfo ShowOptions[] = {
    Json(QT_TRANSLATE_NOOP("VormelctlHelp",
                           "one JSON object: numbers as numbers, flags as true or false"),
         "explain"),
    {.Names = "explain",
     .Help = QT_TRANSLATE_NOOP("VormelctlHelp",
                               "each setting's meaning, range and storage below its line")},
};
// Names holds the short and the long form in one string with a comma between them, so -o and
// --output are a single option. That the option is needed is said in the help text only; no field
// of the row marks it as required. Lenient and FromFile are copied in from the shared rows, which
// keeps encode and set in step.
constexpr TOptionInfo EncodeOptions[] = {
    {.Names = "o,output",
     .ValueName = QT_TRANSLATE_NOOP("VormelctlHelp", "FILE"),
     .Help = QT_TRANSLATE_NOOP("VormelctlHelp", "the dump file to write (needed; - for stdout)")},
    Lenient,
    FromFile,
};
// The port row goes with Port = EPortArgument::PortOption in the verb's entry: check takes its
// settings from files or from a tracker, so the port cannot be an operand as it is for read. The
// two pace rows and TrackerRestarted concern the exchange with the tracker and so have a use only
// beside --port.
constexpr TOptionInfo CheckOptions[] = {
    {.Names = "port",
     .ValueName = QT_TRANSLATE_NOOP("VormelctlHelp", "PORT"),
     .Help = QT_TRANSLATE_NOOP("VormelctlHelp",
                               "read the tracker on PORT (confirmed) instead of a file"),
     .ValueKind = EArgumentKind::Port},
    Json(QT_TRANSLATE_NOOP("VormelctlHelp", "the warnings as one JSON object")),
    FastRead,
    PacedRead,
    TrackerRestarted,
};
// The entry of diff sets TroubleExit to 2, as that of check does. Both use 1 for a finding, here
// that the dumps differ, so a missing file or a usage error needs a number of its own for scripts
// to tell the two apart.
constexpr TOptionInfo DiffOptions[] = {
    Json(QT_TRANSLATE_NOOP("VormelctlHelp", "the differences as one JSON object")),
};
// The pace rows are built here with their own help because they quote times, about 1.7 s against
// 13.5 s, both for the two reads a confirmed read makes. These numbers are plain text: a change to
// the pace of the exchange does not alter them, so they must be edited along with it.
constexpr TOptionInfo ReadOptions[] = {
    {.Names = "o,output",
     .ValueName = QT_TRANSLATE_NOOP("VormelctlHelp", "FILE"),
     .Help = QT_TRANSLATE_NOOP("VormelctlHelp",
                               "write the dump to FILE instead of config.qcf (- for stdout)")},
    Fast(QT_TRANSLATE_NOOP("VormelctlHelp",
                           "take each reply as soon as it is in (the default): about 1.7 s")),
    Paced(
        QT_TRANSLATE_NOOP("VormelctlHelp", "both reads at the window's fixed pace: about 13.5 s")),
    TrackerRestarted,
    Json(QT_TRANSLATE_NOOP(
        "VormelctlHelp", "one JSON object: the settings as show gives them, the dump, the backup")),
};
// RunWrite looks only at no-verify, so the verify row exists to let the default be spelled out and
// to reject it beside its opposite. For the stores, paced gives Fixed, fast gives Fast and neither
// gives Remembered. discard-record is the reason the entry allows a single operand: RunWrite
// handles it first and refuses a FILE with it, and without it reports a missing FILE itself.
constexpr TOptionInfo WriteOptions[] = {
    {.Names = "verify",
     .Help = QT_TRANSLATE_NOOP(
         "VormelctlHelp", "read the range back, confirmed, and list what differs (the default)"),
     .Excludes = "no-verify"},
    {.Names = "no-verify",
     .Help = QT_TRANSLATE_NOOP("VormelctlHelp", "do not read the range back")},
    Fast(QT_TRANSLATE_NOOP("VormelctlHelp",
                           "answer-paced stores, unless the tracker needs the fixed pauses")),
    Paced(QT_TRANSLATE_NOOP("VormelctlHelp",
                            "hello, stores and read-back all at the window's fixed pace")),
    {.Names = "discard-record",
     .Help = QT_TRANSLATE_NOOP(
         "VormelctlHelp",
         "drop the record of an unfinished write to PORT instead of writing (no FILE)")},
    TrackerRestarted,
    NoRecord(QT_TRANSLATE_NOOP("VormelctlHelp",
                               "write even when no record of the write can be kept: a write "
                               "cut off then goes unnoticed")),
};
// The output row has the same names as in encode but another meaning: here FILE receives the dump
// as it was before the change, not the result. There is no row to turn the read-back off, unlike
// in write. In the verb's entry the first operand has the kind Port and the later ones Setting,
// since set takes one port followed by any number of Name=value arguments.
constexpr TOptionInfo SetOptions[] = {
    {.Names = "o,output",
     .ValueName = QT_TRANSLATE_NOOP("VormelctlHelp", "FILE"),
     .Help = QT_TRANSLATE_NOOP(
         "VormelctlHelp", "write the dump of the Read before the change to FILE, not config.qcf")},
    Fast(QT_TRANSLATE_NOOP("VormelctlHelp",
                           "answer-paced stores too, unless the tracker needs fixed pauses")),
    Paced(QT_TRANSLATE_NOOP("VormelctlHelp",
                            "read and store at the window's fixed pace instead of the line's "
                            "speed")),
    NoRecord(QT_TRANSLATE_NOOP("VormelctlHelp",
                               "store even when no record of the write can be kept: a write "
                               "cut off then goes unnoticed")),
    Lenient,
    FromFile,
    TrackerRestarted,
    Json(QT_TRANSLATE_NOOP(
        "VormelctlHelp",
        "one JSON object: the changes, the addresses stored, the verification, the dump")),
};

// Without probe nothing is sent to a port, so TrackerRestarted matters only together with it. The
// exit status 3 in the entry's text is likewise tied to probe, since a plain listing asks no
// tracker for an answer.
constexpr TOptionInfo PortsOptions[] = {
    {.Names = "probe",
     .Help = QT_TRANSLATE_NOOP(
         "VormelctlHelp",
         "send the hello to each port nobody holds and mark where a tracker answers")},
    Json(QT_TRANSLATE_NOOP("VormelctlHelp", "the ports as one JSON object")),
    TrackerRestarted,
};
// The entry sets MaxOperands to 0, so options are all this verb takes. The help names the members
// of the JSON output and gives the time as UTC; both must follow any change to what RunBackups
// prints.
constexpr TOptionInfo BackupsOptions[] = {
    Json(QT_TRANSLATE_NOOP("VormelctlHelp",
                           "the backups as one JSON object: path, size, time (UTC)")),
};

// The values in brackets at the end of the help texts are the defaults, and they stand here as
// text only, so a changed default must be changed in both places. The units are those the user
// types: the default speed of 50 km/h is about 27 knots in the frame, the altitude of 100 m about
// 328 feet. ValueKind is None for the sample values and the tracker count because they are neither
// a file nor a port.
constexpr TOptionInfo PreviewOptions[] = {
    {.Names = "port",
     .ValueName = QT_TRANSLATE_NOOP("VormelctlHelp", "PORT"),
     .Help = QT_TRANSLATE_NOOP("VormelctlHelp",
                               "read the tracker on PORT (confirmed) instead of files"),
     .ValueKind = EArgumentKind::Port},
    {.Names = "at",
     .ValueName = QT_TRANSLATE_NOOP("VormelctlHelp", "LAT,LON"),
     .Help = QT_TRANSLATE_NOOP("VormelctlHelp",
                               "the sample position in degrees, north and east positive (0,0)"),
     .ValueKind = EArgumentKind::None},
    {.Names = "course",
     .ValueName = QT_TRANSLATE_NOOP("VormelctlHelp", "DEGREES"),
     .Help = QT_TRANSLATE_NOOP("VormelctlHelp", "the sample course, 0 to 360 (90)"),
     .ValueKind = EArgumentKind::None},
    {.Names = "speed",
     .ValueName = QT_TRANSLATE_NOOP("VormelctlHelp", "KMH"),
     .Help = QT_TRANSLATE_NOOP("VormelctlHelp", "the sample speed in km/h, sent in knots (50)"),
     .ValueKind = EArgumentKind::None},
    {.Names = "altitude",
     .ValueName = QT_TRANSLATE_NOOP("VormelctlHelp", "METRES"),
     .Help =
         QT_TRANSLATE_NOOP("VormelctlHelp", "the sample altitude in metres, sent in feet (100)"),
     .ValueKind = EArgumentKind::None},
    {.Names = "trackers",
     .ValueName = QT_TRANSLATE_NOOP("VormelctlHelp", "N"),
     .Help = QT_TRANSLATE_NOOP(
         "VormelctlHelp", "the channel time of N trackers alike on one channel, 1 to 1000 (1)"),
     .ValueKind = EArgumentKind::None},
    Json(QT_TRANSLATE_NOOP("VormelctlHelp",
                           "one JSON object a file; an array of them for several files")),
    FastRead,
    PacedRead,
    TrackerRestarted,
};
// RunSymbols asks for this option by the string "json", which has to equal the Names that the Json
// helper fills in. The compiler does not compare the two.
constexpr TOptionInfo SymbolsOptions[] = {
    Json(QT_TRANSLATE_NOOP("VormelctlHelp", "the symbols as one JSON object")),
};

// Designated initializers must follow the order in which TVerbInfo declares its members, and a
// member left out keeps its default; encode, for one, gives no MinOperands. Any is the largest
// std::size_t, so no count of operands can exceed it. Required names the operands by position for
// the first two places, with "" where there is no second: diff gives A.qcf and B.qcf, read gives
// PORT and "". write names both although its minimum is 1, because FILE is needed unless a record
// is being dropped. A new verb needs its entry here and a Run function declared in verbs.h.
constexpr TVerbInfo Verbs[] = {
    {
        .Name = "show",
        .Operands = QT_TRANSLATE_NOOP("VormelctlHelp", "FILE..."),
        .Summary = QT_TRANSLATE_NOOP("VormelctlHelp", "print the settings held in a dump file"),
        .Description = QT_TRANSLATE_NOOP(
            "VormelctlHelp",
            "Prints the settings held in the dump FILE, one "
            "Name=value line each. A dump shorter than\n"
            "128 bytes is noted on standard error; the addresses it does not hold read as 0. With\n"
            "several files, each file's settings follow a line '# FILE'; --json gives one object\n"
            "with a member for each file. The exit status is the worst of the files'."),
        .Options = ShowOptions,
        .MinOperands = 1,
        .MaxOperands = Any,
        .Required = {QT_TRANSLATE_NOOP("VormelctlHelp", "FILE"), ""},
        .ExitStatus =
            QT_TRANSLATE_NOOP("VormelctlHelp", "Exit status: 0 success, 1 failure, 2 usage error."),
        .Run = RunShow,
    },
    {
        .Name = "encode",
        .Operands = QT_TRANSLATE_NOOP("VormelctlHelp", "[Name=value ...] -o FILE"),
        .Summary =
            QT_TRANSLATE_NOOP("VormelctlHelp", "write a dump from the window's start values"),
        .Description = QT_TRANSLATE_NOOP(
            "VormelctlHelp",
            "Writes the dump FILE from the window's start values with the named settings "
            "replaced:\n"
            "first those of --from's file (show's output read back), then those of the arguments.\n"
            "A value is everything after the first '=', blanks included; a name may be in any\n"
            "case; flags take yes/no, true/false, on/off or 1/0."),
        .Options = EncodeOptions,
        .MaxOperands = Any,
        .ExitStatus =
            QT_TRANSLATE_NOOP("VormelctlHelp", "Exit status: 0 success, 1 failure, 2 usage error."),
        .Run = RunEncode,
        .FirstOperandKind = EArgumentKind::Setting,
        .LaterOperandKind = EArgumentKind::Setting,
    },
    {
        .Name = "check",
        .Operands = QT_TRANSLATE_NOOP("VormelctlHelp", "FILE... | --port PORT"),
        .Summary = QT_TRANSLATE_NOOP("VormelctlHelp", "warn about settings unfit for the air"),
        .Description = QT_TRANSLATE_NOOP(
            "VormelctlHelp",
            "Warns about settings in the dump FILE, or in "
            "the tracker on PORT, that would put a bad\n"
            "frame on the air: one line a warning. With "
            "--port the tracker's dump is not written; a\n"
            "backup of the Read is kept. Several files are checked as show shows them: each under\n"
            "a line '# FILE', then one verdict line over them all, or one JSON object with a\n"
            "member for each; the exit status is the worst of the files'."),
        .Options = CheckOptions,
        .MaxOperands = Any,
        .Port = EPortArgument::PortOption,
        .TroubleExit = 2,
        .ExitStatus = QT_TRANSLATE_NOOP(
            "VormelctlHelp",
            "Exit status: 0 no warnings, 1 warnings, 2 trouble (a missing file, a usage error, a\n"
            "port that fails), 3 no tracker answered."),
        .Run = RunCheck,
    },
    {
        .Name = "diff",
        .Operands = QT_TRANSLATE_NOOP("VormelctlHelp", "A.qcf B.qcf"),
        .Summary = QT_TRANSLATE_NOOP("VormelctlHelp", "the settings that differ between two dumps"),
        .Description = QT_TRANSLATE_NOOP(
            "VormelctlHelp",
            "Prints the settings that differ between the dumps A.qcf and B.qcf, the addresses of\n"
            "differing bytes that no setting shows, and a difference in length."),
        .Options = DiffOptions,
        .MinOperands = 2,
        .MaxOperands = 2,
        .Required = {QT_TRANSLATE_NOOP("VormelctlHelp", "A.qcf"),
                     QT_TRANSLATE_NOOP("VormelctlHelp", "B.qcf")},
        .TroubleExit = 2,
        .ExitStatus =
            QT_TRANSLATE_NOOP("VormelctlHelp", "Exit status: 0 no differences, 1 differences, "
                                               "2 trouble (a missing file, a usage error)."),
        .Run = RunDiff,
    },
    {
        .Name = "backups",
        .Operands = "",
        .Summary = QT_TRANSLATE_NOOP("VormelctlHelp", "list the kept backups, newest first"),
        .Description = QT_TRANSLATE_NOOP(
            "VormelctlHelp",
            "Lists the backups kept from earlier Reads, newest first, one path a line; with none,\n"
            "says so on standard error."),
        .Options = BackupsOptions,
        .MaxOperands = 0,
        .ExitStatus =
            QT_TRANSLATE_NOOP("VormelctlHelp", "Exit status: 0 success, 1 failure, 2 usage error."),
        .Run = RunBackups,
    },
    {
        .Name = "read",
        .Operands = QT_TRANSLATE_NOOP("VormelctlHelp", "PORT"),
        .Summary =
            QT_TRANSLATE_NOOP("VormelctlHelp", "read the tracker into a dump file and print it"),
        .Description = QT_TRANSLATE_NOOP(
            "VormelctlHelp",
            "Reads the tracker on PORT, confirmed: the "
            "whole range is read twice in one exchange and\n"
            "counts only when both reads agree byte for byte "
            "and no byte beyond the replies was seen.\n"
            "The dump goes to config.qcf (or FILE) with "
            "a backup, and the settings are printed as\n"
            "show prints them. The place of the dump is checked before the port is opened."),
        .Options = ReadOptions,
        .MinOperands = 1,
        .MaxOperands = 1,
        .Required = {QT_TRANSLATE_NOOP("VormelctlHelp", "PORT"), ""},
        .Port = EPortArgument::FirstOperand,
        .ExitStatus = GeneralExit,
        .Run = RunRead,
        .FirstOperandKind = EArgumentKind::Port,
    },
    {
        .Name = "write",
        .Operands = QT_TRANSLATE_NOOP("VormelctlHelp", "PORT FILE"),
        .Summary = QT_TRANSLATE_NOOP("VormelctlHelp", "store a dump file into the tracker"),
        .Description = QT_TRANSLATE_NOOP(
            "VormelctlHelp",
            "Stores the dump FILE into the tracker on PORT, "
            "over the range the tracker reports, then\n"
            "reads it back (confirmed) and lists every "
            "setting and address that differs. A dump whose\n"
            "length is not that range is refused after the hello, before anything is stored.\n"
            "The stores keep the fixed pauses, which every tracker takes, unless an answer-paced\n"
            "write to a tracker of the same identity has verified before (or --fast asks for\n"
            "it); answer-paced stores that read back otherwise are stored again at the fixed\n"
            "pauses, and the tracker is remembered as needing them.\n"
            "Each write is recorded until it ends: verified, or with --no-verify once every "
            "store\n"
            "is sent. A verified write of the whole range ends the record of any earlier write "
            "to\n"
            "the same tracker; --discard-record drops a record. A write that cannot keep its "
            "record\n"
            "does not start, unless --no-record is given."),
        .Options = WriteOptions,
        .MinOperands = 1,
        .MaxOperands = 2,
        .Required = {QT_TRANSLATE_NOOP("VormelctlHelp", "PORT"),
                     QT_TRANSLATE_NOOP("VormelctlHelp", "FILE")},
        .Port = EPortArgument::FirstOperand,
        .ExitStatus = GeneralExit,
        .Run = RunWrite,
        .FirstOperandKind = EArgumentKind::Port,
    },
    {
        .Name = "set",
        .Operands = QT_TRANSLATE_NOOP("VormelctlHelp", "PORT [--from FILE] Name=value ..."),
        .Summary = QT_TRANSLATE_NOOP("VormelctlHelp", "change settings in the tracker"),
        .Description = QT_TRANSLATE_NOOP(
            "VormelctlHelp",
            "Reads the tracker on PORT, confirmed (its dump "
            "and backup kept as by read), changes the\n"
            "named settings, stores only the addresses whose "
            "bytes change and reads those back,\n"
            "confirmed, to compare, all after one hello. Prints each setting whose stored value\n"
            "changed, old -> new. The stores keep the fixed pauses unless --fast asks otherwise.\n"
            "--from FILE names settings as encode --from takes them; the arguments "
            "come after it."),
        .Options = SetOptions,
        .MinOperands = 1,
        .MaxOperands = Any,
        .Required = {QT_TRANSLATE_NOOP("VormelctlHelp", "PORT"), ""},
        .Port = EPortArgument::FirstOperand,
        .ExitStatus = GeneralExit,
        .Run = RunSet,
        .FirstOperandKind = EArgumentKind::Port,
        .LaterOperandKind = EArgumentKind::Setting,
    },
    {
        .Name = "ports",
        .Operands = QT_TRANSLATE_NOOP("VormelctlHelp", "[DEVICE ...]"),
        .Summary =
            QT_TRANSLATE_NOOP("VormelctlHelp", "list the serial ports; --probe finds the trackers"),
        .Description =
            QT_TRANSLATE_NOOP("VormelctlHelp", "Lists the serial ports the system has (or the "
                                               "DEVICEs named): device, stable by-id name,\n"
                                               "description, USB vendor:product and the programs "
                                               "holding it. Nothing is sent to any port\n"
                                               "without --probe; with it, each port nobody "
                                               "holds gets the hello, one at a time, and one\n"
                                               "where a tracker answers is shown with its "
                                               "identity and last address and sent the end byte."),
        .Options = PortsOptions,
        .MaxOperands = Any,
        .ExitStatus = QT_TRANSLATE_NOOP(
            "VormelctlHelp",
            "Exit status: 0 success, 1 failure, 2 usage error, 3 --probe found no tracker."),
        .Run = RunPorts,
        .FirstOperandKind = EArgumentKind::Port,
        .LaterOperandKind = EArgumentKind::Port,
    },
    {
        .Name = "preview",
        .Operands = QT_TRANSLATE_NOOP("VormelctlHelp", "FILE... | --port PORT"),
        .Summary = QT_TRANSLATE_NOOP(
            "VormelctlHelp", "the frames the tracker sends, their airtime and SmartBeaconing"),
        .Description = QT_TRANSLATE_NOOP(
            "VormelctlHelp",
            "Prints what the tracker with the settings of each dump FILE (or of the tracker on "
            "PORT)\n"
            "sends: each frame in the monitor form SOURCE>DESTINATION,DIGIPEATER:INFORMATION, "
            "from\n"
            "the memory's own address fields, with an APRS position report (course/speed and\n"
            "altitude when they are on) and the beacon text as its comment; its bits on the air\n"
            "(flags, addresses, control, PID, information, check sequence, stuffed bits) and its\n"
            "airtime at 1200 bit/s with the Tx delay. The tracker puts the beacon text into every\n"
            "n-th frame, n the BeaconTextInterval (0 and 1 are assumed to mean every frame), and\n"
            "sends frame n of every n via the path and the others direct, n the PathingRate (an\n"
            "assumed rule, counted the same way; 0 and 1 send every frame via the path). The\n"
            "channel time counts the copies digipeaters send of a frame via the path, as many as\n"
            "its hops (WIDE2-2: 2), each as long as the frame: at least what the channel carries;\n"
            "with --trackers for a group of trackers alike. Position, course,\n"
            "speed and altitude come from the tracker's GPS; the preview takes samples (standard\n"
            "error says which). Then the symbol by name, SmartBeaconing at a handful of speeds "
            "with\n"
            "the channel time an hour it costs, the beacon interval's cost where SmartBeaconing\n"
            "does not set the pace, and the warnings of check. SmartBeaconing: the "
            "slow\n"
            "rate below the low speed and standing still, the fast rate above the high speed, and\n"
            "between them the fast rate times the high speed divided by the speed; beacons on a\n"
            "turn are no setting of the tracker and left out. Several files are each headed by\n"
            "their name."),
        .Options = PreviewOptions,
        .MaxOperands = Any,
        .Port = EPortArgument::PortOption,
        .ExitStatus = QT_TRANSLATE_NOOP(
            "VormelctlHelp", "Exit status: 0 success, 1 failure (of any file), 2 usage error, 3 no "
                             "tracker answered."),
        .Run = RunPreview,
    },
    {
        .Name = "symbols",
        .Operands = QT_TRANSLATE_NOOP("VormelctlHelp", "[WORD ...]"),
        .Summary = QT_TRANSLATE_NOOP("VormelctlHelp", "the APRS symbols by name"),
        .Description = QT_TRANSLATE_NOOP(
            "VormelctlHelp",
            "Lists the APRS symbols: table, code and name, one a line; with WORDs, those whose "
            "name\n"
            "holds every WORD (any case), or whose two characters are a WORD (\"/>\"). The table\n"
            "\"/\" is the primary one, \"\\\" the alternate one; in place of \"\\\" an overlay\n"
            "character 0-9 or A-Z may stand, shown on the alternate table's symbol."),
        .Options = SymbolsOptions,
        .MaxOperands = Any,
        .ExitStatus = QT_TRANSLATE_NOOP(
            "VormelctlHelp", "Exit status: 0 success, 1 no symbol matches, 2 usage error."),
        .Run = RunSymbols,
        .FirstOperandKind = EArgumentKind::None,
        .LaterOperandKind = EArgumentKind::None,
    },
};

} // namespace

// Verbs has internal linkage, so other source files reach the table through this function. The
// span holds just a pointer and a length and copies no entry. Callers may keep it, or references
// into it, for the whole run, because the array has static storage and is never changed.
std::span<const TVerbInfo> VerbTable() {
    // The array converts to the span by itself and its length comes from its type, so a verb added
    // to the table is included without a count to update.
    return Verbs;
}

} // namespace vormel::cli
