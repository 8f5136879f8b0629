#include "cli_messages.h"

#include "config/text_codec.h"
#include "config/user_text.h"

#include "link/port_name.h"
#include "link/vacomm_error.h"
#include "link/vacomm_messages.h"
#include "store/file_error.h"

#include <cstdio>

namespace vormel::cli {

namespace {

constexpr const char* Program = "vormelctl";

// The name a port's own messages use for it ("COM3", "/dev/ttyUSB0").
std::string ShownPort(std::string_view port) {
    return ShownName(ResolvePortName(std::string(port)).Shown);
}

} // namespace

void PrintMessage(std::string_view text, std::FILE* to) {
    std::fprintf(to, "%s: %s\n", Program, TerminalSafe(text).c_str());
}

void PrintAbout(std::string_view subject, std::string_view text) {
    PrintMessage(ShownName(subject) + ": " + std::string(text));
}

void PrintIndented(std::string_view text) {
    while (!text.empty()) {
        // Without a newline `end` is npos, and substr takes the whole rest. "a\nb\n" gives two
        // lines: the last newline leaves an empty rest, which ends the loop.
        const std::size_t end = text.find('\n');
        std::fprintf(stderr, "  %s\n", TerminalSafe(text.substr(0, end)).c_str());
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

std::string ShownName(std::string_view name) {
    return name.empty() ? "''" : TerminalSafe(name);
}

void PrintFileError(std::string_view path, const std::exception& error) {
    std::string text = error.what();
    // Any other exception shows its what() alone. A detail wins over the system's message, so at
    // most one reason stands in the brackets.
    if (const auto* file = dynamic_cast<const EFileError*>(&error)) {
        if (!file->Detail().empty())
            text += " (" + file->Detail() + ")";
        else if (IsBareIoError(*file))
            text += " (" + SystemMessage(file->Code()) + ")";
    }
    PrintAbout(path, text);
}

void PrintPortError(std::string_view port, const EVaCommError& error) {
    // Name and message are both made terminal-safe before the search, so a name with an escaped
    // byte is still found in the message.
    const std::string shown = ShownPort(port);
    const std::string message = TerminalSafe(error.what());
    if (message.find(shown) != std::string::npos)
        PrintMessage(message);
    else
        PrintMessage(shown + ": " + message);
    // The detail may run over several lines (why, how far a write got, what finishes it).
    std::string_view detail = error.Detail();
    // Each line of the detail becomes a message with the program's name in front; an empty detail
    // prints nothing.
    while (!detail.empty()) {
        const std::size_t end = detail.find('\n');
        PrintMessage(detail.substr(0, end));
        detail = end == std::string_view::npos ? std::string_view() : detail.substr(end + 1);
    }
}

void SayWhereKept(std::string_view what, const TBackupResult& backup) {
    if (!backup.Kept)
        //: %1 says what was kept: "the dump is in config.qcf"
        PrintMessage(Fill(Tr("Vormelctl", "%1; no backup kept"), {what}));
    else if (backup.Unchanged)
        //: %1 says what was kept: "the dump is in config.qcf"; %2 is the path of the newest
        //: backup of the tracker, which holds the same bytes
        PrintMessage(Fill(Tr("Vormelctl", "%1; backup unchanged: %2"), {what, backup.Path}));
    else
        //: %1 says what was kept: "the dump is in config.qcf"; %2 is the backup's path
        PrintMessage(Fill(Tr("Vormelctl", "%1; its backup is %2"), {what, backup.Path}));
}

void PrintNoTracker(std::string_view port) {
    const std::string shown = ShownPort(port);
    PrintMessage(shown + ": " + NoTrackerMessage);
    PrintMessage(Fill(Tr("Vormelctl", "No tracker answered the hello on %1: is it switched on, "
                                      "and is its cable in this port?"),
                      {ResolvePortName(std::string(port)).Shown}));
}

} // namespace vormel::cli
