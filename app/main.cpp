// vormel-config: the window that reads and writes an APRS tracker's configuration.

#include "app/Vormel_config.h"
#include "app/application_title.h"
#include "app/file_size_signal.h"
#include "app/hint_timing_style.h"
#include "app/message_boxes.h"
#include "app/program_options.h"
#include "link/stop_request.h"
#include "translations/translations.h"

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QSocketNotifier>

#include <QTimer>
#include <clocale>

namespace {

// --help and --version print and end the program before any window system is needed.
void AnswerHelpOrVersion(int argc, char* argv[]) {
    if (!vormel::AsksForHelpOrVersion(argc, argv))
        return;
    QCoreApplication information(argc, argv);
    vormel::InstallTranslations();
    QCoreApplication::setApplicationVersion(QStringLiteral(VORMEL_VERSION));
    vormel::ParseProgramOptions(QCoreApplication::arguments());
}

} // namespace

int main(int argc, char* argv[]) {
    vormel::IgnoreFileSizeSignal();
    AnswerHelpOrVersion(argc, argv);
    QApplication application(argc, argv);
    // Qt hands the user's locale to the C library as the application starts; the numbers the
    // program formats keep their decimal point in every language.
    std::setlocale(LC_NUMERIC, "C");
    vormel::InstallTranslations();
    // SIGTERM (the desktop session ending), SIGINT and SIGHUP end the window: a command under
    // way stops after its current request, sends the end byte and says on standard error how
    // far it got, while the window goes.
    vormel::InstallStopHandlers();
    // Every box closes too: a box runs an event loop of its own, which exit() ends, and no
    // box opens once a stop was asked for (TQtMessageBoxes).
    QSocketNotifier stopNotifier(vormel::StopNotifyFd(), QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &application, [&stopNotifier] {
        stopNotifier.setEnabled(false);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
                dialog->reject();
        QCoreApplication::exit(128 + vormel::StopSignal());
    });
    QApplication::setStyle(new vormel::THintTimingStyle);
    QCoreApplication::setApplicationName(
        vormel::ApplicationTitle(QCoreApplication::applicationFilePath()));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    // Lets the desktop match the window to its menu entry (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vormel.VormelConfig"));

    QCoreApplication::setApplicationVersion(QStringLiteral(VORMEL_VERSION));
    const vormel::TProgramOptions options =
        vormel::ParseProgramOptions(QCoreApplication::arguments());

    vormel::TQtMessageBoxes boxes;
    vormel::TForm1 Form1(boxes);
    // One optional argument: a port for the port box ("vormel-config /dev/ttyUSB0") or a
    // dump to open into the fields ("vormel-config config.qcf").
    if (!options.PortName.isEmpty())
        Form1.SetPortName(options.PortName);
    Form1.show();
    // Opened from within the event loop, so that a signal ends a box the opening shows.
    if (!options.DumpFile.isEmpty())
        QTimer::singleShot(0, &Form1, [&Form1, &options] { Form1.OpenDump(options.DumpFile); });
    if (!vormel::StopRequested())
        application.exec();
    if (vormel::StopRequested())
        return 128 + vormel::StopSignal();
    return 0;
}
