#include "vacomm_messages.h"

#include <cstring>

namespace vormel {

namespace {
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

} // namespace vormel
