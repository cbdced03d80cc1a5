/*
 * Checks PlaceOnMonitor on plain rectangles, so no real monitors are needed. Each row gives a
 * window's frame, the monitor it was placed for, the one it goes to and the expected top left
 * corner. The frame keeps its offset from the monitor's corner, then moves back as far as it must
 * to fit.
 */
#include "MonitorPlacement.h"

#include <QTest>

// A window that opens on another monitor than the active window's moves onto that monitor.
class TestMonitorPlacement : public QObject {
    Q_OBJECT

private slots:
    void placeOnMonitor_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("from");
        QTest::addColumn<QRect>("to");
        QTest::addColumn<QPoint>("place");

        const QRect left(0, 0, 1024, 768);
        const QRect right(1024, 0, 1024, 768);
        const QRect small(1024, 0, 640, 480);
        const QRect above(0, -600, 800, 600);
        QTest::newRow("same offset, to the right")
            << QRect(280, 152, 401, 393) << left << right << QPoint(1304, 152);
        QTest::newRow("same offset, to the left")
            << QRect(1304, 152, 401, 393) << right << left << QPoint(280, 152);
        QTest::newRow("pulled back left")
            << QRect(500, 50, 401, 393) << left << small << QPoint(1024 + 640 - 401, 50);
        // Across, 1024 + 100 fits; down, 300 + 316 = 616 passes 480, so the top moves up to 164.
        QTest::newRow("pulled back up")
            << QRect(100, 300, 196, 316) << left << small << QPoint(1124, 480 - 316);
        QTest::newRow("pulled back both")
            << QRect(900, 700, 401, 393) << left << small << QPoint(1024 + 640 - 401, 480 - 393);
        QTest::newRow("monitor above, negative offsets")
            << QRect(308, 147, 196, 178) << left << above << QPoint(308, -453);
        // Aligning the right edge would put the left one at 1024 + 640 - 900 = 764, off the
        // monitor, so the left and top edges win.
        QTest::newRow("larger than the monitor: its left and top edges")
            << QRect(10, 10, 900, 700) << left << small << QPoint(1024, 0);
    }

    void placeOnMonitor() {
        QFETCH(QRect, frame);
        QFETCH(QRect, from);
        QFETCH(QRect, to);
        QTEST(PlaceOnMonitor(frame, from, to), "place");
    }
};

QTEST_GUILESS_MAIN(TestMonitorPlacement)
#include "tst_monitorplacement.moc"
