// vormel-link-bench: the tracker link through the real serial port against the tracker
// emulator, paced at 4800 bit/s, 128 addresses:
//
//   the window's Read and Write   against the floor their fixed pauses set (300 ms + 128 x 50 ms
//                                 for a Read, 300 ms + 128 x 60 ms for a Write); target 1.004
//   a reply-paced read            against the line time of its requests and replies
//                                 (128 x 3 bytes of 10 bits at 4800 bit/s, 0.8 s); target 1.03;
//                                 from the open to the close (hello, identity and end byte
//                                 included, whose bytes the 0.8 s leave out), and the transfer
//                                 alone
//   a confirmed read              two reply-paced reads that agree; target 1.8 s
//   vormelctl set of one text     CallSign (seven addresses), end to end as a user runs it, in
//   setting                       one exchange (confirmed read, the changed bytes stored at the
//                                 fixed pauses, and read back twice); target 2 s; with --fast;
//                                 and of one number, BeaconInterval (one address)
//   vormelctl write               the default write (fixed pauses) against a tracker that stores
//                                 for 20 ms after each answer, deaf meanwhile, and the same
//                                 with --fast (answer-paced, the lost stores stored again)
//
//   the window's confirmed Read    its paced first pass and a confirming pass in one exchange,
//                                 against the paced floor and a reply-paced pass's line time
//                                 (6.70 s + 0.80 s); target 1.15; with "Fast transfers" against
//                                 two passes' line time (1.6 s)
//   the window's verified Write   its paced stores and the read-back in the same exchange,
//                                 before the end byte, against the Write's floor and one pass's
//                                 line time (8.78 s; with "Fast transfers", answer-paced stores,
//                                 their pauses and line time and one pass's: 2.61 s)
//
//   the reply-paced and the confirmed read behind a USB adapter that holds each byte the tracker
//   sends for 0 ms and for 16 ms (an FTDI chip's default latency timer)
//
//   vormel-link-bench [--runs N]     each exchange N times (default 5); the median counts, the
//                                    least and the most are shown beside it

#include "app/tracker_commands.h"
#include "link/link_clock.h"
#include "link/tracker_session.h"
#include "link/vacomm.h"
#include "tests/support/command_runner.h"
#include "tests/support/emulator_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using TSeconds = std::chrono::duration<double>;

constexpr double PausedTarget = 1.004;
constexpr double LineTarget = 1.03;
constexpr auto ReadFloor = 300ms + 128 * 50ms;
constexpr auto WriteFloor = 300ms + 128 * 60ms;
// "R", the address and the reply for each of 128 addresses, 10 bits a byte at 4800 bit/s.
constexpr TSeconds LineFloor{128 * 3 * 10 / 4800.0};
constexpr TSeconds ConfirmedTarget{1.8};
constexpr TSeconds SetTarget{2.0};
constexpr double WindowTarget = 1.15;
// The window's verified Write: the stores' pauses (a paced hello, or none to speak of when
// reply-paced) and the line time of its read-back, two reads that agree at the least.
constexpr TSeconds VerifiedWriteFloor = WriteFloor + 2 * LineFloor;
// With "Fast transfers" the stores are answer-paced: per store the two 5 ms pauses inside the
// request, then its value and the answer on the line.
constexpr TSeconds FastVerifiedWriteFloor =
    128 * (TSeconds(10ms) + TSeconds(2 * 10 / 4800.0)) + 2 * LineFloor;

// Timings of one exchange, each from the port's opening to its closing.
struct TTimes {
    std::vector<TSeconds> Runs;
    TSeconds Median() const {
        std::vector<TSeconds> sorted = Runs;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    TSeconds Least() const { return *std::min_element(Runs.begin(), Runs.end()); }
    TSeconds Most() const { return *std::max_element(Runs.begin(), Runs.end()); }
};

TTimes Timed(int runs, const std::function<void()>& exchange) {
    TTimes times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        exchange();
        times.Runs.push_back(TSeconds(std::chrono::steady_clock::now() - start));
    }
    return times;
}

std::string Spread(const TTimes& times) {
    char text[64];
    std::snprintf(text, sizeof text, "  [%.3f .. %.3f]", times.Least().count(),
                  times.Most().count());
    return text;
}

void ReportRatio(const char* what, const TTimes& times, TSeconds floor, const char* floorName,
                 double target) {
    const TSeconds measured = times.Median();
    const double ratio = measured / floor;
    std::printf("%-24s %7.3f s   %-5s %6.3f s   ratio %.4f  %s %.3f)%s\n", what, measured.count(),
                floorName, floor.count(), ratio, ratio <= target ? "(within" : "(OVER the target",
                target, Spread(times).c_str());
}

void ReportTime(const char* what, const TTimes& times, TSeconds target) {
    const TSeconds measured = times.Median();
    std::printf("%-24s %7.3f s   %s %.1f s)%s\n", what, measured.count(),
                measured <= target ? "(within" : "(OVER the target", target.count(),
                Spread(times).c_str());
}

void ReportPlain(const char* what, const TTimes& times) {
    std::printf("%-24s %7.3f s%s\n", what, times.Median().count(), Spread(times).c_str());
}

void Expect(const vormel::TCommandOutcome& outcome) {
    if (outcome.End != vormel::ECommandEnd::Done)
        throw std::runtime_error("the window's command failed: " + outcome.Error.toStdString());
}

void Expect(vormel::ESessionResult result) {
    if (result != vormel::ESessionResult::Done)
        throw std::runtime_error("the emulator did not answer the hello");
}

// The reply-paced and the confirmed read against an emulator whose adapter holds each byte it
// sends until the next multiple of `latency` ms.
void ReportAdapterLatency(int runs, int latency) {
    vormel::test::TTempDir folder;
    vormel::test::TEmulatorProcess emulator({"--memory", (folder / "memory.bin").string(),
                                             "--adapter-latency", std::to_string(latency)});
    const std::string device = emulator.DevicePath();
    vormel::TVaComm port;
    vormel::TSystemClock clock;
    vormel::TTrackerLink link(port, clock);
    vormel::TConfigImage image;
    const TSeconds replyPaced =
        Timed(runs, [&] { Expect(vormel::ReadTracker(link, device, image, {}, true)); }).Median();
    const TSeconds confirmed = Timed(runs, [&] {
                                   Expect(vormel::ReadTrackerConfirmed(
                                       link, device, image, {}, {.Pace = vormel::EPace::Fast}));
                               }).Median();
    std::printf("adapter latency %2d ms:  reply-paced read %6.3f s (%.3f x line), "
                "confirmed read %6.3f s\n",
                latency, replyPaced.count(), replyPaced / LineFloor, confirmed.count());
}

} // namespace

int main(int argc, char** argv) {
    int runs = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: vormel-link-bench [--runs N]\n");
            return 2;
        }
    }
    QCoreApplication app(argc, argv);
    try {
        vormel::test::TTempDir folder;
        vormel::test::TEmulatorProcess emulator(
            {"--memory", (folder / "memory.bin").string(), "--last-address", "127"});
        const std::string device = emulator.DevicePath();
        vormel::TVaComm port;
        vormel::TSystemClock clock;
        vormel::TTrackerLink link(port, clock);
        vormel::TConfigImage image;

        const TTimes readTime =
            Timed(runs, [&] { Expect(vormel::ReadTracker(link, device, image, {}, false)); });
        const TTimes writeTime =
            Timed(runs, [&] { Expect(vormel::WriteTracker(link, device, image, {})); });
        const TTimes fastTime =
            Timed(runs, [&] { Expect(vormel::ReadTracker(link, device, image, {}, true)); });
        // The transfer alone, from the first read request to the end of its quiet time: the
        // part the line time counts.
        const TTimes transferTime = [&] {
            TTimes times;
            for (int run = 0; run < runs; ++run) {
                link.Open(device);
                if (!link.SendHello(true))
                    throw std::runtime_error("the emulator did not answer the hello");
                link.ReadIdentity(true);
                const auto start = std::chrono::steady_clock::now();
                link.ReadMemory(image, {}, true);
                times.Runs.push_back(TSeconds(std::chrono::steady_clock::now() - start));
                link.Finish();
            }
            return times;
        }();
        const TTimes confirmedTime = Timed(runs, [&] {
            Expect(vormel::ReadTrackerConfirmed(link, device, image, {},
                                                {.Pace = vormel::EPace::Fast}));
        });

        // vormelctl keeps its dump in the working folder and its backups under XDG_DATA_HOME.
        ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        // The pace each tracker takes is remembered under XDG_STATE_HOME: a folder of the
        // bench's own, so that the default commands keep the fixed pauses.
        ::setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
        const auto vormelctl = [&](const std::vector<std::string>& args) {
            const vormel::test::TCommandResult run =
                vormel::test::RunCommand(VORMELCTL_PATH, args, folder.Path().string());
            if (run.ExitCode != 0)
                throw std::runtime_error("vormelctl " + args.front() + " failed: " + run.Err);
        };
        int round = 0;
        // Each run changes the setting to the other of two values: a call sign changes seven
        // addresses, a beacon interval one.
        const auto setOf = [&](const std::vector<std::string>& options, const std::string& name,
                               const std::string& one, const std::string& other) {
            return Timed(runs, [&] {
                std::vector<std::string> args{"set"};
                args.insert(args.end(), options.begin(), options.end());
                args.push_back(device);
                args.push_back(name + "=" + (round++ % 2 == 0 ? one : other));
                vormelctl(args);
            });
        };
        const TTimes setTime = setOf({}, "CallSign", "DL1ABC-7", "N0CALL-5");
        const TTimes fastSetTime = setOf({"--fast"}, "CallSign", "DL1ABC-7", "N0CALL-5");
        const TTimes setOneTime = setOf({}, "BeaconInterval", "12", "10");
        std::filesystem::remove_all(folder / "state");

        // The default write and --fast against a tracker that stores for 20 ms after each
        // answer, taking no byte meanwhile. What --fast learns of the tracker is forgotten after
        // each run, so that each run meets it anew.
        vormel::test::TEmulatorProcess slow(
            {"--memory", (folder / "slow.bin").string(), "--fault", "deaf-after-store=20"});
        {
            vormel::TVaComm slowPort;
            vormel::TTrackerLink slowLink(slowPort, clock);
            Expect(vormel::ReadTracker(slowLink, slow.DevicePath(), image, {}, true));
        }
        vormel::TConfigImage other = image;
        for (std::size_t address = 0; address < vormel::TConfigImage::Size; ++address)
            other.Set(address, static_cast<std::uint8_t>(image.At(address) ^ 0x01));
        const std::filesystem::path images[2] = {folder / "slow-a.qcf", folder / "slow-b.qcf"};
        vormel::test::WriteFile(images[0], image.Bytes());
        vormel::test::WriteFile(images[1], other.Bytes());
        const auto writeOf = [&](const std::vector<std::string>& options) {
            return Timed(runs, [&] {
                std::vector<std::string> args{"write"};
                args.insert(args.end(), options.begin(), options.end());
                args.push_back(slow.DevicePath());
                args.push_back(images[round++ % 2].string());
                vormelctl(args);
                std::filesystem::remove_all(folder / "state");
            });
        };
        const TTimes slowWrite = writeOf({});
        const TTimes slowFastWrite = writeOf({"--fast"});

        // The window's commands as its worker runs them: the dump goes to the working folder,
        // the write record under XDG_STATE_HOME.
        const std::filesystem::path startFolder = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
        TTimes window[2][2]; // [fast][0: Read, 1: Write]
        for (const bool fast : {false, true}) {
            vormel::TCommandPace pace;
            pace.Pace = fast ? vormel::EPace::Fast : vormel::EPace::Fixed;
            window[fast][0] =
                Timed(runs, [&] { Expect(vormel::ReadCommand(link, device, {}, pace)); });
            window[fast][1] =
                Timed(runs, [&] { Expect(vormel::WriteCommand(link, device, image, {}, pace)); });
        }
        std::filesystem::current_path(startFolder);

        std::printf("128 addresses at 4800 bit/s, median of %d run%s [least .. most]:\n", runs,
                    runs == 1 ? "" : "s");
        ReportRatio("Window's confirmed Read", window[0][0], ReadFloor + LineFloor, "floor",
                    WindowTarget);
        ReportRatio("  with Fast transfers", window[1][0], 2 * LineFloor, "line", WindowTarget);
        ReportRatio("Window's verified Write", window[0][1], VerifiedWriteFloor, "floor",
                    WindowTarget);
        ReportRatio("  with Fast transfers", window[1][1], FastVerifiedWriteFloor, "floor",
                    WindowTarget);
        std::printf(
            "One pass of each, as the window made them before it confirmed and verified:\n");
        ReportRatio("Paced read", readTime, ReadFloor, "floor", PausedTarget);
        ReportRatio("Paced write", writeTime, WriteFloor, "floor", PausedTarget);
        ReportRatio("Reply-paced read", fastTime, LineFloor, "line", LineTarget);
        ReportRatio("  its transfer alone", transferTime, LineFloor, "line", LineTarget);
        ReportTime("Confirmed read", confirmedTime, ConfirmedTarget);
        ReportTime("vormelctl set CallSign", setTime, SetTarget);
        ReportTime("  with --fast", fastSetTime, SetTarget);
        ReportTime("vormelctl set BeaconInterval", setOneTime, SetTarget);
        std::printf("Against a tracker deaf for 20 ms after each store's answer:\n");
        ReportPlain("vormelctl write", slowWrite);
        ReportPlain("  with --fast", slowFastWrite);
        std::printf("Behind a USB adapter's latency timer (line time %.3f s):\n",
                    LineFloor.count());
        for (const int latency : {0, 16})
            ReportAdapterLatency(runs, latency);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vormel-link-bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
