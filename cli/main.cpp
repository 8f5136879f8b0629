// vormelctl: reaches the tracker's configuration from the command line.

#include "verbs.h"

#include "translations/translations.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    vormel::InstallTranslations();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return vormel::cli::RunCommandLine(vormel::cli::VerbTable(), arguments);
}
