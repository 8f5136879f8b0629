// vormelctl check FILE: warnings about settings that would put a bad frame on the air.

#include "check_report.h"
#include "dump_image.h"
#include "verbs.h"

#include <cstdio>

namespace vormel::cli {

int RunCheck(const TArgs& args) {
    if (args.size() != 1 || args[0].starts_with("-")) {
        std::fprintf(stderr, "vormelctl: usage: vormelctl check FILE\n");
        return 2;
    }
    TConfigImage image;
    try {
        image = LoadDumpImage(args[0]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vormelctl: %s: %s\n", args[0].c_str(), error.what());
        return 1;
    }
    return ReportChecks(stdout, CheckImage(image));
}

} // namespace vormel::cli
