// The window on screen at any scale: the designed place where the window fits, otherwise
// the whole window moved onto the free area. Run with QT_SCALE_FACTOR 1, 1.5 and 2 on an
// offscreen screen of 1280 x 1024 pixels with window frames.

#include "app/Vormel_config.h"
#include "app/window_placement.h"
#include "tests/app/recording_boxes.h"

#include <QScreen>
#include <QTest>

using namespace vormel;
using vormel::test::TRecordingBoxes;

class TWindowPlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void PlaceOnScreen_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("place");
        const QRect screen(0, 0, 640, 512);
        QTest::newRow("fits: designed place")
            << QRect(342, 108, 257, 490) << QRect(0, 0, 1280, 1024) << QPoint(342, 108);
        QTest::newRow("exactly fits") << QRect(0, 0, 640, 512) << screen << QPoint(0, 0);
        QTest::newRow("falls off the bottom: moved up")
            << QRect(342, 108, 257, 490) << screen << QPoint(342, 22);
        QTest::newRow("falls off the right: moved left")
            << QRect(500, 10, 257, 490) << screen << QPoint(383, 10);
        QTest::newRow("above a top panel: moved down")
            << QRect(342, 10, 257, 400) << QRect(0, 32, 640, 480) << QPoint(342, 32);
        QTest::newRow("on a second screen to the right")
            << QRect(1200, 108, 257, 490) << QRect(1280, 0, 1024, 768) << QPoint(1280, 108);
        QTest::newRow("taller than the screen: top left kept on it")
            << QRect(342, 108, 257, 922) << QRect(0, 0, 800, 600) << QPoint(342, 0);
    }
    void PlaceOnScreen() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, place);
        QCOMPARE(vormel::PlaceOnScreen(frame, available), place);
    }

    void WindowIsWhollyOnTheScreen() {
        TRecordingBoxes boxes;
        TForm1 form(boxes);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect available = form.screen()->availableGeometry();
        const qreal factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                 ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                 : 1.0;
        QVERIFY2(available.contains(form.frameGeometry()),
                 qPrintable(QString("frame %1,%2 %3x%4 on %5x%6")
                                .arg(form.frameGeometry().x())
                                .arg(form.frameGeometry().y())
                                .arg(form.frameGeometry().width())
                                .arg(form.frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
        // The client area keeps its designed size in the window's own pixels.
        QCOMPARE(form.size(), QSize(251, 461));
        const QRect designedFrame(QPoint(342, 108) -
                                      (form.geometry().topLeft() - form.frameGeometry().topLeft()),
                                  form.frameGeometry().size());
        if (available.contains(designedFrame))
            QCOMPARE(form.pos(), QPoint(342, 108));
        else
            QVERIFY(form.pos() != QPoint(342, 108));
        // At the design scale the designed place fits a screen of 1280 x 1024; at twice the
        // scale it does not, and the window had to move.
        if (factor == 1.0)
            QCOMPARE(form.pos(), QPoint(342, 108));
        if (factor == 2.0)
            QVERIFY(form.pos().y() < 108);
    }
};

QTEST_MAIN(TWindowPlacementTest)
#include "window_placement_test.moc"
