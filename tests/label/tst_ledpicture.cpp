/*
 * Renders small strips with RenderLedPicture and checks the result three ways: the picture's size
 * for chosen dot and blank sizes, the colour of chosen pixels, and a pixel-for-pixel match with a
 * second renderer, ReferenceLedPicture. Strips and pictures are made inside each test, so the
 * tests share only the three colours and can run in any order.
 */
#include "LedPicture.h"
#include "ReferenceLedPicture.h"
#include "TextStrip.h"

#include <QFont>
#include <QRandomGenerator>
#include <QTest>

namespace {

// The three colours differ, so a pixel of the picture tells whether it belongs to a lit LED, an
// unlit LED or the gap between them.
const QRgb kText = qRgb(0, 0, 0);
const QRgb kOff = qRgb(128, 0, 0);
const QRgb kBack = qRgb(240, 240, 240);

QImage Strip(int width, int height, QRgb color) {
    // RGB32 pixels read back with full alpha, as qRgb() values have, so pixel() can be compared
    // with the colour constants directly.
    QImage strip(width, height, QImage::Format_RGB32);
    strip.fill(color);
    return strip;
}

} // namespace

class LedPictureTest : public QObject {
    Q_OBJECT

private slots:
    void size_data();
    void size();
    void defaultGeometry();
    void litOnlyOnExactTextColor_data();
    void litOnlyOnExactTextColor();
    void matchesEllipseDrawing_data();
    void matchesEllipseDrawing();
};

void LedPictureTest::size_data() {
    QTest::addColumn<QSize>("strip");
    QTest::addColumn<int>("dotSize");
    QTest::addColumn<int>("blankSize");
    QTest::addColumn<QSize>("picture");

    // The width is strip width * (dot + 1) - 1, cut to a whole number of pitches of dot + blank:
    // 100 * 3 - 1 = 299 gives 99 * 3 = 297. The height is not cut: 14 * 3 - 1 = 41.
    QTest::newRow("100x14, pitch 3: 299 trimmed to 297")
        << QSize(100, 14) << 2 << 1 << QSize(297, 41);
    QTest::newRow("100x14, pitch 5: 299 trimmed to 295")
        << QSize(100, 14) << 2 << 3 << QSize(295, 41);
    QTest::newRow("gap of 1 whatever the blank") << QSize(10, 5) << 3 << 1 << QSize(36, 19);
    // LEDs stand 21 apart, but the cut uses the pitch of 40: 7 * 21 - 1 = 146 is cut to 3 * 40 =
    // 120.
    QTest::newRow("largest LEDs") << QSize(7, 3) << 20 << 20 << QSize(120, 62);
    // 1 * 3 - 1 = 2 columns are less than one pitch of 3, so no width is left, and the height
    // becomes 0 too rather than 11.
    QTest::newRow("one column trims to nothing") << QSize(1, 4) << 2 << 1 << QSize(0, 0);
    QTest::newRow("empty strip") << QSize(0, 0) << 2 << 1 << QSize(0, 0);
}

void LedPictureTest::size() {
    QFETCH(QSize, strip);
    QFETCH(int, dotSize);
    QFETCH(int, blankSize);

    const QImage text = strip.isEmpty() ? QImage() : Strip(strip.width(), strip.height(), kText);
    const QImage picture = RenderLedPicture(text, kText, kOff, kBack, dotSize, blankSize);

    QTEST(picture.size(), "picture");
}

// Dot 2, blank 1: the LED of strip pixel (x, y) covers columns 3x - 1, 3x and rows
// 3y - 1, 3y, so every third column and row, from 1 on, is background.
void LedPictureTest::defaultGeometry() {
    const QImage picture = RenderLedPicture(Strip(5, 3, kText), kText, kOff, kBack, 2, 1);

    QCOMPARE(picture.size(), QSize(12, 8));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb expected = (x % 3 != 1 && y % 3 != 1) ? kText : kBack;
            QVERIFY2(picture.pixel(x, y) == expected,
                     qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
        }
    }
}

void LedPictureTest::litOnlyOnExactTextColor_data() {
    QTest::addColumn<QRgb>("stripPixel");
    QTest::addColumn<QRgb>("led");

    QTest::newRow("text colour") << kText << kText;
    QTest::newRow("red one off") << qRgb(1, 0, 0) << kOff;
    QTest::newRow("green one off") << qRgb(0, 1, 0) << kOff;
    QTest::newRow("blue one off") << qRgb(0, 0, 1) << kOff;
    QTest::newRow("smoothed edge") << qRgb(120, 120, 120) << kOff;
    QTest::newRow("background") << kBack << kOff;
}

void LedPictureTest::litOnlyOnExactTextColor() {
    QFETCH(QRgb, stripPixel);

    const QImage picture = RenderLedPicture(Strip(4, 3, stripPixel), kText, kOff, kBack, 2, 1);

    // The whole LED of strip pixel (1, 1) and the gap beside it.
    QTEST(picture.pixel(2, 2), "led");
    QTEST(picture.pixel(3, 3), "led");
    // Column 4 is a gap, because LED 1 ends at column 3 and LED 2 starts at 3 * 2 - 1 = 5.
    QCOMPARE(picture.pixel(4, 3), kBack);
}

void LedPictureTest::matchesEllipseDrawing_data() {
    QTest::addColumn<int>("dotSize");
    QTest::addColumn<int>("blankSize");

    for (const auto &[dot, blank] : {std::pair{2, 1},
                                     {2, 3},
                                     {3, 1},
                                     {4, 1},
                                     {4, 2},
                                     {5, 5},
                                     {6, 1},
                                     {7, 2},
                                     {10, 3},
                                     {13, 1},
                                     {19, 1},
                                     {20, 20}}) {
        QTest::addRow("dot %d blank %d", dot, blank) << dot << blank;
    }
}

void LedPictureTest::matchesEllipseDrawing() {
    QFETCH(int, dotSize);
    QFETCH(int, blankSize);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    QImage strip = RenderTextStrip(QStringLiteral("Valutix v2 - é €"), font, kText, kBack);
    // Scatter a few other colours so unlit LEDs of every kind appear as well.
    QRandomGenerator random(dotSize * 100 + blankSize);
    // The seed depends only on the row, 201 for dot 2 blank 1, so a failing row gets the same
    // scatter again.
    for (int i = 0; i < 40; ++i) {
        strip.setPixel(random.bounded(strip.width()), random.bounded(strip.height()),
                       random.bounded(2) == 0 ? kText : qRgb(10, 20, 30));
    }

    const QImage fast = RenderLedPicture(strip, kText, kOff, kBack, dotSize, blankSize);
    const QImage reference = ReferenceLedPicture(strip, kText, kOff, kBack, dotSize, blankSize);

    // Two null pictures would compare equal, so a null result has to be ruled out first.
    QVERIFY(!fast.isNull());
    QCOMPARE(fast, reference);
}

QTEST_MAIN(LedPictureTest)
#include "tst_ledpicture.moc"
