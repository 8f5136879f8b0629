/*
 * Turns the warnings into translated text lines or a single JSON object, then derives the exit
 * code from the list alone, whichever format was written.
 */
#include "check_report.h"

#include "cli_output.h"
#include "config/text_codec.h"
#include "config/user_text.h"
#include "json_text.h"

namespace vormel::cli {

namespace {

void PrintJson(std::FILE* out, const std::vector<TCheckWarning>& warnings, std::size_t addresses) {
    std::vector<std::string> items;
    for (const TCheckWarning& warning : warnings)
        items.push_back(JsonObject({{"member", JsonString(warning.Member)},
                                    {"value", JsonValue(warning.Member, warning.Value)},
                                    {"why", JsonString(warning.Why)},
                                    {"key", JsonString(warning.Key)},
                                    {"source", JsonString(warning.Source)}}));
    // The items are already JSON text, so they go in unquoted; as arguments to %s, any percent
    // sign in a dump value is printed literally.
    std::fprintf(out, "{\n  \"warnings\": %s,\n  \"addresses\": %zu\n}\n", JsonArray(items).c_str(),
                 addresses);
}

} // namespace

int ReportChecks(std::FILE* out, const std::vector<TCheckWarning>& warnings, bool json,
                 std::size_t addresses) {
    // With no warnings the text form prints nothing, while JSON still prints its object with the
    // address count. Source is translated only in the text form.
    if (json)
        PrintJson(out, warnings, addresses);
    else
        for (const TCheckWarning& warning : warnings)
            std::fprintf(out, "%s\n",
                         Fill(Tr("Vormelctl", "%1 '%2': %3 (%4)"),
                              {warning.Member, ShownValue(warning.Value), TerminalSafe(warning.Why),
                               Tr("Config", warning.Source.c_str())})
                             .c_str());
    // Three warnings also give 1: the result is a flag, not a count.
    return warnings.empty() ? 0 : 1;
}

} // namespace vormel::cli
