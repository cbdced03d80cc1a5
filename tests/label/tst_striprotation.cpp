/*
 * Checks DrawRotatedStrip by drawing a strip of 131 columns into a 160 x 5 white target and
 * comparing each target pixel with the one it should show. A data row gives an offset, a width and
 * the left shift they amount to. The test works out the expected picture from that shift and
 * expects white wherever the strip should not reach. Strip and target share the row's device pixel
 * ratio.
 */
#include "StripRotation.h"

#include <QPainter>
#include <QTest>

namespace {

constexpr QRgb kUntouched = qRgb(255, 255, 255);

// A strip whose column x has the colour x, so a drawn column tells which strip column it shows.
QImage NumberedStrip(int width, int height) {
    QImage strip(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The row goes into green, so a vertical slip shows too. A channel holds eight bits,
            // so columns stay distinct only up to a width of 256.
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
};

void StripRotationTest::rotatesLeft_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    // The offset brought into 0 to 130: 135 gives 135 - 131 = 4, and -1 gives 130.
    QTest::addColumn<int>("shift");
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("0: one copy") << 0 << 131 << 0 << 1.0;
    QTest::newRow("1") << 1 << 131 << 1 << 1.0;
    QTest::newRow("middle") << 50 << 131 << 50 << 1.0;
    QTest::newRow("last column") << 130 << 131 << 130 << 1.0;
    QTest::newRow("the width: as 0") << 131 << 131 << 0 << 1.0;
    QTest::newRow("beyond the width") << 135 << 131 << 4 << 1.0;
    QTest::newRow("negative") << -1 << 131 << 130 << 1.0;
    QTest::newRow("narrower, no wrap") << 20 << 60 << 20 << 1.0;
    QTest::newRow("narrower, wrapping") << 100 << 60 << 100 << 1.0;
    QTest::newRow("wider than the strip: the rest untouched") << 7 << 150 << 7 << 1.0;
    // A strip with the target's device pixel ratio lands pixel for pixel.
    QTest::newRow("ratio 2, wrapping") << 100 << 60 << 100 << 2.0;
    // Columns 100 to 130 fill the first 31 pixels and columns 0 to 27 the other 28, so the seam
    // falls at 31 / 1.5, between two logical units.
    QTest::newRow("ratio 1.5, wrapping at an odd column") << 100 << 59 << 100 << 1.5;
    QTest::newRow("ratio 1.25, one copy") << 3 << 131 << 3 << 1.25;
}

void StripRotationTest::rotatesLeft() {
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(int, shift);
    QFETCH(qreal, ratio);
    QImage strip = NumberedStrip(131, 3);
    strip.setDevicePixelRatio(ratio);
    QImage target(160, 5, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    target.fill(kUntouched);

    {
        // The inner scope ends the painting before the pixels are read.
        QPainter painter(&target);
        // The point is in logical units, so 1 / ratio is one device pixel: strip rows 0 to 2 land
        // on target rows 1 to 3.
        DrawRotatedStrip(painter, QPointF(0, 1 / ratio), strip, offset, width);
    }

    // The width counts device pixels, whatever the ratio; at 150 the strip ends first, and columns
    // 131 to 159 must stay white.
    const int drawn = std::min(width, 131);
    for (int y = 0; y < target.height(); ++y) {
        for (int c = 0; c < target.width(); ++c) {
            const bool inStrip = c < drawn && y >= 1 && y < 4;
            const QRgb expected = inStrip ? strip.pixel((c + shift) % 131, y - 1) : kUntouched;
            QCOMPARE(target.pixel(c, y), expected);
        }
    }
}

QTEST_MAIN(StripRotationTest)
#include "tst_striprotation.moc"
