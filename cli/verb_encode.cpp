// vormelctl encode [Name=value ...] -o FILE: a dump built from the window's start values with
// the named members replaced.

#include "field_assignments.h"
#include "usage_error.h"
#include "verbs.h"

#include "config/config_fields.h"
#include "config/convert_error.h"
#include "config/encode_image.h"
#include "config/text_codec.h"
#include "store/dump_file.h"

#include <cstdio>

namespace vormel::cli {

namespace {
constexpr const char* EncodeUsage = "usage: vormelctl encode [Name=value ...] -o FILE\n";
} // namespace

int RunEncode(const TArgs& args) {
    std::string output;
    std::vector<std::string> assignments;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" || args[i] == "--output") {
            if (i + 1 == args.size())
                return UsageError("-o needs a file name", EncodeUsage);
            output = args[++i];
        } else if (args[i] == "--help") {
            std::fputs(EncodeUsage, stdout);
            return 0;
        } else {
            assignments.push_back(args[i]);
        }
    }
    if (output.empty())
        return UsageError("missing -o FILE", EncodeUsage);

    TConfigFields fields = StartFields();
    std::string error;
    if (!ApplyAssignments(assignments, fields, error))
        return UsageError(error, EncodeUsage);

    TConfigImage image;
    try {
        image = EncodeImage(fields);
    } catch (const EConvertError& convertError) {
        std::fprintf(stderr, "vormelctl: %s\n", Latin8ToUtf8(convertError.what()).c_str());
        return 1;
    }
    try {
        SaveDump(output, image.Bytes());
    } catch (const EFileError& fileError) {
        std::fprintf(stderr, "vormelctl: %s: %s\n", output.c_str(), fileError.what());
        return 1;
    }
    return 0;
}

} // namespace vormel::cli
