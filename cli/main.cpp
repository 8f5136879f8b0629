// vormelctl: reaches the tracker's configuration from the command line.

#include "field_assignments.h"
#include "interrupted_write_notice.h"
#include "verbs.h"

#include "link/stop_request.h"
#include "link/transfer_stopped.h"

#include <cstdio>
#include <exception>
#include <string_view>

namespace {

using namespace vormel::cli;

struct TVerb {
    std::string_view Name;
    int (*Run)(const TArgs&);
    std::string_view Usage;
};

constexpr TVerb Verbs[] = {
    {"show", RunShow, "show [--json] FILE         print the settings held in a dump file"},
    {"encode", RunEncode, "encode [Name=value ...] -o FILE   write a dump from the start values"},
    {"check", RunCheck, "check FILE | --port PORT   warn about settings unfit for the air"},
    {"diff", RunDiff, "diff A.qcf B.qcf           the settings that differ between two dumps"},
    {"backups", RunBackups, "backups                    list the kept backups, newest first"},
    {"read", RunRead, "read [--paced] PORT [-o FILE]  read the tracker (confirmed) into FILE"},
    {"write", RunWrite, "write [--no-verify] PORT FILE  store a dump file, then verify it"},
    {"set", RunSet, "set PORT Name=value ...    read, change the named settings, write, verify"},
    {"ports", RunPorts, "ports [--probe] [DEVICE ...]  list serial ports; --probe finds trackers"},
};

constexpr const char* UsageHint =
    "usage: vormelctl VERB [ARGS]; 'vormelctl --help' lists the verbs\n";

void PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage: vormelctl VERB [ARGS]\n\nverbs:\n");
    for (const TVerb& verb : Verbs)
        std::fprintf(out, "  vormelctl %.*s\n", int(verb.Usage.size()), verb.Usage.data());
    std::fprintf(out, "\nMember names: %s\n", SettingNames().c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "vormelctl: missing verb\n%s", UsageHint);
        return 2;
    }
    const std::string_view verbName = argv[1];
    if (verbName == "--help" || verbName == "-h" || verbName == "help") {
        PrintUsage(stdout);
        return 0;
    }
    for (const TVerb& verb : Verbs) {
        if (verb.Name != verbName)
            continue;
        const TArgs args(argv + 2, argv + argc);
        try {
            return verb.Run(args);
        } catch (const vormel::ETransferStopped& stopped) {
            // Ended on a signal, as the shell would say of a program the signal killed.
            PrintLinkError(stopped);
            return 128 + vormel::StopSignal();
        } catch (const vormel::EVaCommError& error) {
            PrintLinkError(error);
            return 1;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "vormelctl: %s\n", error.what());
            return 1;
        }
    }
    std::fprintf(stderr, "vormelctl: unknown verb '%s'\n%s", argv[1], UsageHint);
    return 2;
}
