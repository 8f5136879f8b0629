// vormelctl: reaches the tracker's configuration from the command line.

#include "verbs.h"

#include "translations/translations.h"

#include <clocale>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // The C library's own words (strerror) in the user's language in every verb, as the serial
    // port's application already has them once it starts; numbers keep the C locale's point.
    std::setlocale(LC_MESSAGES, "");
    vormel::InstallTranslations();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return vormel::cli::RunCommandLine(vormel::cli::VerbTable(), arguments);
}
