#include "vacomm_messages.h"

#include <cstring>

namespace vormel {

namespace {
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

std::string WithCode(const char* what, int errnoCode) {
    return std::string(what) + " (" + std::to_string(errnoCode) + "), " + SystemMessage(errnoCode);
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
    return "Invalid port number (" + shownName + ")";
}

std::string CantOpenMessage(const std::string& shownName) {
    return "Can't open device " + shownName;
}

std::string DcbMessage(int errnoCode) {
    return WithCode("Error writing dcb", errnoCode);
}
std::string WriteErrorMessage(int errnoCode) {
    return WithCode("Write error", errnoCode);
}
std::string ReadErrorMessage(int errnoCode) {
    return WithCode("Read error", errnoCode);
}

std::string NoSuchDeviceDetail(const std::vector<std::string>& ports) {
    if (ports.empty())
        return "No such device, and this computer shows no serial port: plug in the tracker's "
               "cable or adapter, then choose its port.";
    return "No such device. The serial ports of this computer: " + Joined(ports) + ".";
}

std::string LocalFileHint(const std::string& name) {
    return "A name without a folder is a device in /dev: for the " + name +
           " in this folder, give ./" + name + ".";
}

std::string NotSerialDetail(const std::string& device, const std::string& kind) {
    return device + " is " + kind + ", not a serial device: choose the tracker's port.";
}

std::string PermissionDetail(const std::string& device, const std::string& group) {
    return "Permission denied: your user may not use " + device + ". Add it to the " + group +
           " group (sudo usermod -aG " + group + " $USER), then log out and in again.";
}

std::string HeldDetail(const std::string& device, const std::vector<std::string>& holders) {
    if (holders.empty())
        return "Another program holds " + device + ": close it, then try again.";
    return device + " is held by " + Joined(holders) + ": close that program, then try again.";
}

} // namespace vormel
