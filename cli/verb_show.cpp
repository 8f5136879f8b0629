// vormelctl show [--json | --explain] FILE: the settings held in a dump file.

#include "cli_output.h"
#include "dump_image.h"
#include "settings_help.h"
#include "verbs.h"

#include "config/decode_image.h"

#include <cstdio>

namespace vormel::cli {

int RunShow(const TVerbArgs& args) {
    const std::string& path = args.Operands().front();
    TConfigImage image;
    std::size_t size = 0;
    if (!LoadDumpImage(path, image, size))
        return 1;
    NoteShortDump(path, size);
    const TConfigFields fields = DecodeImage(image);
    if (args.Flag("json"))
        PrintFieldsJson(stdout, fields);
    else if (args.Flag("explain"))
        PrintFieldsExplained(stdout, fields);
    else
        PrintFields(stdout, fields);
    return 0;
}

} // namespace vormel::cli
