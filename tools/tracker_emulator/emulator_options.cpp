#include "tools/tracker_emulator/emulator_options.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace vormel {

namespace {

// A plain decimal number within [low, high]; nothing else is accepted.
std::uint64_t ParseNumber(std::string_view text, std::uint64_t low, std::uint64_t high,
                          const std::string& what) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < low || value > high)
        throw EUsageError(what + " must be a number from " + std::to_string(low) + " to " +
                          std::to_string(high) + ", not '" + std::string(text) + "'");
    return value;
}

std::uint8_t ParseAddress(std::string_view text, const std::string& fault) {
    return static_cast<std::uint8_t>(ParseNumber(text, 0, 255, "the address of " + fault));
}

void ParseFault(const std::string& faultText, TTrackerFaults& faults) {
    const std::size_t equals = faultText.find('=');
    const std::string name = faultText.substr(0, equals);
    const std::string value =
        equals == std::string::npos ? std::string() : faultText.substr(equals + 1);
    const bool hasValue = equals != std::string::npos;

    if (!hasValue && name == "silent") {
        faults.Silent = true;
    } else if (!hasValue && name == "silent-after-hello") {
        faults.SilentAfterHello = true;
    } else if (hasValue && name == "extra-after-identity") {
        faults.ExtraAfterIdentity = int(ParseNumber(value, 1, 255, "the count of " + name));
    } else if (hasValue && name == "surplus") {
        faults.SurplusSeed = static_cast<std::uint32_t>(ParseNumber(
            value, 0, std::numeric_limits<std::uint32_t>::max(), "the seed of " + name));
    } else if (!hasValue && name == "no-identity") {
        faults.NoIdentity = true;
    } else if (hasValue && name == "no-reply") {
        faults.NoReply.insert(ParseAddress(value, name));
    } else if (hasValue && name == "unsteady") {
        faults.Unsteady.insert(ParseAddress(value, name));
    } else if (hasValue && name == "stray-byte") {
        faults.StrayByte.insert(ParseAddress(value, name));
    } else if (hasValue && name == "late-reply") {
        const std::size_t colon = value.find(':');
        if (colon == std::string::npos)
            throw EUsageError("late-reply takes ADDRESS:MS, not '" + value + "'");
        const std::uint8_t address = ParseAddress(value.substr(0, colon), name);
        const auto ms = ParseNumber(value.substr(colon + 1), 0, 600'000, "the delay of late-reply");
        faults.LateReply[address] = std::chrono::milliseconds(ms);
    } else if (hasValue && name == "lose-line-after") {
        if (faults.LoseLineAfter)
            throw EUsageError("lose-line-after is given twice");
        faults.LoseLineAfter = ParseNumber(value, 0, std::numeric_limits<std::uint32_t>::max(),
                                           "the request count of lose-line-after");
    } else if (!hasValue && name == "identity-changes") {
        faults.IdentityChanges = true;
    } else if (hasValue && name == "later-last-address") {
        faults.LaterLastAddress = ParseAddress(value, name);
    } else if (hasValue && name == "store-differs") {
        faults.StoreDiffers.insert(ParseAddress(value, name));
    } else if (hasValue && name == "late-store") {
        faults.LateStore =
            std::chrono::milliseconds(ParseNumber(value, 0, 600'000, "the delay of " + name));
    } else if (hasValue && name == "deaf-after-store") {
        faults.DeafAfterStore =
            std::chrono::milliseconds(ParseNumber(value, 1, 600'000, "the time of " + name));
    } else if (hasValue && name == "ignore-store") {
        if (value == "all")
            faults.IgnoreEveryStore = true;
        else
            faults.IgnoreStore.insert(ParseAddress(value, name));
    } else {
        throw EUsageError("unknown fault '" + faultText + "'");
    }
}

} // namespace

TEmulatorOptions ParseOptions(const std::vector<std::string>& arguments) {
    TEmulatorOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // "--" ends the options; the emulator takes no operands after it either.
        if (argument == "--") {
            if (i + 1 < arguments.size())
                throw EUsageError("unexpected argument '" + arguments[i + 1] + "'");
            break;
        }
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        std::optional<std::string> inlineValue;
        if (argument.starts_with("--") && equals != std::string::npos)
            inlineValue = argument.substr(equals + 1);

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
            options.Tracker.LastAddress =
                static_cast<std::uint8_t>(ParseNumber(value(), 0, 255, "--last-address"));
        } else if (name == "--fault") {
            ParseFault(value(), options.Tracker.Faults);
        } else {
            throw EUsageError("unknown option '" + argument + "'");
        }
    }
    return options;
}

std::string UsageText() {
    return R"(Usage: vormel-tracker-emulator [OPTION]...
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
      silent              never answer anything
      silent-after-hello  answer the hello, then nothing at all
      extra-after-identity=N  N extra bytes 0xEE right after the identity bytes (for extra
                          bytes between the hello text and the identity: --hello ATX)
      surplus=SEED        about one answer in eight gets one more, random, byte; the same
                          SEED gives the same bytes at the same places
      no-identity         the hello text without the three identity bytes
      no-reply=N          no answer to "R" for address N
      late-reply=N:MS     the answer to "R" for address N comes MS ms late
      stray-byte=N        an extra byte 0xEE after the answer to "R" or "W" for address N
      unsteady=N          the answer to "R" for address N is the byte held there and its
                          inverse in turn
      lose-line-after=N   serve N requests ("!", "R", "W", "$"), then close the line and
                          exit 0
      ignore-store=N|all  answer "W" for address N (or any) but do not store it
      store-differs=N     "W" for address N stores the value with its lowest bit flipped
                          (and answers what it stored)
      late-store=MS       every answer to "W" comes MS ms late
      deaf-after-store=MS  answer "W" at once, then store for MS ms and lose every byte that
                          comes meanwhile (the fixed pauses give a tracker 50 ms)
      identity-changes    the first identity byte counts the hellos: 1, 2, 3, ...
      later-last-address=N  from the second hello on, report N as the last address
  --help              show this text
  --version           show the version

SIGUSR1 switches the tracker off and on while its line stays: it forgets the request
under way (and what it has not acted on or answered yet), keeps its memory, and says
"switched off and on" on standard error.

Exit status: 0 when stopped or after a lost line, 1 on a failure while running,
2 for a bad command line or a memory file, log or link that cannot be used.
)";
}

} // namespace vormel
