// vormelctl show [--json | --explain] FILE...: the settings held in dump files.

#include "cli_output.h"
#include "dump_image.h"
#include "settings_help.h"
#include "several_files.h"
#include "verbs.h"

#include "config/decode_image.h"

#include <cstdio>

namespace vormel::cli {

// Each file is handled on its own: loaded, decoded and printed to the stream ForEachFile hands
// over. The 0 or 1 returned is that file's result, and what ForEachFile returns becomes the exit
// code.
int RunShow(const TVerbArgs& args) {
    const bool json = args.Flag("json");
    return ForEachFile(args.Operands(), json, [&](const std::string& path, std::FILE* out) {
        TConfigImage image;
        std::size_t size = 0;
        if (!LoadDumpImage(path, image, size))
            return 1;
        // LoadDumpImage sets size, so the length can be judged only once it has succeeded.
        NoteShortDump(path, size);
        const TConfigFields fields = DecodeImage(image);
        if (json)
            PrintFieldsJson(out, fields);
        else if (args.Flag("explain"))
            PrintFieldsExplained(out, fields);
        else
            PrintFields(out, fields);
        return 0;
    });
}

} // namespace vormel::cli
