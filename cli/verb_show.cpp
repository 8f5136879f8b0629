// vormelctl show [--json | --explain] FILE...: the settings held in dump files.

#include "cli_messages.h"
#include "cli_output.h"
#include "dump_image.h"
#include "settings_help.h"
#include "settings_text.h"
#include "several_files.h"
#include "verbs.h"

#include "config/decode_image.h"
#include "config/user_text.h"
#include "store/interrupted_write.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <cstdio>

namespace vormel::cli {

namespace {

// Whether the file at `path` is a settings text, as show prints and encode --from reads it,
// given to show by mistake: plain text that parses whole and names at least one setting.
bool IsSettingsText(const std::string& path) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code) ||
        std::filesystem::file_size(path, code) > 1 << 16)
        return false;
    std::ifstream file(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    // Text, as show writes it: no control byte but the line ends and tabs.
    const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\r' && c != '\t';
    });
    std::vector<TAssignment> parsed;
    std::string error;
    return file && plain && ParseSettingsText(text, parsed, error) && !parsed.empty();
}

} // namespace

int RunShow(const TVerbArgs& args) {
    const bool json = args.Flag("json");
    return ForEachFile(args.Operands(), json, [&](const std::string& path, std::FILE* out) {
        TConfigImage image;
        std::size_t size = 0;
        if (IsSettingsText(path)) {
            PrintAbout(path, Fill(Tr("Vormelctl", "is a settings text (Name=value lines), not a "
                                                  "dump; for its dump: vormelctl encode --from %1 "
                                                  "-o FILE.qcf"),
                                  {ShellWord(path)}));
            return 1;
        }
        if (!LoadDumpImage(path, image, size))
            return 1;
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
