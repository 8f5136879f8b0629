#include "interrupted_write_notice.h"

#include "cli_messages.h"

#include "store/interrupted_write.h"

#include <set>

namespace vormel::cli {

void SayInterruptedWrite(const std::string& port) {
    static std::set<std::string> said;
    const std::optional<TInterruptNotice> notice = InterruptedWriteNotice(port);
    if (!notice || !said.insert(JournalPort(port)).second)
        return;
    PrintMessage(notice->Message);
    PrintIndented(notice->Detail);
}

void SayJournalWarning(const std::string& text) {
    PrintMessage(text);
}

} // namespace vormel::cli
