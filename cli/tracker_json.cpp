/*
 * Renders the outcome of a tracker read or set as JSON text, purely by joining strings: no I/O,
 * and no state kept between calls. Leaf values become JSON text first, through JsonString,
 * JsonValue or std::to_string, and the array helpers here join those pieces without quoting or
 * escaping them. A raw string handed to them would therefore break the output.
 */
#include "tracker_json.h"

#include "cli_output.h"
#include "json_text.h"

#include "config/field_names.h"

#include <algorithm>

namespace vormel::cli {

namespace {

std::string PathOrNull(const std::string& path) {
    return path.empty() ? "null" : JsonString(path);
}

// `[a, b]` on one line.
std::string LineArray(const std::vector<std::string>& items) {
    // The opening bracket makes the size 1, so a larger size means an item is already in: "3" and
    // "7" give [3, 7], and no items give [].
    std::string json = "[";
    for (const std::string& item : items)
        json += (json.size() > 1 ? ", " : "") + item;
    return json + "]";
}

std::string NumberArray(const std::vector<std::uint8_t>& numbers) {
    std::vector<std::string> items;
    for (const std::uint8_t number : numbers)
        items.push_back(std::to_string(number));
    return LineArray(items);
}

// The addresses of `stored` that hold the setting `member`.
std::vector<std::uint8_t> AddressesOf(std::string_view member,
                                      const std::vector<std::uint8_t>& stored) {
    // A name that FindField does not know yields an empty list, not an error.
    const TFieldInfo* field = FindField(member);
    std::vector<std::uint8_t> addresses;
    // The range is half-open: First 10 and Length 3 keep 10, 11 and 12, in the order `stored` has
    // them.
    if (field != nullptr)
        std::copy_if(
            stored.begin(), stored.end(), std::back_inserter(addresses),
            [&](std::uint8_t a) { return a >= field->First && a < field->First + field->Length; });
    return addresses;
}

} // namespace

std::string ReadJson(const TConfigFields& fields, const std::string& dumpPath,
                     const std::string& backupPath) {
    return "{\n  \"settings\": " + FieldsJson(fields, "  ") +
           ",\n  \"dump\": " + PathOrNull(dumpPath) + ",\n  \"backup\": " + PathOrNull(backupPath) +
           "\n}\n";
}

std::string SetJson(const TSetReport& report) {
    std::vector<std::string> changes;
    for (const TMemberChange& change : report.Changes)
        changes.push_back(
            JsonObject({{"name", JsonString(change.Member)},
                        {"old", JsonValue(change.Member, change.Old)},
                        {"new", JsonValue(change.Member, change.New)},
                        {"addresses", NumberArray(AddressesOf(change.Member, report.Stored))}}));
    // In these two lists Old is the stored side and New what the tracker holds, hence the other
    // key names.
    std::vector<std::string> members, bytes;
    for (const TMemberChange& change : report.DifferingMembers)
        members.push_back(JsonObject({{"name", JsonString(change.Member)},
                                      {"stored", JsonValue(change.Member, change.Old)},
                                      {"held", JsonValue(change.Member, change.New)}}));
    for (const TByteChange& change : report.DifferingBytes)
        bytes.push_back(JsonObject({{"address", std::to_string(change.Address)},
                                    {"stored", std::to_string(change.Old)},
                                    {"held", std::to_string(change.New)}}));
    // Verification is written as the caller set it; nothing here checks it against the
    // differences.
    return "{\n  \"changes\": " + JsonArray(changes) +
           ",\n  \"stored_addresses\": " + NumberArray(report.Stored) +
           ",\n  \"verification\": " + JsonString(report.Verification) + ",\n  \"differences\": " +
           JsonObject({{"members", LineArray(members)}, {"bytes", LineArray(bytes)}}) +
           ",\n  \"dump\": " + PathOrNull(report.DumpPath) +
           ",\n  \"backup\": " + PathOrNull(report.BackupPath) + "\n}\n";
}

} // namespace vormel::cli
