/*
 * Writes the differences of two images to a stream, either through PrintJson as one object or line
 * by line, and turns them into an exit code. The code is worked out after the printing from the
 * diff and the two sizes alone, so both forms give the same one.
 */
#include "diff_report.h"

#include "cli_output.h"
#include "json_text.h"

#include "config/number_rules.h"
#include "config/user_text.h"

#include <string>
#include <vector>

namespace vormel::cli {

namespace {

void PrintJson(std::FILE* out, const TImageDiff& diff, std::size_t oldSize, std::size_t newSize) {
    std::vector<std::string> members;
    // The member's name goes along with each value because JsonValue picks the JSON type by it: a
    // flag's "yes" becomes true, not a string.
    for (const TMemberChange& change : diff.Members)
        members.push_back(JsonObject({{"name", JsonString(change.Member)},
                                      {"old", JsonValue(change.Member, change.Old)},
                                      {"new", JsonValue(change.Member, change.New)}}));
    std::vector<std::string> bytes;
    // Bytes are decimal numbers here, since JSON has no hexadecimal ones; the lines of ReportDiff
    // show them through HexByte.
    for (const TByteChange& change : diff.HiddenBytes)
        bytes.push_back(JsonObject({{"address", std::to_string(change.Address)},
                                    {"old", std::to_string(change.Old)},
                                    {"new", std::to_string(change.New)}}));
    const std::string length =
        JsonObject({{"old", std::to_string(oldSize)}, {"new", std::to_string(newSize)}});
    std::fprintf(out, "{\n  \"members\": %s,\n  \"bytes\": %s,\n  \"length\": %s\n}\n",
                 JsonArray(members).c_str(), JsonArray(bytes).c_str(), length.c_str());
}

} // namespace

int ReportDiff(std::FILE* out, const TImageDiff& diff, std::size_t oldSize, std::size_t newSize,
               bool json) {
    if (json) {
        PrintJson(out, diff, oldSize, newSize);
    } else {
        PrintMemberChanges(out, diff.Members);
        for (const TByteChange& change : diff.HiddenBytes)
            std::fprintf(
                out, "%s\n",
                Fill(Tr("Vormelctl", "address %1: %2 -> %3"),
                     {std::to_string(change.Address), HexByte(change.Old), HexByte(change.New)})
                    .c_str());
        if (oldSize != newSize)
            std::fprintf(out, "%s\n",
                         Fill(Tr("Vormelctl", "length: %1 -> %2 bytes"),
                              {std::to_string(oldSize), std::to_string(newSize)})
                             .c_str());
    }
    // A difference in length alone counts: a dump of 127 bytes against one of 128 whose last byte
    // is 0 has no differing byte, as the address not held reads as 0, yet the result is 1.
    return diff.Empty() && oldSize == newSize ? 0 : 1;
}

} // namespace vormel::cli
