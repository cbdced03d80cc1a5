#include "StripRotation.h"

#include <QTest>

namespace {

// A strip whose column x has the colour x, so a frame column tells which strip column it shows.
QImage NumberedStrip(int width, int height) {
    QImage strip(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            strip.setPixel(x, y, qRgb(x, y, 0));
        }
    }
    return strip;
}

} // namespace

class StripRotationTest : public QObject {
    Q_OBJECT

private slots:
    void rotatesLeft_data();
    void rotatesLeft();
    void leavesAMismatchedFrameAlone();
};

void StripRotationTest::rotatesLeft_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("shift");

    QTest::newRow("0: plain copy") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("middle") << 50 << 50;
    QTest::newRow("last column") << 130 << 130;
    QTest::newRow("the width: as 0") << 131 << 0;
    QTest::newRow("beyond the width") << 135 << 4;
    QTest::newRow("negative") << -1 << 130;
}

void StripRotationTest::rotatesLeft() {
    QFETCH(int, offset);
    QFETCH(int, shift);
    const QImage strip = NumberedStrip(131, 3);
    QImage frame(strip.size(), strip.format());

    RotateStripInto(strip, frame, offset);

    for (int y = 0; y < frame.height(); ++y) {
        for (int c = 0; c < frame.width(); ++c) {
            QCOMPARE(frame.pixel(c, y), strip.pixel((c + shift) % 131, y));
        }
    }
}

void StripRotationTest::leavesAMismatchedFrameAlone() {
    const QImage strip = NumberedStrip(20, 3);
    QImage frame(19, 3, QImage::Format_RGB32);
    frame.fill(Qt::white);

    RotateStripInto(strip, frame, 5);

    QCOMPARE(frame.pixel(0, 0), qRgb(255, 255, 255));
}

QTEST_MAIN(StripRotationTest)
#include "tst_striprotation.moc"
