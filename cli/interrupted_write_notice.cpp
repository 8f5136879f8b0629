#include "interrupted_write_notice.h"

#include "link/vacomm_error.h"
#include "store/interrupted_write.h"

#include <cstdio>
#include <set>
#include <string_view>

namespace vormel::cli {

namespace {

void PrintDetail(std::string_view detail) {
    while (!detail.empty()) {
        const std::size_t end = detail.find('\n');
        const std::string_view line = detail.substr(0, end);
        std::fprintf(stderr, "  %.*s\n", int(line.size()), line.data());
        detail = end == std::string_view::npos ? std::string_view() : detail.substr(end + 1);
    }
}

} // namespace

void SayInterruptedWrite(const std::string& port) {
    // Looked at once a process, at its first exchange with the port: a record found later is
    // the process's own write's.
    static std::set<std::string> looked;
    if (!looked.insert(JournalPort(port)).second)
        return;
    const std::optional<TInterruptNotice> notice = InterruptedWriteNotice(port);
    if (!notice)
        return;
    std::fprintf(stderr, "vormelctl: %s\n", notice->Message.c_str());
    PrintDetail(notice->Detail);
}

void SayJournalWarning(const std::string& text) {
    std::fprintf(stderr, "vormelctl: %s\n", text.c_str());
}

void PrintLinkError(const std::exception& error) {
    std::fprintf(stderr, "vormelctl: %s\n", error.what());
    if (const auto* linkError = dynamic_cast<const EVaCommError*>(&error))
        PrintDetail(linkError->Detail());
}

} // namespace vormel::cli
