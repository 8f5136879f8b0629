// Every frame the preview shows, decoded by another program: direwolf's decode_aprs reads the
// frame's bytes as a receiver does and must give the preview's monitor line, and reads the
// monitor line as APRS the way the preview and check say it is read (position, course and
// speed, altitude, a weather report for the weather symbols, the beacon text as the comment,
// a text read as data, a path no digipeater takes). Runs where direwolf is installed
// (scripts/install-deps installs it).

#include "config/config_checks.h"
#include "config/encode_image.h"
#include "config/tracker_preview.h"
#include "tests/support/command_runner.h"
#include "tests/support/sample_settings.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace vormel {
namespace {

namespace fs = std::filesystem;

std::string DecodeAprsProgram() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && fs::exists(fs::path(folder) / "decode_aprs"))
            return (fs::path(folder) / "decode_aprs").string();
    return {};
}

// decode_aprs's report of one input line, without its terminal colours.
std::string Decode(const std::string& program, const fs::path& folder, const std::string& line) {
    const fs::path input = folder / "frame.txt";
    std::ofstream(input, std::ios::binary) << line << "\n";
    const test::TCommandResult result = test::RunCommand(program, {input.string()});
    return std::regex_replace(result.Out + result.Err, std::regex("\x1b\\[[0-9;]*[A-Za-z]"), "");
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    char byte[4];
    for (std::uint8_t b : bytes) {
        std::snprintf(byte, sizeof byte, "%02x ", b);
        text += byte;
    }
    return text;
}

// The monitor line decode_aprs makes of a frame's bytes: the line after its frame dump.
std::string MonitorOfBytes(const std::string& report) {
    const std::size_t rule = report.find("-------------------\n");
    if (rule == std::string::npos)
        return "(no frame: " + report + ")";
    const std::size_t start = rule + 20;
    return report.substr(start, report.find('\n', start) - start);
}

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

struct TDumpCase {
    const char* What;
    std::function<void(TConfigFields&)> Change;
    const char* Reads = nullptr; // what decode_aprs reads that the settings did not mean
};

const TDumpCase Dumps[] = {
    {"the sample settings", [](TConfigFields&) {}},
    {"every frame via WIDE1-1, both extensions",
     [](TConfigFields& f) {
         f.Path = "WIDE1-1";
         f.PathingRate = "1";
         f.Altitude = true;
     }},
    {"direct, no extensions",
     [](TConfigFields& f) {
         f.Path = "";
         f.CseSpd = false;
     }},
    {"a digipeater's call with SSID", [](TConfigFields& f) { f.Path = "DB0ABC1"; }},
    {"NOGATE", [](TConfigFields& f) { f.Path = "NOGATE"; }},
    {"ECHO--1", [](TConfigFields& f) { f.Path = "ECHO--1"; }},
    {"the has-been-repeated bit", [](TConfigFields& f) { f.Path = "WIDE1-A"; }},
    {"a used-up hop", [](TConfigFields& f) { f.Path = "WIDE2-0"; }},
    {"ECHO-1 as typed", [](TConfigFields& f) { f.Path = "ECHO-1"; }},
    {"SAR1-1 as typed", [](TConfigFields& f) { f.Path = "SAR1-1"; }},
    {"SSID 15 and an overlay",
     [](TConfigFields& f) {
         f.CallSign = "DL1ABC-15";
         f.SymbolTable = "A";
     }},
    {"the weather symbol", [](TConfigFields& f) { f.SymbolCode = "_"; }},
    {"the alternate weather symbol",
     [](TConfigFields& f) {
         f.SymbolTable = "\\";
         f.SymbolCode = "_";
     }},
    {"the IGate overlay",
     [](TConfigFields& f) {
         f.SymbolTable = "I";
         f.SymbolCode = "&";
     }},
    {"a text read as course and speed",
     [](TConfigFields& f) {
         f.CseSpd = false;
         f.BeaconText = "123/456 km to go";
         f.BeaconTextInterval = "1";
     },
     "course 123"},
    {"a text read as PHG",
     [](TConfigFields& f) {
         f.CseSpd = false;
         f.BeaconText = "PHG5132";
         f.BeaconTextInterval = "1";
     },
     "height="},
    {"a text read as RNG",
     [](TConfigFields& f) {
         f.CseSpd = false;
         f.BeaconText = "RNG0050";
         f.BeaconTextInterval = "1";
     },
     "range="},
    {"a text read as the altitude",
     [](TConfigFields& f) {
         f.CseSpd = false;
         f.BeaconText = "/A=001234";
         f.BeaconTextInterval = "1";
     },
     "alt 1234 ft"},
    {"a text beside course/speed that is no data",
     [](TConfigFields& f) {
         f.BeaconText = "123/456 km to go";
         f.BeaconTextInterval = "1";
     }},
    {"the longest text", [](TConfigFields& f) { f.BeaconText = std::string(40, 'x'); }},
    {"the slowest Tx delay and pathing rate 4",
     [](TConfigFields& f) {
         f.TxDelay = "204";
         f.PathingRate = "4";
     }},
};

const TFrameSamples Samples{
    .Latitude = 48.137, .Longitude = -11.575, .Course = 271, .SpeedKmh = 100, .AltitudeM = 1000};

TEST(AprsDecode, EveryFrameDecodesAsThePreviewSays) {
    const std::string program = DecodeAprsProgram();
    if (program.empty())
        GTEST_SKIP() << "direwolf's decode_aprs is not installed; scripts/install-deps installs it";
    const test::TTempDir folder;
    int frames = 0;
    for (const TDumpCase& dump : Dumps) {
        SCOPED_TRACE(dump.What);
        TConfigFields fields = test::SampleSettings();
        dump.Change(fields);
        const TConfigImage image = EncodeImage(fields);
        const TTrackerPreview preview = PreviewImage(image, Samples);
        bool noAddress = false;
        for (const TCheckWarning& warning : preview.Warnings)
            noAddress = noAddress || warning.Key == "path-not-an-address";
        const bool weather = image.At(31) == '_';
        for (const TPreviewFrame& frame : preview.Frames) {
            SCOPED_TRACE(frame.Monitor);
            ++frames;
            // The bytes, read as a receiver reads them, give the monitor line shown.
            const std::string bytes = Decode(program, folder.Path(), Hex(frame.Frame.Bytes));
            EXPECT_EQ(MonitorOfBytes(bytes), frame.Monitor) << bytes;

            const std::string report = Decode(program, folder.Path(), frame.Monitor);
            if (noAddress && frame.ViaPath) {
                // check warns of it, and no receiver takes it.
                EXPECT_TRUE(Holds(report, "Bad digipeater address")) << report;
                continue;
            }
            EXPECT_FALSE(Holds(report, "ERROR")) << report;
            EXPECT_TRUE(Holds(report, weather ? "Weather Report" : "Position")) << report;
            EXPECT_TRUE(Holds(report, "N 48 08.2200, W 011 34.5000")) << report;
            if (fields.CseSpd) {
                // 100 km/h are sent as 54 knots, which direwolf gives as 62 MPH.
                const std::string speed =
                    weather ? "wind 62.1 mph, direction 271" : "62 MPH, course 271";
                EXPECT_TRUE(Holds(report, speed)) << report;
            }
            if (fields.Altitude) { // 1000 m are 3281 feet
                EXPECT_TRUE(Holds(report, "alt 3281 ft")) << report;
            }
            if (dump.Reads) {
                EXPECT_TRUE(frame.Run.WithBeaconText);
                EXPECT_TRUE(Holds(report, dump.Reads)) << report;
                bool warned = false;
                for (const TCheckWarning& warning : preview.Warnings)
                    warned = warned || warning.Key == "text-reads-as-data";
                EXPECT_TRUE(warned);
            } else if (frame.Run.WithBeaconText && !weather) {
                EXPECT_TRUE(Holds(report, "\n" + SentBeaconText(image) + "\n")) << report;
            }
        }
    }
    EXPECT_GT(frames, 40);
}

// A height below sea level is "-" and five digits, the six characters of the field. direwolf
// 1.6 does not read a negative altitude: the field stays in the comment, and nothing else of
// the frame is misread.
TEST(AprsDecode, ANegativeAltitudeKeepsTheSixCharactersOfTheField) {
    const std::string program = DecodeAprsProgram();
    if (program.empty())
        GTEST_SKIP() << "direwolf's decode_aprs is not installed; scripts/install-deps installs it";
    const test::TTempDir folder;
    TConfigFields fields = test::SampleSettings();
    fields.Altitude = true;
    fields.BeaconText = "";
    TFrameSamples below = Samples;
    below.AltitudeM = -100;
    const TTrackerPreview preview = PreviewImage(EncodeImage(fields), below);
    const std::string& info = preview.Frames.front().Frame.Information;
    ASSERT_EQ(info.substr(info.size() - 9), "/A=-00328");
    const std::string report = Decode(program, folder.Path(), preview.Frames.front().Monitor);
    EXPECT_TRUE(Holds(report, "62 MPH, course 271")) << report;
    EXPECT_FALSE(Holds(report, "alt ")) << report;
    EXPECT_TRUE(Holds(report, "/A=-00328")) << report;
}

} // namespace
} // namespace vormel
