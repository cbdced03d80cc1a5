// The strip at the screen's density. Run at each QT_SCALE_FACTOR a desktop offers, and on a
// platform with two screens of different density.

#include "LabelPicture.h"
#include "LedPicture.h"
#include "TScrollingLabel.h"
#include "TextStrip.h"

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>

namespace {

const QString kText = QStringLiteral("Valutix v2 - Il fait 12,5 °C");

QFont Arial8() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    return font;
}

// The smallest rectangle holding every pixel that differs from the background.
QRect InkBox(const QImage &image, QRgb background) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

QImage Ink(const QImage &image, QRgb background) {
    return image.copy(InkBox(image, background));
}

// How wide, in pixels, the edges of dark text on a light background are: along each row, the
// pixels partly covered by ink per crossing of half coverage. Text drawn at the device's
// resolution has edges about one pixel wide; a picture enlarged from fewer pixels has wider ones.
double EdgeWidth(const QImage &image, QRgb background) {
    const double light = qGray(background);
    int partial = 0;
    int crossings = 0;
    for (int y = 0; y < image.height(); ++y) {
        double previous = 0;
        for (int x = 0; x < image.width(); ++x) {
            const double coverage =
                std::clamp((light - qGray(image.pixel(x, y))) / light, 0.0, 1.0);
            partial += coverage > 0.15 && coverage < 0.85 ? 1 : 0;
            crossings += (coverage >= 0.5) != (previous >= 0.5) ? 1 : 0;
            previous = coverage;
        }
        crossings += previous >= 0.5 ? 1 : 0;
    }
    return crossings == 0 ? 0 : double(partial) / crossings;
}

// The pixels in the colour, grouped by 4-connection: how many groups, and how many pixels.
std::pair<int, int> Blobs(QImage image, QRgb color) {
    int blobs = 0;
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != color) {
                continue;
            }
            ++blobs;
            QList<QPoint> pending{QPoint(x, y)};
            image.setPixel(x, y, ~color);
            while (!pending.isEmpty()) {
                const QPoint p = pending.takeLast();
                ++pixels;
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (image.valid(q) && image.pixel(q) == color) {
                        image.setPixel(q, ~color);
                        pending.append(q);
                    }
                }
            }
        }
    }
    return {blobs, pixels};
}

// The marquee's settings beside a label with the same face and text, in one window.
class Window : public QWidget {
    Q_OBJECT

public:
    Window() {
        resize(300, 80);
        m_marquee.setGeometry(8, 8, 129, 25);
        m_marquee.setCaption(kText);
        m_marquee.setTextColor(clBlack);
        m_marquee.setTextSize(8);
        m_label.setGeometry(8, 40, 200, 25);
        m_label.setFont(Arial8());
        m_label.setText(kText);
        QPalette palette = m_label.palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        palette.setColor(QPalette::Window, Background());
        m_label.setPalette(palette);
        m_label.setAutoFillBackground(true);
    }
    QRgb Background() const { return m_marquee.palette().color(QPalette::Button).rgb(); }
    TScrollingLabel &Marquee() { return m_marquee; }
    QLabel &Label() { return m_label; }

private:
    TScrollingLabel m_marquee{this};
    QLabel m_label{this};
};

} // namespace

class LabelSharpnessTest : public QObject {
    Q_OBJECT

private slots:
    void textIsAsSharpAsALabel();
    void ledsAtDeviceResolution();
    void movesToADenserScreen();
};

void LabelSharpnessTest::textIsAsSharpAsALabel() {
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qreal scale = window.devicePixelRatioF();
    const QRgb background = window.Background();

    const QImage marquee = Picture(window.Marquee());
    const QImage label = Picture(window.Label());

    // Twice the pixels at scale 2; the logical geometry as at scale 1.
    QCOMPARE(window.Marquee().grab().devicePixelRatio(), scale);
    QCOMPARE(marquee.size(), (QSizeF(129, 25) * scale).toSize());
    const QFontMetrics metrics(Arial8());
    QCOMPARE(int(window.Marquee().StripWidth()),
             metrics.horizontalAdvance(PadCaption(kText, metrics, 129)));
    QCOMPARE(marquee, ExpectedPicture(window.Marquee()));
    // The glyphs are the label's own, pixel for pixel.
    QCOMPARE(Ink(marquee, background), Ink(label, background));

    const double sharp = EdgeWidth(Ink(label, background), background);
    QVERIFY2(EdgeWidth(Ink(marquee, background), background) <= sharp * 1.1,
             qPrintable(QString::number(sharp)));
    if (scale > 1) {
        // The fault this guards against, a picture drawn at scale 1 and enlarged, blocky or
        // blurred: the measure tells it apart.
        const QImage once =
            Ink(RenderTextStrip(kText, Arial8(), qRgb(0, 0, 0), background), background);
        const QSize enlarged = (QSizeF(once.size()) * scale).toSize();
        for (const Qt::TransformationMode mode :
             {Qt::FastTransformation, Qt::SmoothTransformation}) {
            const double blurred =
                EdgeWidth(once.scaled(enlarged, Qt::IgnoreAspectRatio, mode), background);
            QVERIFY2(blurred > sharp * 1.3,
                     qPrintable(QStringLiteral("%1 against %2").arg(blurred).arg(sharp)));
        }
    }
}

void LabelSharpnessTest::ledsAtDeviceResolution() {
    Window window;
    window.Marquee().setScreen_Mode(TScrollingLabel::SmDot);
    window.Marquee().resize(129, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qreal scale = window.devicePixelRatioF();
    QFont dots = Arial8();
    dots.setStyleStrategy(QFont::NoAntialias);
    const QImage text = RenderTextStrip(PadCaption(kText, QFontMetrics(dots), 129 / 2.0), dots,
                                        qRgb(0, 0, 0), window.Background());
    const QImage once =
        RenderLedPicture(text, qRgb(0, 0, 0), qRgb(128, 0, 0), window.Background(), 2, 1);

    QCOMPARE(int(window.Marquee().StripWidth()), LedPictureSize(text.size(), 2, 1).width());
    const QImage shown = Picture(window.Marquee());
    QCOMPARE(shown.size(), (QSizeF(129, 50) * scale).toSize());
    // At scale 1 the visible part of the picture, 129 columns centred in the 50 rows.
    const QImage visible = once.copy(0, 0, 129, once.height());
    const auto [leds, litAtOne] = Blobs(visible, qRgb(0, 0, 0));
    const auto [ledsShown, litShown] = Blobs(shown, qRgb(0, 0, 0));
    // As many LEDs, each drawn round from the device's own pixels: a 2 x 2 square enlarged
    // would cover scale² times the pixels.
    QVERIFY(leds > 0);
    QCOMPARE(ledsShown, leds);
    if (scale > 1) {
        QVERIFY2(litShown < 0.9 * scale * scale * litAtOne,
                 qPrintable(QStringLiteral("%1 against %2").arg(litShown).arg(litAtOne)));
    } else {
        QCOMPARE(litShown, litAtOne);
    }
}

void LabelSharpnessTest::movesToADenserScreen() {
    QScreen *ordinary = nullptr;
    QScreen *dense = nullptr;
    for (QScreen *screen : QGuiApplication::screens()) {
        (screen->devicePixelRatio() == 1 ? ordinary : dense) = screen;
    }
    QVERIFY(ordinary != nullptr && dense != nullptr);
    Window window;
    window.move(ordinary->geometry().topLeft() + QPoint(10, 10));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.Marquee().grab().devicePixelRatio(), 1.0);
    window.Marquee().setOffset(40);
    const int stripWidth = window.Marquee().StripWidth();

    window.move(dense->geometry().topLeft() + QPoint(10, 10));

    QTRY_COMPARE(window.windowHandle()->screen(), dense);
    QTRY_COMPARE(window.Marquee().devicePixelRatioF(), dense->devicePixelRatio());
    QCOMPARE(Picture(window.Marquee()), ExpectedPicture(window.Marquee()));
    QCOMPARE(int(window.Marquee().StripWidth()), stripWidth);
    QCOMPARE(window.Marquee().Offset(), 40);
}

QTEST_MAIN(LabelSharpnessTest)
#include "tst_labelsharpness.moc"
