// vormel-link-bench: a full Read and a full Write of 128 addresses through the real serial
// port against the tracker emulator, paced at 4800 bit/s, each measured against the floor
// that the protocol's fixed pauses set (300 ms + 128 x 50 ms for a Read, 300 ms + 128 x 60 ms
// for a Write), and the fast read against the line itself: 128 x 3 bytes of 10 bits at
// 4800 bit/s, 0.8 s (target: at most 1.0 s).
//
// Then the reply-paced read and the confirmed read (two reads that must agree) against an
// emulator whose adapter holds each byte it sends to the next tick of a USB adapter's latency
// timer: 0 ms, a port without the timer (or one the tool set to low latency), and 16 ms, an
// FTDI adapter at its default when the driver refuses the low-latency request.
//
//   vormel-link-bench [--runs N]     each exchange N times (default 1); the best run counts

#include "link/link_clock.h"
#include "link/tracker_session.h"
#include "link/vacomm.h"
#include "tests/support/emulator_process.h"
#include "tests/support/temp_dir.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace {

using namespace std::chrono_literals;
using TSeconds = std::chrono::duration<double>;

constexpr double Target = 1.02;
constexpr auto ReadFloor = 300ms + 128 * 50ms;
constexpr auto WriteFloor = 300ms + 128 * 60ms;
// "R", the address and the reply for each of 128 addresses, 10 bits a byte at 4800 bit/s.
constexpr TSeconds LineFloor{128 * 3 * 10 / 4800.0};
constexpr TSeconds FastTarget{1.0};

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

// The reply-paced read of the whole range: the next request as soon as the reply is in.
void ReplyPacedRead(vormel::TTrackerLink& link, const std::string& device,
                    vormel::TConfigImage& image) {
    if (vormel::ReadTracker(link, device, image, {}, /*fast*/ true) != vormel::ESessionResult::Done)
        throw std::runtime_error("the emulator did not answer the hello");
}

// A confirmed read: two reply-paced reads of the whole range that must agree byte for byte.
void ConfirmedRead(vormel::TTrackerLink& link, const std::string& device) {
    vormel::TConfigImage first;
    vormel::TConfigImage second;
    ReplyPacedRead(link, device, first);
    ReplyPacedRead(link, device, second);
    if (first.Bytes().size() != second.Bytes().size() ||
        !std::equal(first.Bytes().begin(), first.Bytes().end(), second.Bytes().begin()))
        throw std::runtime_error("the two reads of a confirmed read differ");
}

// Both reads against an emulator whose adapter holds its bytes for `latency` ms.
void ReportAdapterLatency(int runs, int latency) {
    vormel::test::TTempDir folder;
    vormel::test::TEmulatorProcess emulator({"--memory", (folder / "memory.bin").string(),
                                             "--adapter-latency", std::to_string(latency)});
    vormel::TVaComm port;
    vormel::TSystemClock clock;
    vormel::TTrackerLink link(port, clock);
    vormel::TConfigImage image;
    const TSeconds replyPaced =
        Best(runs, [&] { ReplyPacedRead(link, emulator.DevicePath(), image); });
    const TSeconds confirmed = Best(runs, [&] { ConfirmedRead(link, emulator.DevicePath()); });
    std::printf("adapter latency %2d ms: reply-paced read %6.3f s (%.3f x line), "
                "confirmed read %6.3f s (%.3f x line)\n",
                latency, replyPaced.count(), replyPaced / LineFloor, confirmed.count(),
                confirmed / LineFloor);
}

void Report(const char* what, TSeconds measured, TSeconds floor) {
    const double ratio = measured / floor;
    std::printf("%-22s %7.3f s   floor %6.3f s   measured / floor %.4f  %s\n", what,
                measured.count(), floor.count(), ratio,
                ratio <= Target ? "(within 1.02)" : "(OVER the target of 1.02)");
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
        vormel::TVaComm port;
        vormel::TSystemClock clock;
        vormel::TTrackerLink link(port, clock);
        vormel::TConfigImage image;
        const auto read = [&](bool fast) {
            if (vormel::ReadTracker(link, emulator.DevicePath(), image, {}, fast) !=
                vormel::ESessionResult::Done)
                throw std::runtime_error("the emulator did not answer the hello");
        };
        const TSeconds readTime = Best(runs, [&] { read(false); });
        const TSeconds writeTime = Best(runs, [&] {
            if (vormel::WriteTracker(link, emulator.DevicePath(), image, {}) !=
                vormel::ESessionResult::Done)
                throw std::runtime_error("the emulator did not answer the hello");
        });
        const TSeconds fastTime = Best(runs, [&] { read(true); });

        std::printf("128 addresses at 4800 bit/s, best of %d run%s:\n", runs, runs == 1 ? "" : "s");
        Report("Read", readTime, ReadFloor);
        Report("Write", writeTime, WriteFloor);
        std::printf("%-22s %7.3f s   line   %6.3f s   measured / line  %.4f  %s\n", "Fast read",
                    fastTime.count(), LineFloor.count(), fastTime / LineFloor,
                    fastTime <= FastTarget ? "(within 1.0 s)" : "(OVER the target of 1.0 s)");
        std::printf("Reads at the line's pace behind a USB adapter's latency timer "
                    "(line time %.3f s):\n",
                    LineFloor.count());
        for (const int latency : {0, 16})
            ReportAdapterLatency(runs, latency);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vormel-link-bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
