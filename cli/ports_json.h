#pragma once
// `vormelctl ports --json`: the ports as one JSON object, with what the table shows.

#include "link/port_discovery.h"
#include "link/port_probe.h"

#include <optional>
#include <string>
#include <vector>

namespace vormel::cli {

struct TPortReport {
    TPortEntry Entry;
    std::vector<TPortHolder> Holders;
    std::optional<TProbeResult> Probe; // with --probe, for a port nobody holds
    bool NotProbed = false;            // with --probe, for a port in use
};

// {"ports": [{"device", "by_id", "description", "usb": {"vendor", "product"} or null,
// "held_by": [{"pid", "command"}], and with --probe "probe": {"outcome": "tracker" |
// "no tracker" | "failed" | "in use", "identity", "last_address", "error"}}]}
std::string PortsJson(const std::vector<TPortReport>& ports);

} // namespace vormel::cli
