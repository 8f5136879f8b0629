#include "core_application.h"

#include <clocale>

namespace vormel::cli {

std::unique_ptr<QCoreApplication> StartCoreApplication() {
    if (QCoreApplication::instance())
        return nullptr;
    // The application keeps them for its lifetime.
    static int argc = 1;
    static char name[] = "vormelctl";
    static char* argv[] = {name, nullptr};
    auto app = std::make_unique<QCoreApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return app;
}

} // namespace vormel::cli
