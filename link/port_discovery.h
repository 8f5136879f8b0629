#pragma once
// Which serial ports the system has, what it knows of each and who holds one open. Shared by
// the window's port box and `vormelctl ports`. Nothing here opens a port.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vormel {

struct TPortEntry {
    std::string Device;      // "/dev/ttyUSB0"
    std::string StableName;  // "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1-if00-port0", or ""
    std::string Description; // "FT232R USB UART", or "" when the system knows none
    std::optional<std::uint16_t> VendorId;
    std::optional<std::uint16_t> ProductId;
};

// A process that has the device open.
struct TPortHolder {
    int Pid = 0;
    std::string Command; // its name as the system shows it ("minicom"), or "" when unknown
};

// The serial ports the system reports, in its order, each with its stable name.
std::vector<TPortEntry> ListSerialPorts();

// What the system knows of one device given by path (a pseudo-terminal, a link to a device,
// a port the system does not list); `Device` is the path as given.
TPortEntry DescribePort(const std::string& device);
// DescribePort of each device, in their order, from one look at the system's ports.
std::vector<TPortEntry> DescribePorts(const std::vector<std::string>& devices);

// The entry in `byIdFolder` that links to `device`, as a path in that folder; "" when none.
std::string StablePortName(const std::string& device,
                           const std::string& byIdFolder = "/dev/serial/by-id");

// "ttyUSB0 — FT232R USB UART (0403:6001)": the device's name within /dev (or its path when it
// lies elsewhere), then the parts the system knows.
std::string PortLabel(const TPortEntry& entry);

// The processes under `procRoot` with `device` open, by pid. A process that holds the master
// side of a pseudo-terminal is that terminal's other end (an emulator, a terminal window):
// its descriptors of the terminal do not count. Processes whose descriptors cannot be read
// (another user's, without privileges) are not seen.
std::vector<TPortHolder> PortHolders(const std::string& device,
                                     const std::string& procRoot = "/proc");
// PortHolders of each device, in their order, from one pass over `procRoot`.
std::vector<std::vector<TPortHolder>> PortHoldersOfEach(const std::vector<std::string>& devices,
                                                        const std::string& procRoot = "/proc");

} // namespace vormel
