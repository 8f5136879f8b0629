/*
 * Turns the port reports into one JSON object with a "ports" array, nested values being built
 * first and put in as finished JSON text. Strings go through JsonString before they are placed,
 * because JsonObject and JsonArray insert values as they are.
 */
#include "ports_json.h"

#include "json_text.h"

#include <cstdio>

namespace vormel::cli {

namespace {

// Padded to four digits, so that 0x403 becomes "0403"; the callers quote it, as it is no JSON
// number.
std::string Hex4(std::uint16_t id) {
    char text[8];
    std::snprintf(text, sizeof text, "%04x", unsigned(id));
    return text;
}

// Needs NotProbed or a Probe, which PortsJson checks before calling: without NotProbed, Probe is
// dereferenced straight away.
std::string ProbeJson(const TPortReport& port) {
    if (port.NotProbed)
        return JsonObject({{"outcome", JsonString("in use")}});
    const TProbeResult& probe = *port.Probe;
    switch (probe.Outcome) {
    case TProbeResult::EOutcome::Tracker: {
        char identity[16];
        std::snprintf(identity, sizeof identity, "%02x %02x %02x", probe.Identity[0],
                      probe.Identity[1], probe.Identity[2]);
        return JsonObject({{"outcome", JsonString("tracker")},
                           {"identity", JsonString(identity)},
                           {"last_address", std::to_string(probe.LastAddress)}});
    }
    case TProbeResult::EOutcome::NoTracker:
        return JsonObject({{"outcome", JsonString("no tracker")}});
    case TProbeResult::EOutcome::Failed:
        break;
    }
    // Reached by leaving the switch; this is the one outcome that carries the probe's error text.
    return JsonObject({{"outcome", JsonString("failed")}, {"error", JsonString(probe.Error)}});
}

} // namespace

std::string PortsJson(const std::vector<TPortReport>& ports) {
    std::vector<std::string> items;
    for (const TPortReport& port : ports) {
        const TPortEntry& entry = port.Entry;
        // Joined by hand to stay on one line, where JsonArray would put each holder on its own. A
        // size above 1 means that a holder already follows the bracket; with no holders the result
        // is "[]".
        std::string holders = "[";
        for (const TPortHolder& holder : port.Holders)
            holders += (holders.size() > 1 ? ", " : "") +
                       JsonObject({{"pid", std::to_string(holder.Pid)},
                                   {"command", JsonString(holder.Command)}});
        holders += "]";
        // These keys are present for each port; "usb" is null unless both ids are known.
        std::vector<std::pair<std::string_view, std::string>> members = {
            {"device", JsonString(entry.Device)},
            {"by_id", JsonString(entry.StableName)},
            {"description", JsonString(entry.Description)},
            {"usb", entry.VendorId && entry.ProductId
                        ? JsonObject({{"vendor", JsonString(Hex4(*entry.VendorId))},
                                      {"product", JsonString(Hex4(*entry.ProductId))}})
                        : "null"},
            {"held_by", holders}};
        // Left out for a port that has neither, so a script can tell "not asked" from the outcome
        // "in use".
        if (port.Probe || port.NotProbed)
            members.emplace_back("probe", ProbeJson(port));
        items.push_back(JsonObject(members));
    }
    return "{\n  \"ports\": " + JsonArray(items) + "\n}\n";
}

} // namespace vormel::cli
