/*
 * Turns the program's arguments into the run of one verb, and its outcome into an exit code.
 * RunCommandLine answers a leading request for help, the version or the completion table and hands
 * a known verb to RunVerb, which lets QCommandLineParser sort the arguments, refuses what does not
 * fit the verb's table entry and builds a TVerbArgs. RunParsed then calls the verb, turns
 * exceptions into messages and ends in FinishOutput, so that output that could not be written is
 * reported. The help texts come from the same tables that steer the parsing.
 */
#include "command_line.h"

#include "cli_messages.h"
#include "help_text.h"
#include "settings_help.h"
#include "usage_error.h"

#include "config/field_names.h"
#include "config/user_text.h"
#include "link/stop_request.h"
#include "link/transfer_stopped.h"
#include "link/vacomm_error.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace vormel::cli {

namespace {

constexpr std::string_view Program = "vormelctl";
// AllOptions adds this one and VersionOption to the options of a verb, and RunVerb answers both
// before it builds a TVerbArgs, so a verb's Run is not called for them.
constexpr TOptionInfo HelpOption{"h,help", "",
                                 QT_TRANSLATE_NOOP("VormelctlHelp", "print this help and exit")};
constexpr TOptionInfo VersionOption{
    "version", "", QT_TRANSLATE_NOOP("VormelctlHelp", "print the version and exit")};

// Arguments travel through Qt as Latin-1, one character a byte, so that every byte typed
// (a file name that is no UTF-8) comes back unchanged.
QString ToQt(std::string_view bytes) {
    // The two bytes of a UTF-8 "é", C3 A9, become the two characters U+00C3 and U+00A9, and FromQt
    // makes the same two bytes of them again.
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}
std::string FromQt(const QString& text) {
    // Meant for text that went in through ToQt or is plain ASCII: a character above U+00FF has no
    // Latin-1 byte and would be lost.
    return text.toLatin1().toStdString();
}

} // namespace

std::vector<std::string_view> NamesOf(const TOptionInfo& option) {
    std::vector<std::string_view> names;
    std::string_view rest = option.Names;
    // For "o,output" the first round takes "o" and leaves "output"; the second finds no comma, so
    // substr takes all that is left and the loop ends. The views point into the text of
    // option.Names and are valid as long as that is.
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        names.push_back(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return names;
}

std::string_view LongName(const TOptionInfo& option) {
    // The long name is the one listed last, so a table entry must name its short form first and
    // hold at least one name: back() needs a vector that is not empty.
    return NamesOf(option).back();
}

namespace {

std::string UsageLine(const TVerbInfo& verb) {
    if (verb.Operands.empty())
        return Fill(Tr("VormelctlHelp", "usage: vormelctl %1 [options]"), {verb.Name});
    return Fill(Tr("VormelctlHelp", "usage: vormelctl %1 [options] %2"),
                {verb.Name, HelpTr(verb.Operands)});
}

std::string ProgramUsage() {
    return Tr("VormelctlHelp", "usage: vormelctl VERB [options] [ARGUMENTS]");
}

// The help verb's operands as the verb list shows them, and its usage line.
std::string HelpVerbUsage() {
    return Tr("VormelctlHelp", "help [VERB | settings]");
}
std::string HelpVerbUsageLine() {
    return Fill(Tr("VormelctlHelp", "usage: vormelctl %1"), {HelpVerbUsage()});
}

// "-o, --output FILE" and "    --fast".
std::string OptionColumn(const TOptionInfo& option) {
    std::string column;
    for (std::string_view name : NamesOf(option)) {
        if (!column.empty())
            column += ", ";
        column += (name.size() == 1 ? "-" : "--") + std::string(name);
    }
    // An option without a short name starts with four blanks, the width of "-o, ", so that the
    // long names stand below each other.
    if (NamesOf(option).front().size() > 1)
        column.insert(0, "    ");
    if (!option.ValueName.empty())
        column += " " + HelpTr(option.ValueName);
    return column;
}

} // namespace

std::vector<TOptionInfo> AllOptions(const TVerbInfo& verb) {
    std::vector<TOptionInfo> options(verb.Options.begin(), verb.Options.end());
    options.push_back(HelpOption);
    options.push_back(VersionOption);
    return options;
}

namespace {

std::string OptionsHelp(const std::vector<TOptionInfo>& options) {
    // The widest column must be known before the first line is written. Widths are counted with
    // Characters, not size(), because a translated value name may take more bytes than characters.
    std::size_t width = 0;
    for (const TOptionInfo& option : options)
        width = std::max(width, Characters(OptionColumn(option)));
    std::string text = Tr("VormelctlHelp", "Options:") + "\n";
    for (const TOptionInfo& option : options) {
        const std::string column = OptionColumn(option);
        // Pads to two blanks past the widest column: with a width of 17, a column of 10 characters
        // gets 9 blanks and one of 17 gets 2.
        text += "  " + column + std::string(width + 2 - Characters(column), ' ') +
                HelpTr(option.Help) + "\n";
    }
    return text;
}

// The setting names, in lines of at most 80 characters after `lead`.
std::string SettingNames(std::string lead) {
    std::string text;
    std::string line = std::move(lead);
    for (const TFieldInfo& field : FieldTable()) {
        const std::string name = std::string(field.Name) + ",";
        // The 1 stands for the blank before the name, and name already has its comma. A line of 70
        // characters still takes a name of 9 (70 + 1 + 9 = 80), while one of 10 starts a new line.
        if (Characters(line) + 1 + name.size() > 80) {
            text += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + name;
    }
    // Each name was added with a comma, so the last character is the comma after the last name,
    // and it becomes the full stop. This counts on a table with at least one field.
    line.back() = '.';
    return text + line + "\n";
}

std::string VerbHelp(const TVerbInfo& verb) {
    return UsageLine(verb) + "\n\n" + Wrapped(HelpTr(verb.Description), HelpColumns) + "\n" +
           OptionsHelp(AllOptions(verb)) + "\n" + Wrapped(HelpTr(verb.ExitStatus), HelpColumns);
}

std::string ProgramHelp(std::span<const TVerbInfo> verbs) {
    std::string text =
        ProgramUsage() + "\n\n" +
        Wrapped(Tr("VormelctlHelp", "Reads, checks and writes the configuration of an APRS "
                                    "position tracker and the dump files\nthat hold it."),
                HelpColumns) +
        "\n" + Tr("VormelctlHelp", "Verbs:") + "\n";
    // The verbs of the table, then help, which the command line answers itself.
    std::vector<std::pair<std::string, std::string>> rows;
    // All rows, the one for help included, are collected before any is added to the text, as the
    // padding depends on the widest of them.
    std::size_t width = 0;
    for (const TVerbInfo& verb : verbs)
        rows.emplace_back(std::string(verb.Name) + " " + HelpTr(verb.Operands),
                          HelpTr(verb.Summary));
    rows.emplace_back(HelpVerbUsage(),
                      Tr("VormelctlHelp", "this help, a verb's, or each setting's"));
    for (const auto& row : rows)
        width = std::max(width, Characters(row.first));
    for (const auto& [column, summary] : rows)
        text += "  " + column + std::string(width + 2 - Characters(column), ' ') + summary + "\n";
    text += "\n" +
            Wrapped(Tr("VormelctlHelp", "'vormelctl VERB --help' tells all about a verb and its "
                                        "options, 'vormelctl help settings'\nabout each setting."),
                    HelpColumns) +
            "\n" +
            Wrapped(Tr("VormelctlHelp",
                       "PORT is a serial device: /dev/ttyUSB0, or ttyUSB0 for the device of that "
                       "name in /dev,\nor COM1 to COM9 for /dev/ttyS0 to /dev/ttyS8."),
                    HelpColumns) +
            "\n" + SettingNames(Tr("VormelctlHelp", "Settings (Name=value):")) +
            Wrapped(Tr("VormelctlHelp", "Texts are UTF-8; names may be in any case;\nflags take "
                                        "yes or no (or true/false, on/off, 1/0)."),
                    HelpColumns) +
            "\n" + OptionsHelp({HelpOption, VersionOption}) + "\n" +
            Wrapped(Tr("VormelctlHelp", "Exit status: 0 success, 1 failure, 2 usage error, 3 no "
                                        "tracker answered; diff and check:\n0 nothing found, 1 "
                                        "differences or warnings found, 2 trouble."),
                    HelpColumns);
    return text;
}

std::string VersionText() {
    return std::string(Program) + " " VORMEL_VERSION "\n";
}

// The text of a parse error in the house style and the user's language: "missing value after
// '--port'". The parser speaks English here (vormelctl runs no QCoreApplication to translate it),
// so its two texts about an option's value are known.
std::string ParseError(const QString& qtText) {
    // Static, so that the expression is built once. The group catches the option as the parser
    // quotes it, between the apostrophes.
    static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
    static const QRegularExpression unexpected(
        QStringLiteral("^Unexpected value after '(.*)'\\.$"));
    if (const auto match = missing.match(qtText); match.hasMatch())
        return Fill(Tr("VormelctlHelp", "missing value after '%1'"), {FromQt(match.captured(1))});
    if (const auto match = unexpected.match(qtText); match.hasMatch())
        return Fill(Tr("VormelctlHelp", "unexpected value after '%1'"),
                    {FromQt(match.captured(1))});
    // Any other text of the parser is kept in its own words: only a closing full stop goes, and a
    // first letter from A to Z is made small, to suit a message that follows "vormelctl: ".
    std::string text = FromQt(qtText);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    if (!text.empty() && text.front() >= 'A' && text.front() <= 'Z')
        text.front() = char(text.front() - 'A' + 'a');
    return text;
}

// The verb's outcome once standard output has taken everything: output that could not be
// written is trouble.
int FinishOutput(const TVerbInfo& verb, int code) {
    // Cleared so that an old errno is not blamed. When an earlier write failed and only ferror
    // still tells of it, errno can be 0 here, and the general "write error" is printed instead.
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return code;
    PrintAbout(Tr("VormelctlHelp", "standard output"),
               errno != 0 ? std::string(std::strerror(errno)) : Tr("VormelctlHelp", "write error"));
    // Only 0 and 1 give way to the trouble code: with a TroubleExit of 2 both become 2, as an
    // answer nobody could read is no answer. Other codes, such as 3 or 128 plus a signal, already
    // tell of a failure and stay.
    return code == 0 || code == 1 ? std::max(code, verb.TroubleExit) : code;
}

// Prints text for the user on standard output: 0, or 1 when it cannot be written.
int PrintOut(const std::string& text) {
    // The result of fputs can be left aside: a failed write sets the stream's error flag, which
    // ferror finds after the flush.
    std::fputs(text.c_str(), stdout);
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    PrintAbout(Tr("VormelctlHelp", "standard output"),
               errno != 0 ? std::string(std::strerror(errno)) : Tr("VormelctlHelp", "write error"));
    return 1;
}

int RunParsed(const TVerbArgs& args) {
    const TVerbInfo& verb = args.Verb();
    // Holds unless Run returns: a handler that falls through to the end leaves the verb's trouble
    // code in place.
    int code = verb.TroubleExit;
    // The handlers go from the narrow to the wide. A stopped transfer also passes for an
    // EVaCommError, and a logic_error is a std::exception, so in another order the wider handler
    // would take them first.
    try {
        code = verb.Run(args);
    } catch (const ETransferStopped& stopped) {
        // Ended on a signal, as the shell would say of a program the signal killed.
        PrintPortError(args.Port(), stopped);
        // Signal 2, SIGINT, gives 130. FinishOutput still flushes and reports a failed write, but
        // does not replace a code this high.
        return FinishOutput(verb, 128 + StopSignal());
    } catch (const EVaCommError& error) {
        PrintPortError(args.Port(), error);
    } catch (const std::logic_error& fault) {
        // Never a refusal of what the user asked: those are ERequestRefused.
        PrintMessage(Fill(Tr("VormelctlHelp", "internal error: %1"), {fault.what()}));
    } catch (const std::exception& error) {
        PrintMessage(error.what());
    }
    return FinishOutput(verb, code);
}

int RunVerb(const TVerbInfo& verb, const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    // Letters after a single dash are short options: "-oFILE" is -o with the value FILE, not an
    // option named "oFILE".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const std::vector<TOptionInfo> options = AllOptions(verb);
    // Runs parallel to options: entry i of both is the same option, which the loops below rely on.
    std::vector<QCommandLineOption> qtOptions;
    for (const TOptionInfo& option : options) {
        QStringList names;
        for (std::string_view name : NamesOf(option))
            names << ToQt(name);
        // An empty value name makes this a flag for Qt, by the same test that sorts the given
        // options into flags and values below.
        qtOptions.emplace_back(names, ToQt(option.Help), ToQt(option.ValueName));
        parser.addOption(qtOptions.back());
    }
    // The parser takes the first entry for the program's name and skips it; without it the first
    // real argument would be lost.
    QStringList qtArguments{ToQt(Program)};
    for (const std::string& argument : arguments)
        qtArguments << ToQt(argument);

    const auto usageError = [&](const std::string& why) {
        return PrintUsageError(verb.Name, why, UsageLine(verb));
    };
    // parse() only reports a failure, where process() would print its own message and exit, so the
    // wording and the exit code are decided here.
    if (!parser.parse(qtArguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            return usageError(ParseError(parser.errorText()));
        // The parser gives the names without their dashes, so they are put back by length. Only
        // the first unknown option is named.
        const std::string name = FromQt(unknown.front());
        return usageError(Fill(Tr("VormelctlHelp", "unknown option '%1'"),
                               {(name.size() == 1 ? "-" : "--") + name}));
    }

    // An option given twice, or with one it excludes, leaves the user's intent open.
    const QStringList given = parser.optionNames();
    for (std::size_t i = 0; i < options.size(); ++i) {
        // The parser lists an option once for each time it was given, under the name that was
        // typed. Counting all names of the option together catches "-o A --output=B" as well as
        // the same name twice.
        const auto times = std::count_if(given.begin(), given.end(), [&](const QString& name) {
            return qtOptions[i].names().contains(name);
        });
        if (times > 1)
            return usageError(
                Fill(Tr("VormelctlHelp", "--%1 given twice"), {LongName(options[i])}));
        // Both options must be set, so it is enough that one of the two names the other in
        // Excludes.
        if (parser.isSet(qtOptions[i]) && !options[i].Excludes.empty() &&
            parser.isSet(ToQt(options[i].Excludes)))
            return usageError(Fill(Tr("VormelctlHelp", "--%1 or --%2, not both"),
                                   {LongName(options[i]), options[i].Excludes}));
    }

    std::vector<std::pair<std::string, std::string>> values;
    std::vector<std::string> flags;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (!parser.isSet(qtOptions[i]))
            continue;
        // Stored under the long name whichever was typed, since TVerbArgs looks options up by it:
        // "-o a.qcf" becomes the pair "output" and "a.qcf".
        const std::string name(LongName(options[i]));
        if (options[i].ValueName.empty())
            flags.push_back(name);
        else
            values.emplace_back(name, FromQt(parser.value(qtOptions[i])));
    }
    // Comes before the operands are checked, so that a verb that needs a port can be asked for its
    // help without one. With --version given too, help wins.
    if (std::find(flags.begin(), flags.end(), "help") != flags.end())
        return PrintOut(VerbHelp(verb));
    if (std::find(flags.begin(), flags.end(), "version") != flags.end())
        return PrintOut(VersionText());

    std::vector<std::string> operands;
    for (const QString& operand : parser.positionalArguments())
        operands.push_back(FromQt(operand));
    if (operands.size() < verb.MinOperands) {
        // At most the two named first operands: "missing A.qcf and B.qcf".
        if (operands.empty() && verb.MinOperands >= 2)
            return usageError(Fill(Tr("VormelctlHelp", "missing %1 and %2"),
                                   {HelpTr(verb.Required[0]), HelpTr(verb.Required[1])}));
        // The number of operands given is the index of the first one missing: none asks for
        // Required[0], one for Required[1]. The index stops at 1 because Required holds two names.
        return usageError(Fill(Tr("VormelctlHelp", "missing %1"),
                               {HelpTr(verb.Required[std::min<std::size_t>(operands.size(), 1)])}));
    }
    // Counting from 0, the operand at MaxOperands is the first one too many: operands[1] for a
    // verb that takes one.
    if (operands.size() > verb.MaxOperands)
        return usageError(
            Fill(Tr("VormelctlHelp", "too many arguments: '%1' is one more than %2 takes"),
                 {operands[verb.MaxOperands], verb.Name}));
    // The three lists are moved out here, so from now on they are read through args.
    TVerbArgs args(verb, std::move(operands), std::move(values), std::move(flags));
    // Value("port") is asked only of a verb with PortOption, because it throws for an option the
    // verb does not list. A --port left out passes here and is the verb's own matter; one given as
    // "--port=" is refused.
    const bool portGiven = verb.Port == EPortArgument::FirstOperand ||
                           (verb.Port == EPortArgument::PortOption && args.Value("port"));
    if (portGiven && args.Port().empty())
        return usageError(Tr("VormelctlHelp", "the port name is empty"));
    return RunParsed(args);
}

} // namespace

// Keeps a pointer to the verb, not a copy, so the TVerbInfo must outlive this object.
TVerbArgs::TVerbArgs(const TVerbInfo& verb, std::vector<std::string> operands,
                     std::vector<std::pair<std::string, std::string>> values,
                     std::vector<std::string> flags)
    : Verb_(&verb), Operands_(std::move(operands)), Values_(std::move(values)),
      Flags_(std::move(flags)) {}

// Searches the verb's own options only, so "help" and "version" throw as well. Flag and Value both
// come through here, so a misspelt name in a verb's code ends as an internal error instead of
// looking like an option that was not given.
const TOptionInfo& TVerbArgs::Option(std::string_view name) const {
    for (const TOptionInfo& option : Verb_->Options)
        if (LongName(option) == name)
            return option;
    throw std::logic_error("vormelctl " + std::string(Verb_->Name) + " has no option --" +
                           std::string(name));
}

bool TVerbArgs::Flag(std::string_view name) const {
    // Flags and options with a value are kept in separate lists; without this test, asking for the
    // wrong sort would quietly answer "not given".
    if (!Option(name).ValueName.empty())
        throw std::logic_error("--" + std::string(name) + " takes a value");
    return std::find(Flags_.begin(), Flags_.end(), name) != Flags_.end();
}

std::optional<std::string> TVerbArgs::Value(std::string_view name) const {
    if (Option(name).ValueName.empty())
        throw std::logic_error("--" + std::string(name) + " is a flag");
    // Stays without a value when the option was not given, while "--output=" gives an empty
    // string: callers can tell the two apart.
    std::optional<std::string> value;
    for (const auto& [option, given] : Values_)
        if (option == name)
            value = given;
    return value;
}

std::string TVerbArgs::Port() const {
    switch (Verb_->Port) {
    case EPortArgument::FirstOperand:
        return Operands_.empty() ? std::string() : Operands_.front();
    case EPortArgument::PortOption:
        // A verb with PortOption must list an option whose long name is "port", or Value throws.
        // An option not given and an empty one both come out as an empty string.
        return Value("port").value_or(std::string());
    case EPortArgument::None:
        break;
    }
    return {};
}

int TVerbArgs::UsageError(std::string_view why) const {
    return PrintUsageError(Verb_->Name, why, UsageLine(*Verb_));
}

int RunCommandLine(std::span<const TVerbInfo> verbs, const std::vector<std::string>& arguments) {
    const std::string usage = ProgramUsage();
    if (arguments.empty())
        return PrintUsageError({}, Tr("VormelctlHelp", "missing verb"), usage);
    const std::string& first = arguments.front();
    // Only "help" alone means the program's help; with a word after it, it is settled further
    // down. After -h or --help the remaining arguments are not looked at.
    if (first == "-h" || first == "--help" || (first == "help" && arguments.size() == 1))
        return PrintOut(ProgramHelp(verbs));
    if (first == "--version")
        return PrintOut(VersionText());
    if (first == CompletionVerb)
        return PrintOut(CompletionTable(verbs));
    if (first == "help" && arguments.size() > 2)
        return PrintUsageError({}, Tr("VormelctlHelp", "help takes one verb"), HelpVerbUsageLine());
    // Here "help" has exactly one word after it: standing alone it was answered above, and with
    // more it was refused. That is why arguments[1] can be read here and below.
    if (first == "help" && (arguments[1] == "-h" || arguments[1] == "--help"))
        return PrintOut(HelpVerbUsageLine() + "\n\n" +
                        Wrapped(Tr("VormelctlHelp",
                                   "Prints the help of vormelctl, of the VERB (as 'vormelctl VERB "
                                   "--help' does)\nor of each setting."),
                                HelpColumns));
    // "vormelctl help read" is "vormelctl read --help".
    const bool helpForVerb = first == "help";
    const std::string& name = helpForVerb ? arguments[1] : first;
    // Tested before the table is searched, so "settings" after help means the settings even if a
    // verb had that name.
    if (helpForVerb && name == "settings")
        return PrintOut(SettingsHelp());
    for (const TVerbInfo& verb : verbs) {
        if (verb.Name != name)
            continue;
        if (helpForVerb)
            return PrintOut(VerbHelp(verb));
        // Passes on what follows the verb's name; RunVerb puts the program's name in front for the
        // parser.
        return RunVerb(verb, std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    }
    // Reached by an option before the verb, other than the ones answered above, and by "help -x",
    // where name is "-x". It is called an option, not a verb, to fit what was typed.
    if (name.starts_with("-"))
        return PrintUsageError({}, Fill(Tr("VormelctlHelp", "unknown option '%1'"), {name}), usage);
    return PrintUsageError({}, Fill(Tr("VormelctlHelp", "unknown verb '%1'"), {name}), usage);
}

} // namespace vormel::cli
