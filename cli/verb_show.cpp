// vormelctl show [--json] FILE: the settings held in a dump file.

#include "cli_output.h"
#include "dump_image.h"
#include "verbs.h"

#include "config/config_image.h"
#include "config/decode_image.h"

#include <cstdio>

namespace vormel::cli {

int RunShow(const TArgs& args) {
    bool json = false;
    std::string path;
    for (const std::string& arg : args) {
        if (arg == "--json") {
            json = true;
        } else if (path.empty() && (arg == "-" || !arg.starts_with("-"))) {
            path = arg;
        } else {
            std::fprintf(stderr, "vormelctl: usage: vormelctl show [--json] FILE\n");
            return 2;
        }
    }
    if (path.empty()) {
        std::fprintf(stderr, "vormelctl: usage: vormelctl show [--json] FILE\n");
        return 2;
    }

    TConfigImage image;
    try {
        image = LoadDumpImage(path);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vormelctl: %s: %s\n", path.c_str(), error.what());
        return 1;
    }

    const TConfigFields fields = DecodeImage(image);
    if (json)
        PrintFieldsJson(stdout, fields);
    else
        PrintFields(stdout, fields);
    return 0;
}

} // namespace vormel::cli
