#include "check_report.h"

#include "config/text_codec.h"

namespace vormel::cli {

int ReportChecks(std::FILE* out, const std::vector<TCheckWarning>& warnings) {
    for (const TCheckWarning& warning : warnings)
        std::fprintf(out, "%s '%s': %s\n", warning.Member.c_str(),
                     TerminalSafe(Latin8ToUtf8(warning.Value)).c_str(),
                     TerminalSafe(warning.Why).c_str());
    return warnings.empty() ? 0 : 1;
}

} // namespace vormel::cli
