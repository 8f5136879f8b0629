/*
 * Sorts the command line into a port name or a dump file, and ends the process itself on help,
 * version or misuse. ParseProgramOptions therefore returns only for a usable command line, with at
 * most one of the two fields filled. AsksForHelpOrVersion scans the raw arguments without Qt, so
 * it needs no application object.
 */
#include "app/program_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace vormel {

bool IsDumpFileArgument(const QString& argument) {
    // The ending is tested first, so "new.QCF" counts as a dump even if no such file exists. A
    // device node such as /dev/ttyUSB0 is not a regular file and stays a port.
    return argument.endsWith(QStringLiteral(".qcf"), Qt::CaseInsensitive) ||
           QFileInfo(argument).isFile();
}

bool AsksForHelpOrVersion(int argc, const char* const argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // After "--" everything is positional, so a later "-h" is a name and no request for help.
        if (argument == "--")
            return false;
        if (argument == "-h" || argument == "--help" || argument == "-?" ||
            argument == "--help-all" || argument == "-v" || argument == "--version")
            return true;
    }
    return false;
}

TProgramOptions ParseProgramOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "ProgramOptions",
        "Reads and writes the configuration of an APRS position tracker over a serial line.\n"
        "Right-click the window's background to open a dump or a backup (Ctrl+O) or save the "
        "fields as a dump (Ctrl+S)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QCoreApplication::translate("ProgramOptions", "port-or-dump"),
        QCoreApplication::translate("ProgramOptions",
                                    "A serial port for the port box (COM1, /dev/ttyUSB0), or a "
                                    "dump file (*.qcf) to open into the fields."),
        QCoreApplication::translate("ProgramOptions", "[PORT | FILE.qcf]"));
    // parse only reports an error, where process would end the program with its own exit code
    // instead of 2.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(parser.errorText()),
                     qPrintable(parser.helpText()));
        std::exit(2);
    }
    // showHelp and showVersion do not return. They come before the count of arguments, so "--help
    // a b" prints the help and no error.
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        std::fprintf(stderr, "%s\n\n%s",
                     qPrintable(QCoreApplication::translate(
                         "ProgramOptions", "Too many arguments: one port or one dump file.")),
                     qPrintable(parser.helpText()));
        std::exit(2);
    }
    TProgramOptions options;
    // The condition picks which field is assigned; without an argument both stay empty.
    if (!positional.isEmpty())
        (IsDumpFileArgument(positional.front()) ? options.DumpFile : options.PortName) =
            positional.front();
    return options;
}

} // namespace vormel
