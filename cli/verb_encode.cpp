// vormelctl encode [--lenient] [--from TEXT] [Name=value ...] -o FILE: a dump built from the
// window's start values with the named members replaced: those of the settings text (as show
// prints it), then those of the arguments. A value the tracker would not hold as given is
// refused; --lenient stores it as the window does and says so.

#include "cli_messages.h"
#include "dump_image.h"
#include "field_assignments.h"
#include "settings_text.h"
#include "verbs.h"

#include "config/config_fields.h"
#include "config/convert_error.h"
#include "config/encode_image.h"
#include "config/text_codec.h"
#include "config/user_text.h"
#include "store/dump_file.h"

namespace vormel::cli {

int RunEncode(const TVerbArgs& args) {
    const std::optional<std::string> output = args.Value("output");
    if (!output)
        return args.UsageError(Tr("Vormelctl", "missing -o FILE"));

    std::vector<TAssignment> given, fromText;
    if (std::string error; !ParseAssignments(args.Operands(), given, error))
        return args.UsageError(error);
    if (const auto from = args.Value("from"); from && ReadSettingsFile(*from, fromText) != 0)
        return 1;
    const std::vector<TAssignment> assignments = WithOverrides(fromText, given);
    if (const int code = CheckAssignedValues(assignments, args.Flag("lenient")); code != 0)
        return code;
    TConfigFields fields = StartFields();
    ApplyAssignments(assignments, fields);
    TConfigImage image;
    try {
        image = EncodeImage(fields);
    } catch (const EConvertError& convertError) {
        // A setting left at its start value, which holds no number.
        PrintMessage(Fill(Tr("Vormelctl", "%1: %2; give it as %1=N"),
                          {convertError.Setting(), convertError.Message()}));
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
