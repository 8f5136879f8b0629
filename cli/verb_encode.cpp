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
#include "config/field_names.h"
#include "config/number_rules.h"
#include "config/text_codec.h"
#include "config/user_text.h"
#include "store/dump_file.h"

#include <algorithm>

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
    // Every bad value and every missing number is named in one run, not one a run.
    int code = CheckAssignedValues(assignments, args.Flag("lenient"));
    TConfigFields fields = StartFields();
    ApplyAssignments(assignments, fields);
    for (const TFieldInfo& field : FieldTable()) {
        const bool named = std::any_of(assignments.begin(), assignments.end(),
                                       [&](const TAssignment& a) { return a.Field == &field; });
        if (std::int32_t number = 0; field.Storage == EStorage::Number && !named &&
                                     !TryStrToInt(fields.*field.Text, number)) {
            // A setting left at its start value, which holds no number.
            PrintMessage(Fill(Tr("Vormelctl", "%1: %2; give it as %1=N"),
                              {field.Name, EConvertError(fields.*field.Text).Message()}));
            code = 1;
        }
    }
    if (code != 0)
        return code;
    TConfigImage image;
    try {
        image = EncodeImage(fields);
    } catch (const EConvertError& convertError) {
        PrintMessage(Fill(Tr("Vormelctl", "%1: %2; give it as %1=N"),
                          {convertError.Setting(), convertError.Message()}));
        return 1;
    }
    if (!OutputPlaceFits(*output))
        return 1;
    if (IsStandardOutput(*output)) {
        PutDumpOnStandardOutput(image, TConfigImage::Size);
        return 0;
    }
    try {
        SaveDump(*output, image.Bytes());
    } catch (const EFileError& fileError) {
        PrintFileError(*output, fileError);
        return 1;
    }
    return 0;
}

} // namespace vormel::cli
