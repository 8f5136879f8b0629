// vormelctl: reaches the tracker's configuration from the command line.

#include "verbs.h"

#include "translations/translations.h"

#include <clocale>
#include <csignal>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // The C library in the user's locale in every verb, as the serial port's application puts
    // it once it starts: its own words (strerror) in the user's language, in the user's
    // character set (the messages alone would come out as "Ger?t" in the C locale's ASCII);
    // numbers keep the C locale's point.
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    vormel::InstallTranslations();
    // A file-size limit (ulimit -f) reached is an error of the write that reached it, said as
    // every other failed write is ("File size limit reached"), not a signal that kills the command
    // between the tracker's requests or in the middle of a dump.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return vormel::cli::RunCommandLine(vormel::cli::VerbTable(), arguments);
}
