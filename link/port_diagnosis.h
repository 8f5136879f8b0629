#pragma once
// Why a serial device cannot be opened, found out after the open failed: the details of the
// open errors of TVaComm (link/vacomm_messages.h has their texts).

#include "vacomm_error.h"

#include <string>
#include <vector>

namespace vormel {

// The serial ports the system knows, each as its device with the system's description:
// "/dev/ttyUSB0 (FT232R USB UART)".
std::vector<std::string> ExistingPorts();

// What `path` is when it is no character device ("a regular file", "a directory", "a FIFO",
// "a socket", "a block device"); empty for a character device or a path that cannot be seen.
// Symbolic links are followed.
std::string NonDeviceKind(const std::string& path);

// The other programs that have `device` open, as "name (pid N)": from /proc, where only the
// processes this user may look into are seen, and from the device's lock file.
std::vector<std::string> ProgramsHolding(const std::string& device);

struct TOpenDiagnosis {
    EPortOpenFailure Why;
    std::string Detail;
};

// Why an existing character device's open failed with `errnoCode`, and the detail. `busy`
// says the serial library found it locked or in exclusive use. Permission comes first (the
// user may not use the device at all), then the programs holding it, then the system's text.
TOpenDiagnosis DiagnoseOpenFailure(const std::string& device, int errnoCode, bool busy);

} // namespace vormel
