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
//   vormelctl set of one text     CallSign, end to end as a user runs it (confirmed read, the
//   setting                       changed bytes stored, confirmed read-back); target 3 s
//
//   the window's confirmed Read    its paced first pass and a confirming pass in one exchange,
//                                 against the paced floor (6.70 s); target 1.15; with "Fast
//                                 transfers" against two passes' line time (1.6 s)
//   the window's verified Write   its paced stores and the read-back in the same exchange,
//                                 before the end byte, against the Write's floor and one pass's
//                                 line time (8.78 s; 8.48 s with a reply-paced hello, "Fast
//                                 transfers")
//
//   the reply-paced and the confirmed read behind a USB adapter that holds each byte the tracker
//   sends for 0 ms and for 16 ms (an FTDI chip's default latency timer)
//
//   vormel-link-bench [--runs N]     each exchange N times (default 1); the best run counts

#include "app/tracker_commands.h"
#include "link/link_clock.h"
#include "link/tracker_session.h"
#include "link/vacomm.h"
#include "tests/support/command_runner.h"
#include "tests/support/emulator_process.h"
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
constexpr TSeconds SetTarget{3.0};
constexpr double WindowTarget = 1.15;
// The window's verified Write: the stores' pauses (a paced hello, or none to speak of when
// reply-paced) and the read-back's line time.
constexpr TSeconds VerifiedWriteFloor = WriteFloor + LineFloor;
constexpr TSeconds FastVerifiedWriteFloor = 128 * 60ms + LineFloor;

// The best of `runs` timings of `exchange`, from the port's opening to its closing.
TSeconds Best(int runs, const std::function<void()>& exchange) {
    TSeconds best = TSeconds::max();
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        exchange();
        best = std::min(best, TSeconds(std::chrono::steady_clock::now() - start));
    }
    return best;
}

void ReportRatio(const char* what, TSeconds measured, TSeconds floor, const char* floorName,
                 double target) {
    const double ratio = measured / floor;
    std::printf("%-24s %7.3f s   %-5s %6.3f s   ratio %.4f  %s %.3f)\n", what, measured.count(),
                floorName, floor.count(), ratio, ratio <= target ? "(within" : "(OVER the target",
                target);
}

void ReportTime(const char* what, TSeconds measured, TSeconds target) {
    std::printf("%-24s %7.3f s   %s %.1f s)\n", what, measured.count(),
                measured <= target ? "(within" : "(OVER the target", target.count());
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
        Best(runs, [&] { Expect(vormel::ReadTracker(link, device, image, {}, true)); });
    const TSeconds confirmed =
        Best(runs, [&] { Expect(vormel::ReadTrackerConfirmed(link, device, image, {}, true)); });
    std::printf("adapter latency %2d ms:  reply-paced read %6.3f s (%.3f x line), "
                "confirmed read %6.3f s\n",
                latency, replyPaced.count(), replyPaced / LineFloor, confirmed.count());
}

} // namespace

int main(int argc, char** argv) {
    int runs = 1;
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

        const TSeconds readTime =
            Best(runs, [&] { Expect(vormel::ReadTracker(link, device, image, {}, false)); });
        const TSeconds writeTime =
            Best(runs, [&] { Expect(vormel::WriteTracker(link, device, image, {})); });
        const TSeconds fastTime =
            Best(runs, [&] { Expect(vormel::ReadTracker(link, device, image, {}, true)); });
        // The transfer alone, from the first read request to the end of its quiet time: the
        // part the line time counts.
        const TSeconds transferTime = [&] {
            TSeconds best = TSeconds::max();
            for (int run = 0; run < runs; ++run) {
                link.Open(device);
                if (!link.SendHello(true))
                    throw std::runtime_error("the emulator did not answer the hello");
                link.ReadIdentity(true);
                const auto start = std::chrono::steady_clock::now();
                link.ReadMemory(image, {}, true);
                best = std::min(best, TSeconds(std::chrono::steady_clock::now() - start));
                link.Finish();
            }
            return best;
        }();
        const TSeconds confirmedTime = Best(
            runs, [&] { Expect(vormel::ReadTrackerConfirmed(link, device, image, {}, true)); });

        // vormelctl keeps its dump in the working folder and its backups under XDG_DATA_HOME.
        ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        int round = 0;
        const TSeconds setTime = Best(runs, [&] {
            const std::string callSign = round++ % 2 == 0 ? "DL1ABC-7" : "N0CALL-5";
            const vormel::test::TCommandResult set = vormel::test::RunCommand(
                VORMELCTL_PATH, {"set", device, "CallSign=" + callSign}, folder.Path().string());
            if (set.ExitCode != 0)
                throw std::runtime_error("vormelctl set failed: " + set.Err);
        });

        // The window's commands as its worker runs them: the dump goes to the working folder,
        // the write record under XDG_STATE_HOME.
        ::setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
        const std::filesystem::path startFolder = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
        TSeconds window[2][2]; // [fast][0: Read, 1: Write]
        for (const bool fast : {false, true}) {
            vormel::TCommandPace pace;
            pace.Fast = fast;
            window[fast][0] =
                Best(runs, [&] { Expect(vormel::ReadCommand(link, device, {}, pace)); });
            window[fast][1] =
                Best(runs, [&] { Expect(vormel::WriteCommand(link, device, image, {}, pace)); });
        }
        std::filesystem::current_path(startFolder);

        std::printf("128 addresses at 4800 bit/s, best of %d run%s:\n", runs, runs == 1 ? "" : "s");
        ReportRatio("Window's confirmed Read", window[0][0], ReadFloor, "floor", WindowTarget);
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
