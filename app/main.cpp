// vormel-config: the window that reads and writes an APRS tracker's configuration.

#include "app/Vormel_config.h"
#include "app/application_title.h"
#include "app/hint_timing_style.h"
#include "app/qt_message_boxes.h"
#include "link/stop_request.h"

#include <QApplication>
#include <QIcon>
#include <QSocketNotifier>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // SIGTERM (the desktop session ending), SIGINT and SIGHUP end the window: a command under
    // way stops after its current request, sends the end byte and says on standard error how
    // far it got, while the window goes.
    vormel::InstallStopHandlers();
    QSocketNotifier stopNotifier(vormel::StopNotifyFd(), QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &application, [&stopNotifier] {
        stopNotifier.setEnabled(false);
        QCoreApplication::quit();
    });
    QApplication::setStyle(new vormel::THintTimingStyle);
    QCoreApplication::setApplicationName(
        vormel::ApplicationTitle(QCoreApplication::applicationFilePath()));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    // Lets the desktop match the window to its menu entry (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vormel.VormelConfig"));

    vormel::TQtMessageBoxes boxes;
    vormel::TForm1 Form1(boxes);
    // An optional first argument presets the port box, e.g. "vormel-config /dev/ttyUSB0".
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1)
        Form1.SetPortName(arguments.at(1));
    Form1.show();
    application.exec();
    if (vormel::StopRequested())
        return 128 + vormel::StopSignal();
    return 0;
}
