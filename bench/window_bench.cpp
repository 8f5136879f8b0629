// vormel-window-bench: what a desktop user waits for, each beside its target.
//
//   menu      the background menu with 10,000 backups against none: the time until it shows
//             (target 1.2 x), the "Open backup" submenu's time, and the memory after a
//             thousand right-clicks, beside what Qt itself takes for showing a plain menu as
//             often
//   ports     vormelctl ports DEV… for 16 devices against one: the system's ports are taken and
//             /proc is read once, however many devices are named
//   startup   the time until the window maps (its first expose event arrives), against a
//             program that shows the same form (Vormel_config.ui) with no logic; each in a
//             fresh process, alternately (target 1.5 x); beside it the window as it was, with
//             the system's ports taken before the show
//
//   vormel-window-bench [--runs N] [menu|ports|startup ...]   (default: all three)
//
// The window uses the platform Qt picks (offscreen without a display); for the real X
// server's mapping run it in one, e.g. `xvfb-run -a dbus-run-session -- vormel-window-bench`.

#include "app/Vormel_config.h"
#include "app/backup_menu.h"
#include "app/hint_timing_style.h"
#include "app/message_boxes.h"
#include "app/port_box.h"
#include "store/backup_store.h"
#include "tests/support/command_runner.h"
#include "tests/support/temp_dir.h"
#include "ui_Vormel_config.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;
using TMs = std::chrono::duration<double, std::milli>;

constexpr double MenuTarget = 1.2;
constexpr double StartupTarget = 1.5;
constexpr int ManyBackups = 10'000;
constexpr int Devices = 16;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void ReportRatio(const char* what, double ratio, double target) {
    std::printf("  %-44s ratio %5.2f  %s %.1f)\n", what, ratio,
                ratio <= target ? "(within" : "(OVER the target", target);
}

// Handles events until `ready` holds; throws after 10 s.
void WaitUntil(const std::function<bool()>& ready) {
    const auto limit = TClock::now() + std::chrono::seconds(10);
    while (!ready()) {
        if (TClock::now() > limit)
            throw std::runtime_error("the window system did not show the window within 10 s");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

bool Exposed(const QWidget* widget) {
    return widget && widget->isVisible() && widget->windowHandle() &&
           widget->windowHandle()->isExposed();
}

long ResidentKiB() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// ---- menu ---------------------------------------------------------------------------------

// A right-click on the window's background: the time until its menu is on the screen.
double RightClick(vormel::TForm1& form) {
    const QPoint background(4, 4);
    const auto start = TClock::now();
    QContextMenuEvent event(QContextMenuEvent::Mouse, background, form.mapToGlobal(background));
    QApplication::sendEvent(&form, &event);
    WaitUntil([] { return Exposed(QApplication::activePopupWidget()); });
    return TMs(TClock::now() - start).count();
}

// The backup submenu opened from the open background menu: the time until it is on the screen.
double OpenBackupMenu(vormel::TForm1& form) {
    auto* menu = form.findChild<QMenu*>(QStringLiteral("BackupMenu"));
    if (!menu)
        throw std::runtime_error("the background menu has no backup submenu");
    const auto start = TClock::now();
    menu->popup(form.mapToGlobal(QPoint(60, 20)));
    WaitUntil([menu] { return Exposed(menu); });
    return TMs(TClock::now() - start).count();
}

void CloseMenus() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    QCoreApplication::processEvents();
}

void UseDataFolder(const std::filesystem::path& folder) {
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
}

// Backups as Reads leave them: 128 bytes each, named by their time and call sign.
void MakeBackups(const std::string& folder, int count) {
    std::filesystem::create_directories(folder);
    const std::string dump(128, '\x40');
    const auto first = std::chrono::system_clock::now() - std::chrono::hours(24 * 365);
    for (int i = 0; i < count; ++i) {
        const std::string name = vormel::BackupFileName(first + std::chrono::minutes(i),
                                                        "N0CALL-" + std::to_string(i % 16));
        std::ofstream(folder + "/" + name, std::ios::binary) << dump;
    }
}

void BenchMenu(int runs) {
    vormel::test::TTempDir dir;
    UseDataFolder(dir / "many");
    MakeBackups(vormel::BackupFolder(), ManyBackups);

    // Qt's own first, on a fresh heap: a plain menu of as many fixed entries as the submenu
    // lists, shown as often as the window's is below.
    const int many = 1000;
    QWidget plainWindow;
    plainWindow.show();
    WaitUntil([&plainWindow] { return Exposed(&plainWindow); });
    QMenu plain(&plainWindow);
    for (int i = 0; i < vormel::TBackupMenu::Listed; ++i)
        plain.addAction(QStringLiteral("N0CALL-%1 — 2026-12-22 11:53:07").arg(i));
    auto showPlain = [&](int count) {
        for (int i = 0; i < count; ++i) {
            plain.popup(plainWindow.mapToGlobal(QPoint(4, 4)));
            WaitUntil([&plain] { return Exposed(&plain); });
            CloseMenus();
        }
    };
    showPlain(20);
    const long plainEarly = ResidentKiB();
    showPlain(many);
    const long plainLate = ResidentKiB();

    vormel::TQtMessageBoxes boxes;
    vormel::TForm1 form(boxes);
    form.show();
    WaitUntil([&form] { return Exposed(&form); });
    const int clicks = std::max(runs, 200);

    // The first right-click makes the menu; the rest show it again.
    UseDataFolder(dir / "none");
    const double firstClick = RightClick(form);
    CloseMenus();
    // Alternately with none and with many, so that a busy moment weighs on both alike.
    std::vector<double> noneMenu, manyMenu, noneSubmenu, manySubmenu;
    for (int i = 0; i < clicks; ++i) {
        for (const bool many : {false, true}) {
            UseDataFolder(dir / (many ? "many" : "none"));
            (many ? manyMenu : noneMenu).push_back(RightClick(form));
            CloseMenus();
        }
    }
    for (int i = 0; i < std::max(runs, 25); ++i) {
        for (const bool many : {false, true}) {
            UseDataFolder(dir / (many ? "many" : "none"));
            RightClick(form);
            (many ? manySubmenu : noneSubmenu).push_back(OpenBackupMenu(form));
            CloseMenus();
        }
    }
    const double none = Median(noneMenu);
    const double withMany = Median(manyMenu);

    std::printf("Background menu, median of %d right-clicks each (the first, which makes the "
                "menu: %.2f ms):\n",
                clicks, firstClick);
    std::printf("  until the menu shows: %.3f ms with no backups, %.3f ms with %d\n", none,
                withMany, ManyBackups);
    ReportRatio("menu with 10,000 backups / with none", withMany / none, MenuTarget);
    std::printf("  \"Open backup\" submenu until shown, median of %zu: %.2f ms with none, "
                "%.2f ms with %d (the newest %d listed)\n",
                noneSubmenu.size(), Median(noneSubmenu), Median(manySubmenu), ManyBackups,
                vormel::TBackupMenu::Listed);

    // Memory: the resident size after a few right-clicks into the submenu and after many.
    UseDataFolder(dir / "many");
    auto clickInto = [&](int count) {
        for (int i = 0; i < count; ++i) {
            RightClick(form);
            OpenBackupMenu(form);
            CloseMenus();
        }
    };
    clickInto(20);
    const long early = ResidentKiB();
    clickInto(many);
    const long late = ResidentKiB();

    std::printf("  resident memory with %d backups: %ld KiB after 20 right-clicks into the "
                "submenu, %ld KiB after %d more: %+.2f KiB a right-click\n",
                ManyBackups, early, late, many, double(late - early) / many);
    // A right-click into the submenu shows two menus.
    std::printf("  (Qt's own for two showings of a plain menu of %d fixed entries: %+.2f KiB)\n",
                vormel::TBackupMenu::Listed, 2 * double(plainLate - plainEarly) / many);
}

// ---- ports --------------------------------------------------------------------------------

// Pseudo-terminals that stay open for the benchmark's life.
class TPtys {
  public:
    explicit TPtys(int count) {
        for (int i = 0; i < count; ++i) {
            const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
            if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
                throw std::runtime_error("no pseudo-terminal");
            Masters_.push_back(master);
            Devices_.push_back(::ptsname(master));
        }
    }
    ~TPtys() {
        for (const int master : Masters_)
            ::close(master);
    }
    TPtys(const TPtys&) = delete;
    TPtys& operator=(const TPtys&) = delete;
    const std::vector<std::string>& Devices() const { return Devices_; }

  private:
    std::vector<int> Masters_;
    std::vector<std::string> Devices_;
};

double TimePorts(const std::vector<std::string>& devices, int runs) {
    std::vector<std::string> args{"ports"};
    args.insert(args.end(), devices.begin(), devices.end());
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = TClock::now();
        const vormel::test::TCommandResult result = vormel::test::RunCommand(VORMELCTL_PATH, args);
        times.push_back(TMs(TClock::now() - start).count());
        if (result.ExitCode != 0)
            throw std::runtime_error("vormelctl ports failed: " + result.Err);
    }
    return Median(times);
}

void BenchPorts(int runs) {
    const TPtys ptys(Devices);
    const std::vector<std::string> one(ptys.Devices().begin(), ptys.Devices().begin() + 1);
    const int count = std::max(runs, 9);
    // Alternately, so that a busy moment of the machine weighs on both alike.
    std::vector<double> single, all;
    for (int run = 0; run < count; ++run) {
        single.push_back(TimePorts(one, 1));
        all.push_back(TimePorts(ptys.Devices(), 1));
    }
    const double oneTime = Median(single);
    const double allTime = Median(all);
    std::printf("vormelctl ports DEV…, median of %d runs: %.1f ms for one device, %.1f ms for %d\n",
                count, oneTime, allTime, Devices);
    std::printf("  %-44s ratio %5.2f  (one look at the ports and /proc: near 1, not %d)\n",
                "16 devices / one", allTime / oneTime, Devices);
}

// ---- startup ------------------------------------------------------------------------------

// Notes when the window it watches is first exposed.
class TExposeClock final : public QObject {
  public:
    std::optional<std::chrono::nanoseconds> At;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (!At && event->type() == QEvent::Expose && window && window->isExposed())
            At = std::chrono::duration_cast<std::chrono::nanoseconds>(
                TClock::now().time_since_epoch());
        return false;
    }
};

// In the child: shows the form of `kind` as the program does and prints the moment (steady
// clock, ns) its window is exposed.
int ShowOnce(int argc, char** argv, const std::string& kind) {
    QApplication application(argc, argv);
    QWidget* shown = nullptr;
    std::unique_ptr<vormel::TQtMessageBoxes> boxes;
    std::unique_ptr<vormel::TForm1> form;
    std::unique_ptr<QWidget> bare;
    std::unique_ptr<Ui::TForm1> ui;
    if (kind == "bare") {
        // The designed form alone: no fonts, no ports, no worker, no behaviour.
        bare = std::make_unique<QWidget>();
        ui = std::make_unique<Ui::TForm1>();
        ui->setupUi(bare.get());
        shown = bare.get();
    } else {
        // As the program's main does.
        QApplication::setStyle(new vormel::THintTimingStyle);
        QCoreApplication::setApplicationName(QStringLiteral("Vormel Config -  Halvrick"));
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
        QGuiApplication::setDesktopFileName(QStringLiteral("org.vormel.VormelConfig"));
        boxes = std::make_unique<vormel::TQtMessageBoxes>();
        form = std::make_unique<vormel::TForm1>(*boxes);
        if (kind == "ports-first")
            form->findChild<vormel::TPortBox*>(QStringLiteral("ComboBox1"))->RefreshPorts();
        shown = form.get();
    }
    // The moment the window system exposes the window: it is mapped. Taken as the event
    // arrives, so that work the window queues for later is not counted.
    shown->winId();
    TExposeClock exposed;
    shown->windowHandle()->installEventFilter(&exposed);
    shown->show();
    WaitUntil([&exposed] { return exposed.At.has_value(); });
    std::printf("%lld\n", static_cast<long long>(exposed.At->count()));
    std::fflush(stdout);
    return 0;
}

std::string SelfPath() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

// Starts a fresh process that shows `kind`; the time from the start until its window maps.
double TimeToMap(const std::string& kind) {
    const auto start = TClock::now();
    const vormel::test::TCommandResult result =
        vormel::test::RunCommand(SelfPath(), {"--show", kind});
    if (result.ExitCode != 0)
        throw std::runtime_error("showing the " + kind + " form failed: " + result.Err);
    const long long exposedNs = std::atoll(result.Out.c_str());
    const auto startNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    return (exposedNs - startNs) / 1e6;
}

void BenchStartup(int runs) {
    const int count = std::max(runs, 15);
    std::vector<double> window, bare, portsFirst;
    TimeToMap("bare"); // the libraries and fonts into the page cache for both
    for (int run = 0; run < count; ++run) {
        bare.push_back(TimeToMap("bare"));
        window.push_back(TimeToMap("window"));
        portsFirst.push_back(TimeToMap("ports-first"));
    }
    const double windowTime = Median(window);
    const double bareTime = Median(bare);
    std::printf("Start-up until the window maps (%s platform), median of %d fresh processes:\n",
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default"
                                                     : qgetenv("QT_QPA_PLATFORM").data(),
                count);
    std::printf("  the form alone %.1f ms, the window %.1f ms, the window with the ports "
                "taken before the show %.1f ms\n",
                bareTime, windowTime, Median(portsFirst));
    ReportRatio("window / the same form with no logic", windowTime / bareTime, StartupTarget);
}

QtMessageHandler StandardMessages = nullptr;

// The offscreen platform says at every menu that it cannot grab the keyboard.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QStringLiteral("This plugin does not support")))
        return;
    if (StandardMessages)
        StandardMessages(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    StandardMessages = qInstallMessageHandler(QuietPlatformNotes);
    if (argc == 3 && std::strcmp(argv[1], "--show") == 0)
        return ShowOnce(argc, argv, argv[2]);
    int runs = 1;
    std::vector<std::string> modes;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "menu" || arg == "ports" || arg == "startup") {
            modes.push_back(arg);
        } else {
            std::fprintf(stderr,
                         "usage: vormel-window-bench [--runs N] [menu|ports|startup ...]\n");
            return arg == "--help" ? 0 : 2;
        }
    }
    if (modes.empty())
        modes = {"menu", "ports", "startup"};
    // Without a display the window draws offscreen; children inherit the choice.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    try {
        for (const std::string& mode : modes) {
            if (mode == "menu") {
                QApplication application(argc, argv);
                BenchMenu(runs);
            } else if (mode == "ports") {
                BenchPorts(runs);
            } else {
                BenchStartup(runs);
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vormel-window-bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
