// vormelctl encode [Name=value ...] -o FILE: a dump built from the window's start values with
// the named members replaced.

#include "cli_messages.h"
#include "dump_image.h"
#include "field_assignments.h"
#include "verbs.h"

#include "config/config_fields.h"
#include "config/convert_error.h"
#include "config/encode_image.h"
#include "config/text_codec.h"
#include "store/dump_file.h"

namespace vormel::cli {

int RunEncode(const TVerbArgs& args) {
    const std::optional<std::string> output = args.Value("output");
    if (!output)
        return args.UsageError("missing -o FILE");
    // Every value is stored as the window stores it, which is all that --lenient asks.
    [[maybe_unused]] const bool lenient = args.Flag("lenient");

    TConfigFields fields = StartFields();
    std::string error;
    if (!ApplyAssignments(args.Operands(), fields, error))
        return args.UsageError(error);
    TConfigImage image;
    try {
        image = EncodeImage(fields);
    } catch (const EConvertError& convertError) {
        PrintMessage(Latin8ToUtf8(convertError.what()));
        return 1;
    }
    if (!OutputPlaceFits(*output))
        return 1;
    try {
        SaveDump(*output, image.Bytes());
    } catch (const EFileError& fileError) {
        PrintFileError(*output, fileError);
        return 1;
    }
    return 0;
}

} // namespace vormel::cli
