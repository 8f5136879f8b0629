#include "vacomm_messages.h"

#include "config/user_text.h"

#include <cstring>

namespace vormel {

namespace {
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

// `pattern` with the error's number and the system's text for it.
std::string WithCode(const std::string& pattern, int errnoCode) {
    return Fill(pattern, {std::to_string(errnoCode), SystemMessage(errnoCode)});
}
} // namespace

std::string CleanSystemText(std::string text) {
    const std::size_t end = text.find_last_not_of(" \t\r\n.");
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

std::string SystemMessage(int errnoCode) {
    return CleanSystemText(std::strerror(errnoCode));
}

std::string InvalidPortMessage(const std::string& shownName) {
    return Fill(Tr("Link", "Invalid port number (%1)"), {shownName});
}

std::string CantOpenMessage(const std::string& shownName) {
    return Fill(Tr("Link", "Can't open device %1"), {shownName});
}

std::string DcbMessage(int errnoCode) {
    //: %1 is the system's error number, %2 its text. The dcb holds the line settings.
    return WithCode(Tr("Link", "Error writing dcb (%1), %2"), errnoCode);
}
std::string WriteErrorMessage(int errnoCode) {
    //: %1 is the system's error number, %2 its text.
    return WithCode(Tr("Link", "Write error (%1), %2"), errnoCode);
}
std::string ReadErrorMessage(int errnoCode) {
    //: %1 is the system's error number, %2 its text.
    return WithCode(Tr("Link", "Read error (%1), %2"), errnoCode);
}

std::string NoSuchDeviceDetail(const std::vector<std::string>& ports) {
    if (ports.empty())
        return Tr("Link", "No such device, and this computer shows no serial port: plug in the "
                          "tracker's cable or adapter, then choose its port.");
    //: %1 lists the ports, such as "/dev/ttyS0, /dev/ttyUSB0 (FT232R USB UART)".
    return Fill(Tr("Link", "No such device. The serial ports of this computer: %1."),
                {Joined(ports)});
}

std::string LocalFileHint(const std::string& name) {
    //: %1 is the name as given, the name of a file in the working folder.
    return Fill(Tr("Link", "A name without a folder is a device in /dev: for the %1 in this "
                           "folder, give ./%1."),
                {name});
}

std::string NotSerialDetail(const std::string& device, const std::string& kind) {
    //: %1 is the path, %2 what it is ("a regular file", "a directory", ...).
    return Fill(Tr("Link", "%1 is %2, not a serial device: choose the tracker's port."),
                {device, kind});
}

std::string PermissionDetail(const std::string& device, const std::string& group) {
    //: %1 is the device, %2 the group that may use it (usually "dialout"); the command in
    //: parentheses is typed as it stands.
    return Fill(Tr("Link", "Permission denied: your user may not use %1. Add it to the %2 group "
                           "(sudo usermod -aG %2 $USER), then log out and in again."),
                {device, group});
}

std::string HeldDetail(const std::string& device, const std::vector<std::string>& holders) {
    if (holders.empty())
        return Fill(Tr("Link", "Another program holds %1: close it, then try again."), {device});
    //: %2 names the programs, such as "minicom (pid 1234), screen (pid 40)".
    return Fill(Tr("Link", "%1 is held by %2: close that program, then try again."),
                {device, Joined(holders)});
}

} // namespace vormel
