#pragma once

#include <QString>
#include <QStringList>

namespace vormel {

// What the command line asks of the window: a port for the port box, or a dump to open.
struct TProgramOptions {
    QString PortName;
    QString DumpFile;
};

// A dump file ends in ".qcf" (any case) or names a regular file; anything else is a port.
bool IsDumpFileArgument(const QString& argument);

// Whether the command line holds -h, --help, --help-all, -v or --version.
bool AsksForHelpOrVersion(int argc, const char* const argv[]);

// Parses `vormel-config [PORT | FILE.qcf]`. --help and --version print their text and end
// the program with code 0; an unknown option or a second argument prints the error and the
// usage and ends it with code 2.
TProgramOptions ParseProgramOptions(const QStringList& arguments);

} // namespace vormel
