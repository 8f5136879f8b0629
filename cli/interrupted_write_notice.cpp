#include "interrupted_write_notice.h"

#include "cli_messages.h"

#include "store/interrupted_write.h"

#include <set>

namespace vormel::cli {

void SayInterruptedWrite(const std::string& port, const TTrackerIdentity& identity) {
    // Looked at once a process, at its first exchange with the port: a record found later is
    // the process's own write's.
    static std::set<std::string> looked;
    if (!looked.insert(JournalPort(port)).second)
        return;
    const std::optional<TInterruptNotice> notice = InterruptedWriteNotice(port, identity);
    if (!notice)
        return;
    PrintMessage(notice->Message);
    PrintIndented(notice->Detail);
}

void SayJournalWarning(const std::string& text) {
    PrintMessage(text);
}

} // namespace vormel::cli
