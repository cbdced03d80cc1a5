#include "FixedLocaleSource.h"
#include "ValutixApplication.h"

#include <QtTest>

namespace {

constexpr QRgb kGrey = qRgb(0xC0, 0xC0, 0xC0);
constexpr QRgb kRed = qRgb(0xFF, 0x00, 0x00);

QImage Load(const QString &path) {
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// The master scaled by nearest neighbour, as the theme's files of other sizes are made.
QImage NearestNeighbour(const QImage &master, int size) {
    QImage scaled(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Integer division rounds down, so the source index stays inside the master: from 32
            // to 48 pixels, x = 47 reads column 47 * 32 / 48 = 31.
            scaled.setPixel(x, y,
                            master.pixel(x * master.width() / size, y * master.height() / size));
        }
    }
    return scaled;
}

QImage IconAt(int size, qreal ratio, QIcon::Mode mode = QIcon::Normal) {
    QImage image = QApplication::windowIcon().pixmap(QSize(size, size), ratio, mode).toImage();
    image = image.convertToFormat(QImage::Format_ARGB32);
    // QCOMPARE also compares device pixel ratios, so a scaled icon would differ from an image of
    // ratio 1 with equal pixels.
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

// The application icon is two-coloured pixel art: sharp means every pixel is one of its two
// colours, at whatever size and device pixel ratio the desktop asks for.
class TestApplicationIcon : public QObject {
    Q_OBJECT

private slots:
    void sharpAtEverySize_data();
    void sharpAtEverySize();
    void theThemeSizesAreTheThemesFiles_data();
    void theThemeSizesAreTheThemesFiles();
    void disabledLooksDisabled();
};

void TestApplicationIcon::sharpAtEverySize_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        for (const int size : {16, 20, 22, 24, 32, 40, 48, 64, 96, 128, 256}) {
            QTest::addRow("%d at %g", size, ratio) << size << ratio;
        }
    }
}

void TestApplicationIcon::sharpAtEverySize() {
    QFETCH(int, size);
    QFETCH(qreal, ratio);
    const QPixmap pixmap = QApplication::windowIcon().pixmap(QSize(size, size), ratio);
    const QImage icon = IconAt(size, ratio);
    // Fractional products round to the nearest pixel: 22 at 1.25 is 27.5, so 28 are expected.
    const int pixels = qRound(size * ratio);

    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QCOMPARE(icon.size(), QSize(pixels, pixels));
    QCOMPARE(icon, NearestNeighbour(Load(":/icons/valutix.png"), pixels));
    int red = 0;
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            // Both constants have full alpha, so a blended or translucent pixel fails too.
            QVERIFY(icon.pixel(x, y) == kGrey || icon.pixel(x, y) == kRed);
            red += icon.pixel(x, y) == kRed ? 1 : 0;
        }
    }
    // An icon of plain grey would pass the loop above.
    QVERIFY(red > 0);
}

void TestApplicationIcon::theThemeSizesAreTheThemesFiles_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("file");
    QTest::newRow("32") << 32 << ":/icons/valutix.png";
    for (const int size : {16, 48, 64, 128, 256}) {
        QTest::addRow("%d", size)
            << size << QStringLiteral(VALUTIX_RESOURCES_DIR "/icons/valutix-%1.png").arg(size);
    }
}

void TestApplicationIcon::theThemeSizesAreTheThemesFiles() {
    QFETCH(int, size);
    QFETCH(QString, file);

    QCOMPARE(IconAt(size, 1), Load(file));
}

void TestApplicationIcon::disabledLooksDisabled() {
    const QImage disabled = IconAt(32, 1, QIcon::Disabled);

    QCOMPARE(disabled.size(), QSize(32, 32));
    // Only a difference from the normal look is required, not a particular one.
    QVERIFY(disabled != IconAt(32, 1));
}

int main(int argc, char **argv) {
    // As QTEST_MAIN does: QtTest finds its test data, a BLACKLIST among them, beside this file.
    QTEST_SET_MAIN_SOURCE_PATH
    FixedLocaleSource locale(",", " ");
    ValutixApplication application(argc, argv, locale);
    TestApplicationIcon test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appicon.moc"
