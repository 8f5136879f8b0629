// The window on screen at any scale: the designed place where the window fits, otherwise
// the whole window moved onto the free area; the preview window beside it, covering none of it
// where there is room, and where the user moved it once moved. Run with QT_SCALE_FACTOR 1, 1.5
// and 2 on an offscreen screen of 1280 x 1024 pixels with window frames.

#include "app/Vormel_config.h"
#include "app/transfer_settings.h"
#include "app/window_placement.h"
#include "tests/app/recording_boxes.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace vormel;
using vormel::test::TRecordingBoxes;

// Two table-driven slots check the placement arithmetic on plain rectangles and need no window;
// the other three open a real TForm1 and measure what the window system reports. Where the preview
// is opened, XDG_CONFIG_HOME is first pointed at a temporary folder, because the preview's place
// outlives the form that saved it. Ctrl+P typed in Edit1 then leads to a descendant of the form
// named PreviewWindow, whose position and size are compared with the screen, the main window or a
// remembered place.
class TWindowPlacementTest : public QObject {
    Q_OBJECT

  private slots:
    // The result is a point only, so the size of the frame is left as it is. A row whose expected
    // place equals the frame's own corner asks that nothing moves.
    void PlaceOnScreen_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("place");
        const QRect screen(0, 0, 640, 512);
        QTest::newRow("fits: designed place")
            << QRect(342, 108, 257, 490) << QRect(0, 0, 1280, 1024) << QPoint(342, 108);
        QTest::newRow("exactly fits") << QRect(0, 0, 640, 512) << screen << QPoint(0, 0);
        // 108 + 490 = 598 passes the lower edge at 512, so y becomes 512 - 490 = 22 while x stays.
        QTest::newRow("falls off the bottom: moved up")
            << QRect(342, 108, 257, 490) << screen << QPoint(342, 22);
        // 500 + 257 = 757 passes 640, so x becomes 640 - 257 = 383.
        QTest::newRow("falls off the right: moved left")
            << QRect(500, 10, 257, 490) << screen << QPoint(383, 10);
        QTest::newRow("above a top panel: moved down")
            << QRect(342, 10, 257, 400) << QRect(0, 32, 640, 480) << QPoint(342, 32);
        QTest::newRow("on a second screen to the right")
            << QRect(1200, 108, 257, 490) << QRect(1280, 0, 1024, 768) << QPoint(1280, 108);
        // Aligning the bottom would give 600 - 922 = -322 and put the title bar out of reach; the
        // top edge has to win, which gives y = 0.
        QTest::newRow("taller than the screen: top left kept on it")
            << QRect(342, 108, 257, 922) << QRect(0, 0, 800, 600) << QPoint(342, 0);
    }
    void PlaceOnScreen() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, place);
        // The qualification is needed: inside this class the plain name finds the slot, which
        // takes no arguments.
        QCOMPARE(vormel::PlaceOnScreen(frame, available), place);
    }

    // The expected result is a whole frame, since the preview may be narrowed or shortened as well
    // as moved. The window it stands beside is not changed.
    void PlaceBeside_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("beside");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("frame");
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("room on the right")
            << QSize(500, 400) << QRect(100, 108, 257, 490) << screen << QRect(357, 108, 500, 400);
        // On the right only 1280 - 1157 = 123 is free, on the left 900, so the preview ends where
        // the window begins: 900 - 500 = 400.
        QTest::newRow("room on the left only")
            << QSize(500, 400) << QRect(900, 108, 257, 490) << screen << QRect(400, 108, 500, 400);
        // 760 fits neither the 342 on the left nor the 1280 - 599 = 681 on the right. The wider
        // side is taken and the width cut to 681, still above the narrowest width of 600.
        QTest::newRow("neither side: narrowed to the wider room")
            << QSize(760, 600) << QRect(342, 108, 257, 490) << screen << QRect(599, 108, 681, 600);
        QTest::newRow("narrowed on the left")
            << QSize(760, 600) << QRect(700, 108, 257, 490) << screen << QRect(0, 108, 700, 600);
        // The top would line up with the window at 600, but 600 + 600 passes 1024, so y becomes
        // 1024 - 600 = 424.
        QTest::newRow("off the bottom: moved up")
            << QSize(500, 600) << QRect(100, 600, 257, 400) << screen << QRect(357, 424, 500, 600);
        QTest::newRow("taller than the screen: as tall")
            << QSize(500, 1200) << QRect(100, 108, 257, 490) << screen << QRect(357, 0, 500, 1024);
        // The free sides are 100 and 200 wide, both below 600. The width stops at 600 and x
        // becomes 800 - 600 = 200, so staying on the screen counts for more than leaving the
        // window uncovered.
        QTest::newRow("no room for the narrowest: it covers, on the screen")
            << QSize(760, 600) << QRect(100, 0, 500, 490) << QRect(0, 0, 800, 600)
            << QRect(200, 0, 600, 600);
        QTest::newRow("a second screen to the right")
            << QSize(500, 400) << QRect(1400, 100, 257, 490) << QRect(1280, 0, 1024, 768)
            << QRect(1657, 100, 500, 400);
    }
    void PlaceBeside() {
        QFETCH(QSize, size);
        QFETCH(QRect, beside);
        QFETCH(QRect, available);
        QFETCH(QRect, frame);
        // 600 is the narrowest width in every row; the narrowed rows, at 681 and 700, stay above
        // it.
        QCOMPARE(vormel::PlaceBeside(size, beside, available, 600), frame);
    }

    // Ctrl+P opens the preview beside the window; moved by the user, it opens there again, in
    // this run and the next.
    void PreviewOpensBesideTheWindowAndWhereTheUserMovedIt() {
        QTemporaryDir config;
        QVERIFY(config.isValid());
        const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        // QVERIFY and QCOMPARE return from the slot when they fail, so the restoring is left to a
        // guard. The form is declared later and therefore destroyed earlier: whatever it does at
        // its end still sees the temporary folder.
        const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", configBefore); });
        TRecordingBoxes boxes;
        auto form = std::make_unique<TForm1>(boxes);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Returns null instead of using QVERIFY, which cannot return from a function that has a
        // result; the caller checks the pointer. The form is activated on each call because the
        // preview may have taken the focus since, and setFocus takes effect only in an active
        // window.
        const auto openPreview = [&form]() -> QWidget* {
            form->activateWindow();
            if (!QTest::qWaitForWindowActive(form.get()))
                return nullptr;
            QLineEdit* callSign = form->findChild<QLineEdit*>("Edit1");
            callSign->setFocus();
            QTest::keyClick(callSign, Qt::Key_P, Qt::ControlModifier);
            QWidget* preview = form->findChild<QWidget*>("PreviewWindow");
            return preview && QTest::qWaitForWindowExposed(preview) ? preview : nullptr;
        };
        QWidget* preview = openPreview();
        QVERIFY(preview);
        const QRect available = form->screen()->availableGeometry();
        const QRect main = form->frameGeometry();
        const QRect beside = preview->frameGeometry();
        const QString where = QString("preview %1,%2 %3x%4 beside %5,%6 %7x%8")
                                  .arg(beside.x())
                                  .arg(beside.y())
                                  .arg(beside.width())
                                  .arg(beside.height())
                                  .arg(main.x())
                                  .arg(main.y())
                                  .arg(main.width())
                                  .arg(main.height());
        QVERIFY2(available.contains(beside), qPrintable(where));
        // The wider of the two free sides. The right edge is computed as left plus width because
        // QRect::right() is one less than that.
        const int room =
            std::max(main.left() - available.left(),
                     available.left() + available.width() - main.left() - main.width());
        // The size hint is for the client area, while the room is measured between frames, so the
        // width of the preview's frame is added.
        const int narrowest = preview->minimumSizeHint().width() +
                              (preview->frameGeometry().width() - preview->width());
        // The second branch keeps the overlap check from being dropped unnoticed: should the
        // preview's narrowest width outgrow a room of 400 or more, the test fails.
        if (room >= narrowest)
            QVERIFY2(!beside.intersects(main), qPrintable(where));
        else
            QVERIFY2(room < 400, qPrintable(where)); // only a small screen leaves no room

        // The user moves it (the window system's move) and closes it; Ctrl+P opens it there.
        const QPoint moved = available.topLeft() + QPoint(20, 30);
        preview->move(moved);
        // A size of the user's own, above what the preview's content needs.
        const QSize chosen = preview->minimumSizeHint().expandedTo(QSize(400, 300)) + QSize(10, 10);
        // At least 410 x 310 and 10 above the minimum each way, so the size is not raised by the
        // minimum, and a preview that merely reopened at its minimum would not pass.
        preview->resize(chosen);
        // The window system may carry out the move later, so the position is awaited before the
        // preview is closed.
        QTRY_COMPARE(preview->pos(), moved);
        preview->close();
        form->move(form->pos() + QPoint(5, 5)); // the main window's place plays no part now
        // The same pointer is expected: closing the preview hides it and does not delete it.
        QCOMPARE(openPreview(), preview);
        QCOMPARE(preview->pos(), moved);
        QCOMPARE(preview->size(), chosen);

        // The next start remembers it too.
        form.reset();
        // The first form is already destroyed, and the old preview pointer with it, so the place
        // can reach this form only through what was stored. The pointer is fetched anew below
        // before it is used.
        form = std::make_unique<TForm1>(boxes);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        preview = openPreview();
        QVERIFY(preview);
        QCOMPARE(preview->pos(), moved);
        QCOMPARE(preview->size(), chosen);
    }

    // A place left on a larger screen, or written by hand, is taken onto this one.
    void RememberedPreviewPlaceOffTheScreenIsTakenOntoIt() {
        QTemporaryDir config;
        QVERIFY(config.isValid());
        const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", configBefore); });
        // Stored after the folder is switched and before the form exists. It lies left of the
        // screen and below it and is larger both ways, so position and size both need correcting.
        SetPreviewPlace(QRect(-5000, 4000, 9000, 9000));
        TRecordingBoxes boxes;
        TForm1 form(boxes);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QLineEdit* callSign = form.findChild<QLineEdit*>("Edit1");
        callSign->setFocus();
        QTest::keyClick(callSign, Qt::Key_P, Qt::ControlModifier);
        QWidget* preview = form.findChild<QWidget*>("PreviewWindow");
        QVERIFY(preview && QTest::qWaitForWindowExposed(preview));
        const QRect available = form.screen()->availableGeometry();
        // geometry() leaves out the window frame, so this asks for the client area to lie on the
        // screen.
        QVERIFY2(available.contains(preview->geometry()), qPrintable(QString("%1,%2 %3x%4")
                                                                         .arg(preview->x())
                                                                         .arg(preview->y())
                                                                         .arg(preview->width())
                                                                         .arg(preview->height())));
    }

    void WindowIsWhollyOnTheScreen() {
        TRecordingBoxes boxes;
        TForm1 form(boxes);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect available = form.screen()->availableGeometry();
        // An unset variable counts as scale 1. At 1.5 neither of the fixed checks at the end
        // applies, only the general ones.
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
        // At twice the scale 1280 x 1024 pixels are 640 x 512 in window coordinates, and 108 plus
        // the client height of 461 is already 569.
        if (factor == 2.0)
            QVERIFY(form.pos().y() < 108);
    }
};

// Widgets need the QApplication that this main creates. The moc output is included below because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TWindowPlacementTest)
#include "window_placement_test.moc"
