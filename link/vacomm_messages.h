#pragma once
// The texts of the serial component's errors (EVaCommError). `shownName` is "COMn" for a
// COM port name and the name as typed for any other.

#include <string>

namespace vormel {

inline constexpr const char* PortOpenMessage = "Can't perform this operation while port is open";

std::string InvalidPortMessage(const std::string& shownName); // "Invalid port number (COM3)"
std::string CantOpenMessage(const std::string& shownName);    // "Can't open device COM3"
std::string DcbMessage(int errnoCode);                        // "Error writing dcb (25), ..."
std::string WriteErrorMessage(int errnoCode);                 // "Write error (5), ..."
std::string ReadErrorMessage(int errnoCode);                  // "Read error (5), ..."

// The system's text for `errnoCode`, cleaned as below.
std::string SystemMessage(int errnoCode);
// `text` without its trailing blanks, line breaks and full stops.
std::string CleanSystemText(std::string text);

} // namespace vormel
