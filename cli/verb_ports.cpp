// vormelctl ports [--probe] [--json] [DEVICE ...]: the serial ports the system has (or the devices
// named), with their stable name, description, USB ids and the programs holding them. With
// --probe, each port nobody holds gets the hello, one at a time; a tracker that answers is
// shown with its identity bytes and last address and is sent the end byte. Without --probe
// nothing is sent to any port.

#include "cli_messages.h"
#include "core_application.h"
#include "ports_json.h"
#include "verbs.h"

#include "config/user_text.h"
#include "link/link_clock.h"
#include "link/port_discovery.h"
#include "link/port_name.h"
#include "link/port_probe.h"
#include "link/stop_request.h"
#include "link/transfer_stopped.h"
#include "link/vacomm.h"
#include "store/request_notes_file.h"
#include "tracker_transfers.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace vormel::cli {

namespace {

std::string UsbIds(const TPortEntry& entry) {
    if (!entry.VendorId || !entry.ProductId)
        return {};
    char ids[16];
    std::snprintf(ids, sizeof ids, "%04x:%04x", unsigned(*entry.VendorId),
                  unsigned(*entry.ProductId));
    return ids;
}

std::string HoldersText(const std::vector<TPortHolder>& holders) {
    std::string text;
    for (const TPortHolder& holder : holders) {
        if (!text.empty())
            text += ", ";
        text += (holder.Command.empty() ? std::string("pid") : holder.Command) + " (" +
                std::to_string(holder.Pid) + ")";
    }
    return text;
}

std::string ProbeText(const TProbeResult& result) {
    switch (result.Outcome) {
    case TProbeResult::EOutcome::Tracker: {
        char identity[16];
        std::snprintf(identity, sizeof identity, "%02x %02x %02x", result.Identity[0],
                      result.Identity[1], result.Identity[2]);
        return Fill(Tr("Vormelctl", "tracker: identity %1, last address %2"),
                    {identity, std::to_string(result.LastAddress)});
    }
    case TProbeResult::EOutcome::NoTracker:
        return Tr("Vormelctl", "no tracker");
    case TProbeResult::EOutcome::Failed:
        return Fill(Tr("Vormelctl", "failed: %1"), {result.Error});
    }
    return {};
}

// The characters of a UTF-8 text, not its bytes: "GERÄT" is five wide.
std::size_t Characters(std::string_view text) {
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Columns of text, each as wide as its widest cell, "-" for an empty cell.
void PrintTable(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], std::max<std::size_t>(Characters(row[i]), 1));
    }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::string cell = row[i].empty() ? "-" : row[i];
            line += cell;
            if (i + 1 < row.size())
                line += std::string(widths[i] - Characters(cell) + 2, ' ');
        }
        std::printf("%s\n", line.c_str());
    }
}

} // namespace

int RunPorts(const TVerbArgs& args) {
    const bool probe = args.Flag("probe");
    const std::vector<std::string>& devices = args.Operands();

    // The serial port needs a Qt core application for its notifiers.
    const std::unique_ptr<QCoreApplication> app = StartCoreApplication();

    // One look at the system's ports and one pass over /proc, however many devices are named.
    std::vector<TPortEntry> entries;
    bool missing = false; // a name given that is no device: 1, whatever else is listed
    if (devices.empty()) {
        entries = ListSerialPorts();
    } else {
        std::vector<std::string> paths;
        for (const std::string& device : devices) {
            const std::string path = ResolvePortName(device).DevicePath;
            struct stat info {};
            if (path.empty() || ::stat(path.c_str(), &info) != 0) {
                // Listed all the same: a probe shows what opening it says.
                PrintAbout(device.empty() ? "''" : device, Tr("Vormelctl", "no such device"));
                missing = true;
            }
            paths.push_back(path);
        }
        entries = DescribePorts(paths);
    }
    const bool json = args.Flag("json");
    if (entries.empty() && json) {
        std::fputs(PortsJson({}).c_str(), stdout);
        return missing ? 1 : probe ? NoTrackerExit : 0;
    }
    if (entries.empty()) {
        PrintMessage(Tr("Vormelctl", "the system reports no serial ports"));
        return probe ? NoTrackerExit : 0;
    }

    std::vector<std::vector<std::string>> rows;
    //: column headings of the table of ports, in capitals
    rows.push_back({Tr("Vormelctl", "DEVICE"), Tr("Vormelctl", "BY-ID"),
                    Tr("Vormelctl", "DESCRIPTION"), Tr("Vormelctl", "USB"),
                    Tr("Vormelctl", "HELD BY")});
    if (probe)
        rows.front().push_back(Tr("Vormelctl", "PROBE"));
    TVaComm port;
    TSystemClock clock;
    TRequestNotesFile notes;
    TProbeOptions options{
        .Notes = &notes, .TrackerRestarted = args.Flag("tracker-restarted"), .Stop = {}};
    if (probe) {
        // Ctrl-C, a closed terminal or a SIGTERM ends the probe as it ends a transfer: a
        // tracker that answered gets the end byte, and the command says where it stopped.
        InstallStopHandlers();
        options.Stop = StopRequested;
    }
    bool trackerFound = false;
    // Looked up before anything is opened, so that the probe itself is never seen.
    std::vector<std::string> paths;
    for (const TPortEntry& entry : entries)
        paths.push_back(entry.Device);
    std::vector<TPortReport> reports;
    const std::vector<std::vector<TPortHolder>> holdersOfEach = PortHoldersOfEach(paths);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TPortEntry& entry = entries[i];
        const std::vector<TPortHolder>& holders = holdersOfEach[i];
        std::vector<std::string> row = {entry.Device, entry.StableName, entry.Description,
                                        UsbIds(entry), HoldersText(holders)};
        reports.push_back({entry, holders, std::nullopt, false});
        if (probe) {
            if (!holders.empty()) {
                row.push_back(Tr("Vormelctl", "not probed: in use"));
                reports.back().NotProbed = true;
            } else {
                TProbeResult result;
                try {
                    if (StopRequested())
                        throw ETransferStopped();
                    result = ProbePort(port, clock, entry.Device, options);
                } catch (const ETransferStopped&) {
                    PrintAbout(entry.Device,
                               Tr("Vormelctl", "probe interrupted; this port and those after it "
                                               "are not listed"));
                    return 128 + StopSignal();
                }
                if (!result.Said.empty())
                    PrintAbout(entry.Device, result.Said);
                if (result.MidRequest) {
                    PrintAbout(entry.Device, result.Error);
                    PrintMessage(TrackerRestartAdvice());
                }
                trackerFound = trackerFound || result.Outcome == TProbeResult::EOutcome::Tracker;
                row.push_back(ProbeText(result));
                reports.back().Probe = result;
            }
        }
        rows.push_back(std::move(row));
    }
    if (json)
        std::fputs(PortsJson(reports).c_str(), stdout);
    else
        PrintTable(rows);
    if (missing)
        return 1;
    return probe && !trackerFound ? NoTrackerExit : 0;
}

} // namespace vormel::cli
