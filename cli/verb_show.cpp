// vormelctl show [--json] FILE: the settings held in a dump file.

#include "cli_output.h"
#include "verbs.h"

#include "config/config_image.h"
#include "config/decode_image.h"
#include "link/dump_file.h"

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

    std::vector<std::uint8_t> bytes;
    try {
        bytes = LoadDump(path);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vormelctl: %s: %s\n", path.c_str(), error.what());
        return 1;
    }
    // Addresses the dump does not hold read as 0, as after a short Read.
    TConfigImage image;
    for (std::size_t address = 0; address < bytes.size(); ++address)
        image.Set(address, bytes[address]);

    const TConfigFields fields = DecodeImage(image);
    if (json)
        PrintFieldsJson(stdout, fields);
    else
        PrintFields(stdout, fields);
    return 0;
}

} // namespace vormel::cli
