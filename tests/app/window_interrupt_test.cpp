// The window stopped by a signal: a Write under way ends after a whole store request with the
// end byte and keeps its record, the next command on the port says so, and SIGTERM from the
// desktop session ends the program.

#include "app/Vormel_config.h"
#include "app/message_boxes.h"
#include "config/encode_image.h"
#include "link/stop_request.h"
#include "store/interrupted_write.h"
#include "store/request_notes_file.h"
#include "store/write_journal.h"
#include "tests/app/window_fixture.h"
#include "tests/support/emulator_log.h"
#include "tests/support/emulator_process.h"
#include "tests/support/sample_settings.h"
#include "tests/support/temp_dir.h"
#include "tests/support/write_aftermath.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <fstream>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

using namespace vormel;
using namespace vormel::test;

namespace {

constexpr int PatienceMs = 60000;
constexpr std::size_t StoresBeforeStop = 10;
// The stop test's tracker: 64 addresses leave the stop, after ten stores, 3 s of paced stores
// to arrive in, and spare the half of each paced Read.
constexpr int LastAddressOfTheStopped = 63;

// Whether `pid` has a handler of its own for `signal` (the caught mask in /proc).
bool Catches(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("SigCgt:"))
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

// Whether `pid` ignores `signal` (the ignored mask in /proc).
bool Ignores(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("SigIgn:"))
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

// Waits for `pid` to end; false (after killing it) when it has not within `patienceMs`.
bool Reaped(pid_t pid, int& status, int patienceMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(patienceMs);
    pid_t reaped = 0;
    while ((reaped = ::waitpid(pid, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (reaped == pid)
        return true;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return false;
}

} // namespace

class TWindowInterruptTest : public QObject, protected TWindowFixture {
    Q_OBJECT

  private slots:
    void init() {
        QVERIFY(EnterOwnFolders());
        Boxes = {};
        Boxes.Answer = "Write anyway";
        CommandLimitMs = PatienceMs;
        InstallStopHandlers();
        ClearStopRequest();
        MakeWindow();
        QVERIFY(ShowWindow());
    }

    void cleanup() {
        Form.reset();
        ClearStopRequest();
        LeaveOwnFolders();
    }

    void StopDuringWriteEndsAfterAWholeStoreAndTheNextReadSaysSo() {
        const std::filesystem::path log = *Dir / "received.log";
        TEmulatorProcess emulator({"--memory", (*Dir / "memory.bin").string(), "--log",
                                   log.string(), "--last-address",
                                   std::to_string(LastAddressOfTheStopped)});
        Form->SetPortName(QString::fromStdString(emulator.DevicePath()));
        QVERIFY(Click("Button2")); // learns the range
        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        // The hello, two passes of read requests (the second confirms the first) and the end
        // byte: the emulator may log the last of them a moment after the window is done.
        const std::size_t readBytes = 1 + 2 * 2 * (LastAddressOfTheStopped + 1) + 1;
        QCOMPARE(AwaitEmulatorLog(log, readBytes, std::chrono::milliseconds(PatienceMs)).size(),
                 readBytes);

        QSignalSpy ended(Form.get(), &TForm1::CommandEnded);
        QTest::mouseClick(Form->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        const std::size_t underWay = readBytes + 1 + 3 * StoresBeforeStop;
        QTRY_VERIFY_WITH_TIMEOUT(ReadEmulatorLog(log).size() >= underWay, PatienceMs);
        RequestStop(SIGTERM);
        QVERIFY(!ended.isEmpty() || ended.wait(PatienceMs));

        // Whole store requests, then the end byte.
        const TConfigImage image = EncodeImage(Form->GatherFields());
        QTRY_VERIFY_WITH_TIMEOUT(LoggedBytes(ReadEmulatorLog(log)).back() == '$', PatienceMs);
        const std::vector<std::uint8_t> all = LoggedBytes(ReadEmulatorLog(log));
        const std::vector<std::uint8_t> write(all.begin() + std::ptrdiff_t(readBytes), all.end());
        QVERIFY(write.size() >= underWay - readBytes + 1);
        QCOMPARE(write.front(), std::uint8_t('!'));
        QCOMPARE((write.size() - 2) % 3, std::size_t(0));
        const int stores = int(write.size() - 2) / 3;
        for (int a = 0; a < stores; ++a) {
            QCOMPARE(write[std::size_t(1 + 3 * a)], std::uint8_t('W'));
            QCOMPARE(write[std::size_t(2 + 3 * a)], std::uint8_t(a));
            QCOMPARE(write[std::size_t(3 + 3 * a)], image.At(std::size_t(a)));
        }
        QCOMPARE(Boxes.Shown.size(), 1);
        QVERIFY(Boxes.Shown[0].Text.startsWith(
            QStringLiteral("Write interrupted: stored addresses 0 to %1 of 0 to %2; the tracker "
                           "now holds a mix of old and new settings")
                .arg(stores - 1)
                .arg(LastAddressOfTheStopped)));

        // The record stays; the next Read on the port offers to finish the write before its
        // hello. "Not now" (Escape) reads the tracker as asked.
        std::this_thread::sleep_until(ReadEmulatorLog(log).back().Time + LateAnswerSettle);
        ClearStopRequest();
        Boxes.Shown.clear();
        const std::size_t beforeRead = ReadEmulatorLog(log).size();
        QVERIFY(Click("Button2"));
        QCOMPARE(Boxes.Asked.size(), 1);
        QVERIFY2(Boxes.Asked[0].Text.startsWith(QStringLiteral("An earlier write to %1, begun ")
                                                    .arg(emulator.DevicePath().c_str())),
                 qPrintable(Boxes.Asked[0].Text));
        QCOMPARE(Boxes.Asked[0].Buttons,
                 QStringList({"Write the recorded image now", "Discard", "Not now"}));
        QCOMPARE(Boxes.Asked[0].Escape, 2);
        QCOMPARE(Boxes.Shown, QList<TBoxRequest>{});
        QCOMPARE(ReadEmulatorLog(log).size() > beforeRead, true);
    }

    // A store request that a killed write left cut off, for a tracker switched off and on since
    // (the emulator, fresh, waits for a request): the Read sends the bytes that complete it,
    // which such a tracker takes as no store, and says what it sent. Where no bytes are safe (a
    // "W" as the value) it sends nothing and asks; the button for a tracker switched off and on
    // goes on with the Read, sending nothing before the hello; Cancel sends nothing at all.
    void ACutOffRequestIsToldAndOneThatNoBytesCompleteWaitsForARestart() {
        const std::filesystem::path log = *Dir / "received.log";
        const std::filesystem::path memory = *Dir / "memory.bin";
        TEmulatorProcess emulator({"--memory", memory.string(), "--log", log.string()});
        const std::string port = emulator.DevicePath();
        Form->SetPortName(QString::fromStdString(port));
        const QByteArray old = ReadBytes(memory);
        TConfigImage image;
        for (std::size_t a = 0; a < TConfigImage::Size; ++a)
            image.Set(a, std::uint8_t(a ^ 0x5A)); // a "W" at address 13
        const auto cutOff = [&](std::uint8_t address, int next) {
            TRequestNotesFile notes;
            notes.Begin(port, image, 127);
            notes.Note(port, {address, image.At(address), next});
        };

        cutOff(10, 1);
        QVERIFY(Click("Button2"));
        QCOMPARE(Boxes.Asked.size(), 0);
        QCOMPARE(Boxes.Shown.size(), 1);
        QVERIFY2(Boxes.Shown[0].Text.startsWith(
                     "an earlier write left its store request for address 10 cut off; completed "
                     "it first (sent 0x"),
                 qPrintable(Boxes.Shown[0].Text));
        QCOMPARE(ReadBytes(memory), old);
        QCOMPARE(ReadBytes(*Dir / "config.qcf"), old);

        for (const bool restarted : {false, true}) {
            cutOff(13, 2);
            Boxes.Shown.clear();
            Boxes.Asked.clear();
            Boxes.Answer = restarted ? "Switched off and on" : "";
            std::this_thread::sleep_until(ReadEmulatorLog(log).back().Time + LateAnswerSettle);
            const std::size_t before = ReadEmulatorLog(log).size();
            QVERIFY(Click("Button2"));
            QCOMPARE(Boxes.Asked.size(), 1);
            QVERIFY2(Boxes.Asked[0].Text.startsWith(
                         "an earlier write left its store request for address 13 cut off, and "
                         "the tracker may still be in the middle of it; nothing was sent"),
                     qPrintable(Boxes.Asked[0].Text));
            QCOMPARE(Boxes.Asked[0].Buttons, QStringList({"Switched off and on", "Cancel"}));
            QCOMPARE(Boxes.Asked[0].Escape, 1);
            const std::vector<std::uint8_t> sent = LoggedBytes(ReadEmulatorLog(log));
            if (!restarted) {
                QCOMPARE(sent.size(), before);
                QVERIFY(std::filesystem::exists(TRequestNotesFile::PathOf(port)));
                continue;
            }
            // The hello first, nothing before it; the notes are gone.
            QVERIFY(sent.size() > before);
            QCOMPARE(sent[before], std::uint8_t('!'));
            QCOMPARE(Boxes.Shown.size(), 1);
            QCOMPARE(Boxes.Shown[0].Text,
                     QString("the store request for address 13 that an earlier write left cut off "
                             "was not completed: the tracker was switched off and on."));
            QCOMPARE(ReadBytes(memory), old);
            QVERIFY(!std::filesystem::exists(TRequestNotesFile::PathOf(port)));
        }
    }

    // A stop during the read-back that follows the stores: the end byte goes out after a whole
    // read request, the box says that every store was sent, and the record stays.
    void StopDuringTheReadBackSaysEveryStoreWasSent() {
        const std::filesystem::path log = *Dir / "received.log";
        // Slow replies early in the read-back leave the stop seconds to arrive in, each well
        // within the time a reply is waited for.
        std::vector<std::string> options{"--memory",       (*Dir / "memory.bin").string(),
                                         "--log",          log.string(),
                                         "--last-address", "31"};
        for (int address = 2; address < 12; ++address)
            options.insert(options.end(),
                           {"--fault", "late-reply=" + std::to_string(address) + ":600"});
        TEmulatorProcess emulator(options);
        Form->SetPortName(QString::fromStdString(emulator.DevicePath()));
        Form->ShowFields(SampleSettings());

        QSignalSpy ended(Form.get(), &TForm1::CommandEnded);
        QTest::mouseClick(Form->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        const std::size_t stores = 1 + 3 * 32, underWay = stores + 2 * 2;
        QTRY_VERIFY_WITH_TIMEOUT(ReadEmulatorLog(log).size() >= underWay, PatienceMs);
        RequestStop(SIGTERM);
        QVERIFY(!ended.isEmpty() || ended.wait(PatienceMs));

        QTRY_VERIFY_WITH_TIMEOUT(LoggedBytes(ReadEmulatorLog(log)).back() == '$', PatienceMs);
        const std::vector<std::uint8_t> all = LoggedBytes(ReadEmulatorLog(log));
        QVERIFY(all.size() >= underWay + 1);
        QCOMPARE((all.size() - stores - 1) % 2, std::size_t(0));
        QCOMPARE(all.front(), std::uint8_t('!'));
        for (std::size_t i = stores, a = 0; i + 1 < all.size(); i += 2, ++a) {
            QCOMPARE(all[i], std::uint8_t('R'));
            QCOMPARE(all[i + 1], std::uint8_t(a));
        }
        QCOMPARE(Boxes.Shown.size(), 1);
        QCOMPARE(Boxes.Shown[0].Text.section(u'\n', 0, 0),
                 QStringLiteral("Write interrupted: stored addresses 0 to 31 of 0 to 31, but "
                                "the end of the write was not confirmed."));
        const std::optional<TWriteRecord> record =
            TWriteJournal(WriteJournalFolder()).Find(JournalPort(emulator.DevicePath()));
        QVERIFY(record.has_value());
    }

    // Once a stop was asked for, no box opens: a message returns at once and a question takes
    // its Escape button, so that nothing holds the window up on its way out.
    void NoBoxOpensOnceAStopWasAskedFor() {
        RequestStop(SIGTERM);
        TQtMessageBoxes boxes;
        int opened = 0;
        const auto closeAnyBox = [&] {
            QTimer::singleShot(0, this, [&] {
                if (QWidget* box = QApplication::activeModalWidget()) {
                    ++opened;
                    box->close();
                }
            });
        };
        closeAnyBox();
        boxes.Show(ErrorBoxRequest("Trackcfg", "Write interrupted"));
        TQuestionRequest question;
        question.Buttons = {"Write anyway", "Cancel"};
        question.Escape = 1;
        closeAnyBox();
        QCOMPARE(boxes.Ask(question), 1);
        QTest::qWait(50);
        QCOMPARE(opened, 0);
    }

    // The program as the desktop session ends it: a stop signal ends the window, with the exit
    // code that says so, not the signal's default death; also while a box is open, such as
    // the error box of a file given at start-up that is no dump.
    void StopSignalEndsTheWindowCleanly_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("startUpBox");
        QTest::newRow("SIGTERM") << SIGTERM << false;
        QTest::newRow("SIGTERM during a start-up box") << SIGTERM << true;
        QTest::newRow("SIGINT during a start-up box") << SIGINT << true;
        QTest::newRow("SIGHUP during a start-up box") << SIGHUP << true;
    }
    void StopSignalEndsTheWindowCleanly() {
        QFETCH(int, signal);
        QFETCH(bool, startUpBox);
        const std::filesystem::path big = *Dir / "big.qcf";
        std::ofstream(big) << std::string(129, 'x');
        std::vector<std::string> words{VORMEL_CONFIG_PATH, big.string()};
        std::vector<char*> argv{words[0].data(), startUpBox ? words[1].data() : nullptr, nullptr};
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t stopSignals;
        sigemptyset(&stopSignals);
        posix_spawnattr_setsigmask(&attributes, &stopSignals);
        sigaddset(&stopSignals, signal);
        posix_spawnattr_setsigdefault(&attributes, &stopSignals);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        pid_t pid = -1;
        QCOMPARE(
            ::posix_spawn(&pid, VORMEL_CONFIG_PATH, nullptr, &attributes, argv.data(), environ), 0);
        posix_spawnattr_destroy(&attributes);

        QTRY_VERIFY_WITH_TIMEOUT(Catches(pid, signal), PatienceMs);
        ::kill(pid, signal);
        int status = 0;
        if (!Reaped(pid, status, PatienceMs))
            QFAIL("the window did not end on the signal");
        QVERIFY2(WIFEXITED(status), "ended by the signal itself");
        QCOMPARE(WEXITSTATUS(status), 128 + signal);
    }

    // The program under a file-size limit (ulimit -f) smaller than a dump: the limit reached is
    // a failed write with its box (window_files_test), not SIGXFSZ ending the window. The limit
    // is the test's own while the window starts, which it inherits.
    void AFileSizeLimitIsNoSignalThatEndsTheWindow() {
        std::vector<std::string> words{VORMEL_CONFIG_PATH};
        std::vector<char*> argv{words[0].data(), nullptr};
        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit limited = before;
        limited.rlim_cur = 100;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        pid_t pid = -1;
        const int spawned =
            ::posix_spawn(&pid, VORMEL_CONFIG_PATH, nullptr, nullptr, argv.data(), environ);
        ::setrlimit(RLIMIT_FSIZE, &before);
        QCOMPARE(spawned, 0);
        // Up, with its stop handlers, and ignoring the limit's signal.
        QTRY_VERIFY_WITH_TIMEOUT(Catches(pid, SIGTERM), PatienceMs);
        QVERIFY(Ignores(pid, SIGXFSZ));
        ::kill(pid, SIGXFSZ);
        ::kill(pid, SIGTERM);
        int status = 0;
        if (!Reaped(pid, status, PatienceMs))
            QFAIL("the window did not end on SIGTERM");
        QVERIFY2(WIFEXITED(status), "ended by a signal");
        QCOMPARE(WEXITSTATUS(status), 128 + SIGTERM);
    }
};

QTEST_MAIN(TWindowInterruptTest)
#include "window_interrupt_test.moc"
