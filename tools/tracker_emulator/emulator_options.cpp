/*
 * Turns the command line's words into one TEmulatorOptions in a single pass from left to right,
 * and builds the --help text. Each word is split at its first "=", then matched by name; a branch
 * asks either for a value or for proof that none was given. A repeated option overwrites its
 * earlier value, except --fault, whose settings ParseFault gathers in the same TTrackerFaults. Bad
 * input leaves as EUsageError, which main reports with exit status 2.
 */
#include "tools/tracker_emulator/emulator_options.h"

#include "tools/tracker_emulator/fault_table.h"
#include "tools/tracker_emulator/number_argument.h"

namespace vormel {

TEmulatorOptions ParseOptions(const std::vector<std::string>& arguments) {
    TEmulatorOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // "--" ends the options; the emulator takes no operands after it either.
        if (argument == "--") {
            // Only the first word after "--" is named in the error; a "--" that ends the command
            // line is accepted.
            if (i + 1 < arguments.size())
                throw EUsageError("unexpected argument '" + arguments[i + 1] + "'");
            break;
        }
        // Without "=" the position is npos, and substr then yields the whole word as the name.
        // With --fault=late-reply=5:200 the first "=" splits, so ParseFault gets late-reply=5:200
        // and does its own split.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        std::optional<std::string> inlineValue;
        if (argument.starts_with("--") && equals != std::string::npos)
            inlineValue = argument.substr(equals + 1);

        // Taking the value from the next word advances the loop's own index, so a branch must call
        // this once at most. The next word is taken even if it begins with "--", and "--hello="
        // gives an empty value, not a missing one.
        const auto value = [&]() -> std::string {
            if (inlineValue)
                return *inlineValue;
            if (i + 1 >= arguments.size())
                throw EUsageError(name + " needs a value");
            return arguments[++i];
        };
        const auto flag = [&] {
            if (inlineValue)
                throw EUsageError(name + " takes no value");
        };

        // Parsing goes on after --help and --version, so a bad word later in the line still
        // throws.
        if (name == "--help" || name == "-h") {
            flag();
            options.Help = true;
        } else if (name == "--version") {
            flag();
            options.Version = true;
        } else if (name == "--no-pacing") {
            flag();
            options.Pacing = false;
        } else if (name == "--adapter-latency") {
            options.AdapterLatency =
                std::chrono::milliseconds(ParseNumber(value(), 0, 1000, "--adapter-latency"));
        } else if (name == "--memory") {
            options.MemoryFile = value();
        } else if (name == "--link") {
            options.LinkPath = value();
        } else if (name == "--log") {
            options.LogFile = value();
        } else if (name == "--hello") {
            options.Tracker.Hello = value();
        } else if (name == "--last-address") {
            // The bounds 0 and 255 are those of the byte the result is narrowed to.
            options.Tracker.LastAddress =
                static_cast<std::uint8_t>(ParseNumber(value(), 0, 255, "--last-address"));
        } else if (name == "--fault") {
            ParseFault(value(), options.Tracker.Faults);
        } else {
            // Plain words without dashes end here too, since the emulator takes no operands.
            throw EUsageError("unknown option '" + argument + "'");
        }
    }
    return options;
}

std::string UsageText() {
    // The raw text breaks off after a newline and resumes at --help, because FaultHelpText ends
    // each of its rows with a newline itself.
    return std::string(R"(Usage: vormel-tracker-emulator [OPTION]...
Plays an APRS position tracker on a pseudo-terminal. The first line of output is the
device to open; the emulator runs until it is stopped (SIGTERM, SIGINT, SIGHUP) or its
parent ends. As a tracker does, it keeps a request left unfinished: the next bytes to come,
whenever they come, are its address and value.

  --memory FILE       the 128-byte configuration memory, written through on every store;
                      created with a sample configuration when absent (default: memory
                      in RAM only, holding the sample)
  --link PATH         also make PATH a symbolic link to the device (removed at exit)
  --log FILE          record every received byte: "<monotonic seconds> <hex byte>"
  --last-address N    the last address in the identity bytes, 0..255 (default 127)
  --hello TEXT        answer "!" with TEXT instead of "AT" ("" answers nothing at all)
  --no-pacing         send and receive at once instead of at 4800 bit/s
  --adapter-latency MS  hold each byte sent until the next multiple of MS ms, as the
                      latency timer of a USB serial adapter does (FTDI: 16 by default;
                      0, the default, holds nothing)
  --fault FAULT       misbehave; may be given more than once:
)" + FaultHelpText() + R"(  --help              show this text
  --version           show the version

SIGUSR1 switches the tracker off and on while its line stays: it forgets the request
under way (and what it has not acted on or answered yet), keeps its memory, and says
"switched off and on" on standard error.

Exit status: 0 when stopped or after a lost line, 1 on a failure while running,
2 for a bad command line or a memory file, log or link that cannot be used.
)");
}

} // namespace vormel
