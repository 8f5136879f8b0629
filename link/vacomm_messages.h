#pragma once
// The texts of the serial component's errors (EVaCommError), and the details that follow them
// where the reason is known. `shownName` is "COMn" for a COM port name and the device path for
// any other (link/port_name.h).

#include "config/user_text.h"

#include <string>
#include <vector>

namespace vormel {

// English, as the constants of texts here are: Tr("Link", PortOpenMessage) says it in the
// user's language.
inline constexpr const char* PortOpenMessage =
    QT_TRANSLATE_NOOP("Link", "Can't perform this operation while port is open");

// What the commands say when no tracker answers the hello. It is no error of the component,
// and it reads the same in every language.
inline constexpr const char* NoTrackerMessage = "device not connected ?!?";

std::string InvalidPortMessage(const std::string& shownName); // "Invalid port number (COM3)"
std::string CantOpenMessage(const std::string& shownName);    // "Can't open device COM3"
std::string DcbMessage(int errnoCode);                        // "Error writing dcb (25), ..."
std::string WriteErrorMessage(int errnoCode);                 // "Write error (5), ..."
std::string ReadErrorMessage(int errnoCode);                  // "Read error (5), ..."

// The system's text for `errnoCode`, cleaned as below.
std::string SystemMessage(int errnoCode);
// `text` without its trailing blanks, line breaks and full stops.
std::string CleanSystemText(std::string text);

// Details: why an open failed and what to do, in whole sentences. `device` is the device path.

// No device of that name; `ports` are the serial ports the system knows.
std::string NoSuchDeviceDetail(const std::vector<std::string>& ports);
// A bare name that is no device in /dev but a file in the working folder.
std::string LocalFileHint(const std::string& name);
// `kind` says what the file is instead: "a regular file", "a directory", ... (in the user's
// language, as NonDeviceKind gives it).
std::string NotSerialDetail(const std::string& device, const std::string& kind);
// The user may not use the device; `group` is the group that may (usually "dialout").
std::string PermissionDetail(const std::string& device, const std::string& group);
// Other programs have the device open; `holders` names them ("minicom (pid 1234)"), or is
// empty when they cannot be seen.
std::string HeldDetail(const std::string& device, const std::vector<std::string>& holders);

} // namespace vormel
