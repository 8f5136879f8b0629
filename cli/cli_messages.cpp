#include "cli_messages.h"

#include "terminal_text.h"

#include "link/port_name.h"
#include "link/vacomm_error.h"
#include "link/vacomm_messages.h"
#include "store/output_place.h"

#include <cstdio>

namespace vormel::cli {

namespace {

// The name a port's own messages use for it ("COM3", "/dev/ttyUSB0").
std::string ShownPort(std::string_view port) {
    return ShownName(ResolvePortName(std::string(port)).Shown);
}

} // namespace

void PrintMessage(std::string_view text) {
    std::fprintf(stderr, "vormelctl: %s\n", TerminalSafe(text).c_str());
}

void PrintAbout(std::string_view subject, std::string_view text) {
    std::fprintf(stderr, "vormelctl: %s: %s\n", ShownName(subject).c_str(),
                 TerminalSafe(text).c_str());
}

std::string ShownName(std::string_view name) {
    return name.empty() ? "''" : TerminalSafe(name);
}

void PrintFileError(std::string_view path, const std::exception& error) {
    std::string text = error.what();
    if (const auto* place = dynamic_cast<const EFilePlaceError*>(&error))
        text += " (" + place->Reason() + ")";
    else if (const auto* file = dynamic_cast<const EFileError*>(&error);
             file != nullptr && file->Code() != 0 && text.starts_with("I/O error"))
        text += " (" + SystemMessage(file->Code()) + ")";
    PrintAbout(path, text);
}

void PrintPortError(std::string_view port, const EVaCommError& error) {
    const std::string shown = ShownPort(port);
    const std::string message = TerminalSafe(error.what());
    if (message.find(shown) != std::string::npos)
        std::fprintf(stderr, "vormelctl: %s\n", message.c_str());
    else
        std::fprintf(stderr, "vormelctl: %s: %s\n", shown.c_str(), message.c_str());
    if (!error.Detail().empty())
        PrintMessage(error.Detail());
}

void PrintNoTracker(std::string_view port) {
    const std::string shown = ShownPort(port);
    std::fprintf(stderr, "vormelctl: %s: %s\n", shown.c_str(), NoTrackerMessage);
    PrintMessage("No tracker answered the hello on " + ResolvePortName(std::string(port)).Shown +
                 ": is it switched on, and is its cable in this port?");
}

} // namespace vormel::cli
