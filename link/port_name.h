#pragma once
// Which device a port name opens, and how the name appears in the serial errors.
// "COMn" (any case, n from 1) opens the n-th serial port: /dev/ttyS(n-1) on Linux, COMn on
// Windows, and appears as "COMn". On Linux a bare device name without a folder, such as
// "ttyUSB0", is the device of that name in /dev and appears as "/dev/ttyUSB0". Any other name
// is a device path, used as typed (relative to the working directory: "./tracker"), and
// appears as typed.

#include <string>

namespace vormel {

struct TPortName {
    std::string DevicePath;
    std::string Shown;
};

TPortName ResolvePortName(const std::string& name);

} // namespace vormel
