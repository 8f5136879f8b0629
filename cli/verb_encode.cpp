// vormelctl encode [--lenient] [Name=value ...] -o FILE: a dump built from the window's start
// values with the named members replaced. A value the tracker would not hold as given is
// refused; --lenient stores it as the window does and says so.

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
constexpr const char* EncodeUsage =
    "usage: vormelctl encode [--lenient] [Name=value ...] -o FILE\n";
} // namespace

int RunEncode(const TArgs& args) {
    std::string output;
    bool lenient = false;
    std::vector<std::string> assignments;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" || args[i] == "--output") {
            if (i + 1 == args.size())
                return UsageError("-o needs a file name", EncodeUsage);
            output = args[++i];
        } else if (args[i] == "--lenient") {
            lenient = true;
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
    if (const int code = CheckAssignedValues(assignments, lenient); code != 0)
        return code;

    TConfigImage image;
    try {
        image = EncodeImage(fields);
    } catch (const EConvertError& convertError) {
        // A setting left at its start value, which holds no number.
        std::fprintf(stderr, "vormelctl: %s: %s; give it as %s=N\n", convertError.Setting().c_str(),
                     convertError.what(), convertError.Setting().c_str());
        return 1;
    }
    try {
        SaveDump(output, image.Bytes());
    } catch (const EFileError& fileError) {
        std::fprintf(stderr, "vormelctl: %s: %s\n", TerminalSafe(output).c_str(),
                     FileErrorText(fileError).c_str());
        return 1;
    }
    return 0;
}

} // namespace vormel::cli
