#include <QFile>
#include <QImage>
#include <QRect>
#include <QtEndian>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

constexpr QRgb kGrey = qRgb(0xC0, 0xC0, 0xC0);
constexpr QRgb kRed = qRgb(0xFF, 0x00, 0x00);

// Brings each picture to one format, since QImage's == also compares formats. An image that could
// not be read stays null, which the callers' size or null checks catch.
QImage Load(const QString &path) {
    QImage image(path);
    if (!image.isNull()) {
        image = image.convertToFormat(QImage::Format_ARGB32);
    }
    return image;
}

// Bounding box of the red pixels within the given columns.
QRect RedBounds(const QImage &image, int firstColumn, int lastColumn) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        // Both column limits are inclusive and must lie within the image.
        for (int x = firstColumn; x <= lastColumn; ++x) {
            if (image.pixel(x, y) == kRed) {
                // Uniting with a null rectangle gives the other one, so the first red pixel starts
                // the bounds; without red they stay null.
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

int CountOther(const QImage &image) {
    int other = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The constants made by qRgb have full alpha, so a translucent grey or red counts as
            // other too. A count of 0 thus proves the picture opaque.
            if (p != kGrey && p != kRed) {
                ++other;
            }
        }
    }
    return other;
}

} // namespace

class TestIcon : public QObject {
    Q_OBJECT

private slots:
    void masterIsTwoColouredAndOpaque() {
        const QImage icon = Load(":/icons/valutix.png");
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(CountOther(icon), 0);
        QCOMPARE(icon.pixel(0, 0), kGrey);
        QCOMPARE(icon.pixel(31, 31), kGrey);
    }

    void shapesLieWhereDescribed() {
        const QImage icon = Load(":/icons/valutix.png");
        // The euro sign touches the left edge; the 2 ends at column 28.
        QCOMPARE(RedBounds(icon, 0, 15), QRect(QPoint(0, 5), QPoint(13, 24)));
        // QRect takes both corners as inside: columns 16 to 28 and rows 5 to 24 make 13 x 20
        // pixels.
        QCOMPARE(RedBounds(icon, 16, 31), QRect(QPoint(16, 5), QPoint(28, 24)));
    }

    void themeSizesAreNearestNeighbourScales_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        for (int size : {16, 48, 64, 128, 256}) {
            QTest::newRow(qPrintable(QString::number(size)))
                << QStringLiteral(VALUTIX_RESOURCES_DIR "/icons/valutix-%1.png").arg(size) << size;
        }
    }

    void themeSizesAreNearestNeighbourScales() {
        QFETCH(QString, path);
        QFETCH(int, size);
        const QImage master = Load(":/icons/valutix.png");
        const QImage icon = Load(path);
        // A wrong size ends the test here, before the loops read pixels outside the image.
        QCOMPARE(icon.size(), QSize(size, size));
        int mismatches = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Integer division picks the master's pixel: at size 48, column 47 reads 47 * 32 /
                // 48 = 31; at size 16, column 15 reads 30, so every other column is skipped.
                if (icon.pixel(x, y) != master.pixel(x * 32 / size, y * 32 / size)) {
                    ++mismatches;
                }
            }
        }
        QCOMPARE(mismatches, 0);
    }

    void windowsIconHasTheSamePicture() {
        const QString path = QStringLiteral(VALUTIX_RESOURCES_DIR "/valutix.ico");
#ifdef Q_OS_WIN
        // As Windows itself reads the file (the Qt built for Windows here has no image format
        // plugins).
        const auto icon =
            static_cast<HICON>(LoadImageW(nullptr, reinterpret_cast<const wchar_t *>(path.utf16()),
                                          IMAGE_ICON, 32, 32, LR_LOADFROMFILE));
        const QImage ico = icon != nullptr
                               ? QImage::fromHICON(icon).convertToFormat(QImage::Format_ARGB32)
                               : QImage();
        if (icon != nullptr) {
            DestroyIcon(icon);
        }
#else
        const QImage ico = Load(path);
#endif
        QVERIFY2(!ico.isNull(), qPrintable(path));
        QCOMPARE(ico, Load(":/icons/valutix.png"));
    }

    void windowsIconIsOneSixteenColourImage() {
        QFile file(QStringLiteral(VALUTIX_RESOURCES_DIR "/valutix.ico"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A 6-byte header and one 16-byte entry make 22. The 744 are a 40-byte header, 16 * 4 of
        // palette, 32 * 32 / 2 of pixels and 32 * 4 of mask. This check must stay ahead of the
        // reads below, which reach byte 57 without bounds checks.
        QCOMPARE(bytes.size(), 22 + 744);
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
        const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
        // Directory: one entry; the entry: 1 plane, 4 bits per pixel, 744 bytes of image data.
        QCOMPARE(u16(4), 1);
        QCOMPARE(u16(10), 1);
        QCOMPARE(u16(12), 4);
        QCOMPARE(u32(14), 744u);
        // The image's own header: 4 bits per pixel, 16 palette entries.
        QCOMPARE(u16(22 + 14), 4);
        QCOMPARE(u32(22 + 32), 16u);
    }
};

// QImage needs no GUI application, so these tests run without a display.
QTEST_GUILESS_MAIN(TestIcon)
#include "tst_icon.moc"
