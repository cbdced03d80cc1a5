#include "LabelPicture.h"
#include "TScrollingLabel.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

// The mode is stored in QVariant, both in test data columns and in property values, and this macro
// makes the type known there. It has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TScrollingLabel::TScreenMode)

namespace {

using Offsets = QList<int>;

// Counts the paint events a widget receives, those of its grab() included.
class PaintCounter : public QObject {
    Q_OBJECT

public:
    explicit PaintCounter(QWidget &widget) { widget.installEventFilter(this); }
    int Count() const { return m_count; }
    // The paints asked for so far, once Qt has delivered them.
    int Delivered() {
        // Qt queues repaint requests and merges them; without this call a request just made would
        // still be waiting and count as 0.
        QCoreApplication::processEvents();
        // Reading also resets, so the next call reports only paints made since this one.
        return std::exchange(m_count, 0);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            ++m_count;
        }
        return false;
    }

private:
    int m_count = 0;
};

// A label on the screen with nothing left to paint.
bool ShowSettled(TScrollingLabel &label) {
    label.show();
    // The wait gives up after a timeout and returns false, so callers wrap this helper in QVERIFY.
    if (!QTest::qWaitForWindowExposed(&label)) {
        return false;
    }
    // Exposure can leave a paint queued, which a counter attached afterwards would take for the
    // effect of the tested change.
    QCoreApplication::processEvents();
    return true;
}

QFont StripFont(int pixelSize) {
    // Sizes are in pixels, so measurements do not hang on the screen's resolution, while the label
    // takes points: at 96 dpi 8, 10 and 30 points are about 11, 13 and 40 pixels.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}

// Gives the label a caption whose strip is exactly `width` pixels wide.
bool GiveStripWidth(TScrollingLabel &label, int width) {
    // A label only 2 wide needs hardly any padding, so the width comes from the letters. The label
    // keeps this width afterwards, and its caption is replaced.
    label.resize(2, label.height());
    for (int n = 1; n <= 60; ++n) {
        // The narrow 'i' fills in widths between two runs of 'a'. If 'a' took 7 pixels and 'i' 3,
        // a width of 131 would be found at 17 * 7 + 4 * 3.
        for (int m = 0; m < 6; ++m) {
            label.setCaption(QString(n, QLatin1Char('a')) + QString(m, QLatin1Char('i')));
            if (label.StripWidth() == width) {
                return true;
            }
        }
    }
    return false;
}

// The number of spaces the caption got: the strip is as wide as caption + that many.
int PaddingOf(const QString &caption, int stripTextWidth, const QFontMetrics &metrics) {
    for (int spaces = 0; spaces < 1000; ++spaces) {
        if (metrics.horizontalAdvance(caption + QString(spaces, QLatin1Char(' '))) ==
            stripTextWidth) {
            return spaces;
        }
    }
    return -1;
}

} // namespace

class ScrollingLabelTest : public QObject {
    Q_OBJECT

private slots:
    void constructed();
    void versionReadsTheConstructorsText();
    void setters_data();
    void setters();
    void clampsAgainstStripWidth_data();
    void clampsAgainstStripWidth();
    void colorsByName_data();
    void colorsByName();
    void changesInOneHandlerPaintOnce();
    void hiddenLabelDrawsOnItsNextPaint();
    void padding_data();
    void padding();
    void stripPlacement_data();
    void stripPlacement();
    void plainStripIsTextOnBackground();
    void dotStripMatchesEllipseDrawing_data();
    void dotStripMatchesEllipseDrawing();
    void dotStripLightsThinStems();
    void rotationByOffset_data();
    void rotationByOffset();
    void clearBackgroundFillsOutsideTheStrip();
    void ticks_data();
    void ticks();
    void goAndBackWrapShowsTheTurnedOffset();
    void narrowerRebuildThenWrap();
    void zeroPosReceiverMayChangeTheCaption();
    void timerFollowsScrollAndInterval();
    void intervalZeroStopsTicksAndBackResumes();
    void resizeRebuildsWithoutClearOrReclamp();
    void sizeGivenWhileHidden();
    void tickErrorsAreReportedAndTicksGoOn_data();
    void tickErrorsAreReportedAndTicksGoOn();
    void emptyDotStripIsHarmless();
};

void ScrollingLabelTest::constructed() {
    TScrollingLabel label;
    // The timer is reached by its object name, so renaming it makes this lookup give null, which
    // QVERIFY(timer) catches before any use.
    const auto *timer = label.findChild<QTimer *>(QStringLiteral("ScrollTimer"));

    QCOMPARE(label.size(), QSize(55, 25));
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 250);
    QVERIFY(!label.Caption().isEmpty());
    QCOMPARE(label.BackGroundColor(), clBtnFace);
    QCOMPARE(label.TextColor(), clBtnText);
    QCOMPARE(label.LedOffColor(), clSilver);
    QCOMPARE(label.TextFontName(), QStringLiteral("Arial"));
    QCOMPARE(label.TextSize(), 10);
    QCOMPARE(label.TextStyle(), TScrollingLabel::TFontStyles());
    QCOMPARE(label.Offset(), 0);
    QCOMPARE(label.Scroll(), false);
    QCOMPARE(label.Scroll_Interval(), 250);
    QCOMPARE(label.Scroll_Step(), 2);
    QCOMPARE(label.Screen_Mode(), TScrollingLabel::SmNormal);
    QCOMPARE(label.Dot_Size(), 2);
    QCOMPARE(label.Blank_Size(), 1);
    QCOMPARE(label.GoAndBack(), false);
    QCOMPARE(label.focusPolicy(), Qt::NoFocus);
    // The strip is built already: the default caption in Arial 10 points, 13 pixels at 96 dpi.
    const QFontMetrics metrics(StripFont(13));
    QCOMPARE(ExpectedStrip(label).height(), metrics.height());
    QCOMPARE(Picture(label), ExpectedPicture(label));
    QCOMPARE(label.StripWidth(), std::max(55, metrics.horizontalAdvance(label.Caption())));
}

void ScrollingLabelTest::versionReadsTheConstructorsText() {
    TScrollingLabel label;
    const QString version = label.Version();

    // Writing Version has no effect: it still reads as 1.01, two spaces and the default caption.
    label.setVersion(QStringLiteral("9.99  quelqu'un d'autre"));

    QCOMPARE(label.Version(), version);
    QCOMPARE(version, QStringLiteral("1.01  ") + label.Caption());
}

void ScrollingLabelTest::setters_data() {
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("paints");

    const auto row = [](const char *name, const char *property, const QVariant &value,
                        const QVariant &stored, bool paints) {
        QTest::newRow(name) << QByteArray(property) << value << stored << paints;
    };
    const QVariant noStyle = QVariant::fromValue(TScrollingLabel::TFontStyles());
    const QVariant bold =
        QVariant::fromValue(TScrollingLabel::TFontStyles(TScrollingLabel::fsBold));

    row("Caption: same", "Caption", "Équipe Valutix", "Équipe Valutix", false);
    row("Caption: case differs", "Caption", "équipe valutix", "équipe valutix", true);
    row("BackGroundColor: same", "BackGroundColor", QVariant::fromValue(clBtnFace),
        QVariant::fromValue(clBtnFace), false);
    row("BackGroundColor", "BackGroundColor", QVariant::fromValue(clSilver),
        QVariant::fromValue(clSilver), true);
    row("TextColor: same", "TextColor", QVariant::fromValue(clBtnText),
        QVariant::fromValue(clBtnText), false);
    row("TextColor", "TextColor", QVariant::fromValue(clMaroon), QVariant::fromValue(clMaroon),
        true);
    row("LedOffColor, also in SmNormal", "LedOffColor", QVariant::fromValue(clMaroon),
        QVariant::fromValue(clMaroon), true);
    row("TextFontName: same", "TextFontName", "Arial", "Arial", false);
    row("TextFontName: case differs", "TextFontName", "arial", "arial", true);
    row("TextFontName: another face", "TextFontName", "DejaVu Serif", "DejaVu Serif", true);
    row("TextSize: same", "TextSize", 10, 10, false);
    row("TextSize", "TextSize", 8, 8, true);
    row("TextStyle: same", "TextStyle", noStyle, noStyle, false);
    row("TextStyle", "TextStyle", bold, bold, true);
    row("Offset: same", "Offset", 0, 0, false);
    row("Offset", "Offset", 7, 7, true);
    row("Scroll", "Scroll", true, true, false);
    row("Scroll_Interval 5 becomes 10", "Scroll_Interval", 5, 10, false);
    row("Scroll_Interval 10 stays", "Scroll_Interval", 10, 10, false);
    row("Scroll_Interval 0 stays", "Scroll_Interval", 0, 0, false);
    row("Scroll_Step 0 becomes 1", "Scroll_Step", 0, 1, false);
    row("Scroll_Step -3", "Scroll_Step", -3, -3, false);
    row("Screen_Mode: same", "Screen_Mode", QVariant::fromValue(TScrollingLabel::SmNormal),
        QVariant::fromValue(TScrollingLabel::SmNormal), false);
    row("Screen_Mode", "Screen_Mode", QVariant::fromValue(TScrollingLabel::SmDot),
        QVariant::fromValue(TScrollingLabel::SmDot), true);
    row("Dot_Size 2: same", "Dot_Size", 2, 2, false);
    row("Dot_Size 1 stores 2 again", "Dot_Size", 1, 2, true);
    row("Dot_Size 3", "Dot_Size", 3, 3, true);
    row("Dot_Size 255 becomes 20", "Dot_Size", 255, 20, true);
    row("Blank_Size 1: same", "Blank_Size", 1, 1, false);
    row("Blank_Size 0 stores 1 again", "Blank_Size", 0, 1, true);
    row("Blank_Size 21 becomes 20", "Blank_Size", 21, 20, true);
    row("GoAndBack", "GoAndBack", true, true, false);
}

// A setter handed the stored value does nothing; a visual one rebuilds the strip for the new
// value and asks for one paint; the timer's settings paint nothing.
void ScrollingLabelTest::setters() {
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QVariant, stored);
    QFETCH(bool, paints);
    TScrollingLabel label;
    label.resize(55, 70);
    label.setCaption(QStringLiteral("Équipe Valutix"));
    QVERIFY(ShowSettled(label));
    PaintCounter painted(label);

    // setProperty() returns false for a name that is not a declared property, so a misspelt row
    // fails here instead of testing nothing.
    QVERIFY(label.setProperty(property, value));

    QCOMPARE(label.property(property), stored);
    QCOMPARE(painted.Delivered(), paints ? 1 : 0);
    QCOMPARE(Picture(label), ExpectedPicture(label));
}

void ScrollingLabelTest::clampsAgainstStripWidth_data() {
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("paints");

    // Offsets run from 0 to the strip width, both included: with 131, an offset of 132 becomes 0,
    // 131 stays and -1 becomes 131.
    QTest::newRow("Offset above the width becomes 0") << QByteArray("Offset") << 132 << 0 << true;
    QTest::newRow("Offset at the width stays") << QByteArray("Offset") << 131 << 131 << true;
    QTest::newRow("negative Offset becomes the width") << QByteArray("Offset") << -1 << 131 << true;
    // Steps are limited to one full strip in either direction, keeping the sign: 500 becomes 131
    // and -500 becomes -131.
    QTest::newRow("Scroll_Step above the width")
        << QByteArray("Scroll_Step") << 500 << 131 << false;
    QTest::newRow("Scroll_Step below minus the width")
        << QByteArray("Scroll_Step") << -500 << -131 << false;
    QTest::newRow("Scroll_Step at the width") << QByteArray("Scroll_Step") << 131 << 131 << false;
}

void ScrollingLabelTest::clampsAgainstStripWidth() {
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(bool, paints);
    TScrollingLabel label;
    QVERIFY(GiveStripWidth(label, 131));
    label.setOffset(5);
    QVERIFY(ShowSettled(label));
    PaintCounter painted(label);

    label.setProperty(property, value);

    QTEST(label.property(property).toInt(), "stored");
    QCOMPARE(painted.Delivered(), paints ? 1 : 0);
}

void ScrollingLabelTest::colorsByName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<TColor>("stored");
    QTest::addColumn<bool>("paints");

    QTest::newRow("named") << "clBlack" << clBlack << true;
    QTest::newRow("hex") << "$00000080" << clMaroon << true;
    QTest::newRow("the stored one") << "clBtnText" << clBtnText << false;
    QTest::newRow("unknown: kept") << "rouge" << clBtnText << false;
}

void ScrollingLabelTest::colorsByName() {
    QFETCH(QString, name);
    QFETCH(bool, paints);
    TScrollingLabel label;
    QVERIFY(ShowSettled(label));
    PaintCounter painted(label);
    // The expected warning has to be announced before the setter runs, and only for an unknown
    // name: an announced message that never comes fails the test.
    if (!TColor::FromName(name)) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown colour")));
    }

    label.setTextColor(name);

    QTEST(label.TextColor(), "stored");
    QCOMPARE(painted.Delivered(), paints ? 1 : 0);
    QCOMPARE(Picture(label), ExpectedPicture(label));
}

void ScrollingLabelTest::changesInOneHandlerPaintOnce() {
    TScrollingLabel label;
    QVERIFY(ShowSettled(label));
    PaintCounter painted(label);

    label.setTextColor(clMaroon);
    label.setOffset(5);
    label.setScroll_Step(3);
    label.setScroll(true);
    // Switching scrolling off again before events are processed means no tick can add a paint of
    // its own.
    label.setScroll(false);

    QCOMPARE(painted.Delivered(), 1);
    label.setScroll_Step(4);
    QCOMPARE(painted.Delivered(), 0);
    QCOMPARE(Picture(label), ExpectedPicture(label));
}

void ScrollingLabelTest::hiddenLabelDrawsOnItsNextPaint() {
    TScrollingLabel label;
    PaintCounter painted(label);

    label.setTextColor(clBlack);
    label.setBackGroundColor(TColor::Rgb(255, 255, 255));
    label.setOffset(3);
    QCOMPARE(painted.Delivered(), 0);

    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    // Count() is used because QTRY_VERIFY evaluates its condition more than once; Delivered()
    // would reset the count and could read 0 on the second look.
    QTRY_VERIFY(painted.Count() > 0);
    QCOMPARE(Picture(label), ExpectedPicture(label));
    QCOMPARE(Picture(label).pixel(0, 0), qRgb(255, 255, 255));
}

void ScrollingLabelTest::padding_data() {
    QTest::addColumn<TScrollingLabel::TScreenMode>("mode");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("padded");

    const QFontMetrics metrics(StripFont(13));
    const QString abc = QStringLiteral("abc");
    const QString wide = QStringLiteral("Valutix v2 - un texte plus large que le contrôle");

    QTest::newRow("plain, narrow caption") << TScrollingLabel::SmNormal << 129 << "ab" << true;
    QTest::newRow("plain, empty caption") << TScrollingLabel::SmNormal << 40 << "" << true;
    QTest::newRow("plain, wide caption") << TScrollingLabel::SmNormal << 55 << wide << false;
    QTest::newRow("plain, caption exactly as wide")
        << TScrollingLabel::SmNormal << metrics.horizontalAdvance(abc) << abc << false;
    // Dot mode pads the text to half the label width, 129 / 2 = 64.5. The text becomes at least 65
    // wide, whose LED strip of 3 * 65 - 3 = 192 still covers the label.
    QTest::newRow("dots, 129 wide: to 64.5") << TScrollingLabel::SmDot << 129 << "ab" << true;
    QTest::newRow("dots, wide caption") << TScrollingLabel::SmDot << 129 << wide << false;
    QTest::newRow("dots, caption exactly half as wide")
        << TScrollingLabel::SmDot << 2 * metrics.horizontalAdvance(abc) << abc << false;
}

void ScrollingLabelTest::padding() {
    QFETCH(TScrollingLabel::TScreenMode, mode);
    QFETCH(int, width);
    QFETCH(QString, caption);
    TScrollingLabel label;
    // The resize comes first because a hidden label gets its resize event only later; the setters
    // after it rebuild the strip for the new width.
    label.resize(width, 50);
    label.setScreen_Mode(mode);
    label.setCaption(caption);
    const QFontMetrics metrics(StripFont(13));

    // Dot 2, blank 1: a text strip w wide gives an LED strip 3w - 3 wide.
    const int textWidth =
        mode == TScrollingLabel::SmDot ? (label.StripWidth() + 3) / 3 : label.StripWidth();
    // Kept as a double: rounding 64.5 down to 64 would let a text one pixel too narrow pass.
    const double target = mode == TScrollingLabel::SmDot ? width / 2.0 : width;
    const int spaces = PaddingOf(caption, textWidth, metrics);

    QVERIFY(spaces >= 0);
    QTEST(spaces > 0, "padded");
    QVERIFY(textWidth >= target);
    if (spaces > 0) {
        // With one space fewer the text falls short, so the padding is the smallest that reaches
        // the target.
        QVERIFY(metrics.horizontalAdvance(caption + QString(spaces - 1, QLatin1Char(' '))) <
                target);
    }
    QCOMPARE(ExpectedStrip(label).width(), label.StripWidth());
    QCOMPARE(Picture(label), ExpectedPicture(label));
}

void ScrollingLabelTest::stripPlacement_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("textSize");
    QTest::addColumn<QRect>("area");

    // The strip is as high as the face's lines of that many pixels (12 and 15 with the Linux
    // desktop's Arial, Liberation Sans; other faces, other heights).
    const auto centred = [](QSize size, int pixels) {
        const int height = QFontMetrics(StripFont(pixels)).height();
        return QRect(0, size.height() / 2 - height / 2, size.width(), height);
    };
    QTest::newRow("129x25, 8 points") << QSize(129, 25) << 8 << centred(QSize(129, 25), 11);
    QTest::newRow("55x25, 10 points") << QSize(55, 25) << 10 << centred(QSize(55, 25), 13);
    QTest::newRow("strip taller than the label")
        << QSize(100, 10) << 30 << centred(QSize(100, 10), 40);
}

// The strip's height, centred vertically with both halves rounded down; cut where it is taller.
void ScrollingLabelTest::stripPlacement() {
    QFETCH(QSize, size);
    QFETCH(int, textSize);
    QFETCH(QRect, area);
    TScrollingLabel label;
    label.resize(size);
    // Set before the text size changes, so the test also shows that a rebuild keeps the offset.
    label.setOffset(9);

    label.setTextSize(textSize);

    const QImage strip = ExpectedStrip(label);
    QCOMPARE(strip.height(), area.height());
    const QRgb background = clBtnFace.Resolve(label.palette()).rgb();
    QCOMPARE(Picture(label), Placed(strip, 9, size, area.top(), background));
}

void ScrollingLabelTest::plainStripIsTextOnBackground() {
    const QRgb background = qRgb(200, 220, 240);
    TScrollingLabel label;
    label.resize(129, 25);
    label.setBackGroundColor(TColor::Rgb(200, 220, 240));
    label.setTextColor(clBlack);
    label.setCaption(QStringLiteral("HHH"));
    const QImage shown = Picture(label);
    const int textWidth = QFontMetrics(StripFont(13)).horizontalAdvance(QStringLiteral("HHH"));

    int inTextColor = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // At offset 0 label column x is strip column x, and right of the text there are only
            // padding spaces.
            if (x > textWidth) {
                QCOMPARE(shown.pixel(x, y), background);
            }
            inTextColor += shown.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
        }
    }
    // Smoothed edges take other colours; the stems of "H" fall on whole pixels.
    QVERIFY(inTextColor > 0);
}

void ScrollingLabelTest::dotStripMatchesEllipseDrawing_data() {
    QTest::addColumn<int>("dotSize");
    QTest::addColumn<int>("blankSize");
    QTest::addColumn<TColor>("textColor");

    QTest::newRow("defaults, black") << 2 << 1 << clBlack;
    QTest::newRow("dot 3 blank 2") << 3 << 2 << clBlack;
    QTest::newRow("dot 6, button text") << 6 << 1 << clBtnText;
    QTest::newRow("dot 2 blank 3, window text") << 2 << 3 << clWindowText;
}

void ScrollingLabelTest::dotStripMatchesEllipseDrawing() {
    QFETCH(int, dotSize);
    QFETCH(int, blankSize);
    QFETCH(TColor, textColor);
    TScrollingLabel label;
    // Higher than the strip of the largest dots: 15 lines of 7 px with the Linux desktop's Arial,
    // 19 with wine's face of that name.
    label.resize(10, 200);
    label.setCaption(QStringLiteral("Valutix é€"));
    label.setTextColor(textColor);
    label.setLedOffColor(clMaroon);

    label.setDot_Size(quint8(dotSize));
    label.setBlank_Size(quint8(blankSize));
    label.setScreen_Mode(TScrollingLabel::SmDot);

    const QImage expected = ExpectedStrip(label);
    QCOMPARE(label.StripWidth(), expected.width());
    QCOMPARE(ShownStrip(label, expected.height()), expected);
    const QRgb lit = textColor.Resolve(label.palette()).rgb();
    int litPixels = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            litPixels += expected.pixel(x, y) == lit ? 1 : 0;
        }
    }
    QVERIFY(litPixels > 0);
}

void ScrollingLabelTest::dotStripLightsThinStems() {
    // Smoothed, these stems have no pixel exactly in the text colour.
    TScrollingLabel label;
    label.resize(10, 60);
    label.setCaption(QStringLiteral("Il"));
    label.setTextColor(clBlack);
    label.setScreen_Mode(TScrollingLabel::SmDot);

    const QImage leds = ShownStrip(label, 3 * QFontMetrics(StripFont(13)).height() - 1);
    int litPixels = 0;
    for (int y = 0; y < leds.height(); ++y) {
        for (int x = 0; x < leds.width(); ++x) {
            litPixels += leds.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
        }
    }
    // With dot 2 a lit LED has 4 pixels, so 20 pixels mean at least 5 lit LEDs.
    QVERIFY(litPixels >= 20);
}

void ScrollingLabelTest::rotationByOffset_data() {
    QTest::addColumn<int>("offset");

    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("60") << 60;
    // The strip width is known only once the font is measured, so these rows count back from its
    // end: for a width of 250, -2 stands for 249 and -1 for 250.
    QTest::newRow("last column") << -2;
    QTest::newRow("the strip width") << -1;
}

void ScrollingLabelTest::rotationByOffset() {
    QFETCH(int, offset);
    TScrollingLabel label;
    label.resize(129, 25);
    label.setTextColor(clBlack);
    label.setCaption(QStringLiteral("Valutix v2 - le texte tourne en boucle - "));
    const int width = label.StripWidth();
    const QImage atZero = Picture(label);
    // Negative rows count from the strip width.
    label.setOffset(offset < 0 ? width + 1 + offset : offset);

    const QImage shown = Picture(label);

    QCOMPARE(shown, ExpectedPicture(label));
    // Turning by the full width brings each column back to its place, so offsets 0 and width look
    // the same.
    if (label.Offset() == width) {
        QCOMPARE(shown, atZero);
    }
}

void ScrollingLabelTest::clearBackgroundFillsOutsideTheStrip() {
    TScrollingLabel label;
    // In 40 rows the strip of 15 covers rows 13 to 27, so both corners tested below lie outside
    // it.
    label.resize(129, 40);
    QCOMPARE(Picture(label).pixel(0, 0), label.palette().color(QPalette::Button).rgb());

    label.setBackGroundColor(TColor::Rgb(200, 0, 0));

    const QImage shown = Picture(label);
    QCOMPARE(shown, ExpectedPicture(label));
    QCOMPARE(shown.pixel(0, 0), qRgb(200, 0, 0));
    QCOMPARE(shown.pixel(128, 39), qRgb(200, 0, 0));
}

void ScrollingLabelTest::ticks_data() {
    QTest::addColumn<int>("stripWidth");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("goAndBack");
    QTest::addColumn<int>("start");
    QTest::addColumn<Offsets>("offsets");
    QTest::addColumn<Offsets>("steps");
    QTest::addColumn<Offsets>("firings");

    Offsets offsets;
    Offsets steps;
    // 130 is the last offset reached inside a strip of 131. One more step gives 132, so the offset
    // returns to 0 and OnZeroPos fires at tick index 65, counted from 0.
    for (int o = 2; o <= 130; o += 2) {
        offsets << o;
    }
    offsets << 0 << 2;
    steps.fill(2, offsets.size());
    QTest::newRow("131 forward: 2 ... 130, then 0")
        << 131 << 2 << false << 0 << offsets << steps << Offsets{65};

    offsets.clear();
    // From 131 the offset falls to 1 in 65 ticks; the next step would give -1, so it restarts at
    // 131 and fires at index 65.
    for (int o = 129; o >= 1; o -= 2) {
        offsets << o;
    }
    offsets << 131 << 129;
    steps.fill(-2, offsets.size());
    QTest::newRow("131 backward: 129 ... 1, then 131")
        << 131 << -2 << false << 131 << offsets << steps << Offsets{65};

    offsets.clear();
    steps.clear();
    for (int o = 2; o <= 128; o += 2) {
        offsets << o;
        steps << 2;
    }
    // 128 + 2 reaches the width of 130, so the step turns to -2 and the offset becomes 129, not
    // 130. This is index 64, the first firing.
    offsets << 129;
    steps << -2;
    for (int o = 127; o >= 1; o -= 2) {
        offsets << o;
        steps << -2;
    }
    // 1 - 2 falls below 0, so the step turns to 2 and the offset is set to 1 again, which is why 1
    // is seen on two ticks in a row. After the 64 ticks from 127 down to 1 this is index 129.
    offsets << 1 << 3 << 5;
    steps << 2 << 2 << 2;
    QTest::newRow("130 go and back: 1 shown twice")
        << 130 << 2 << true << 0 << offsets << steps << Offsets{64, 129};
}

void ScrollingLabelTest::ticks() {
    QFETCH(int, stripWidth);
    QFETCH(int, step);
    QFETCH(bool, goAndBack);
    QFETCH(int, start);
    QFETCH(Offsets, offsets);
    TScrollingLabel label;
    // The strip comes first, because steps and offsets are limited by its width; a start of 131
    // would not be kept by a narrower strip.
    QVERIFY(GiveStripWidth(label, stripWidth));
    label.setScroll_Step(step);
    label.setOffset(start);
    label.setGoAndBack(goAndBack);
    Offsets firings;
    int tick = 0;
    // The lambda records the loop's own tick variable, taken by reference, so each firing is tied
    // to the call that caused it; the loop must not declare a new one.
    connect(&label, &TScrollingLabel::OnZeroPos, this, [&] { firings << tick; });

    Offsets shown;
    Offsets steps;
    for (tick = 0; tick < offsets.size(); ++tick) {
        label.TimerTick();
        shown << label.Offset();
        steps << label.Scroll_Step();
    }

    QCOMPARE(shown, offsets);
    QTEST(steps, "steps");
    QTEST(firings, "firings");
}

// The wrap's own Offset change and the tick's end come out as one paint of the turned offset.
void ScrollingLabelTest::goAndBackWrapShowsTheTurnedOffset() {
    TScrollingLabel label;
    QVERIFY(GiveStripWidth(label, 130));
    label.setGoAndBack(true);
    label.setOffset(126);
    QVERIFY(ShowSettled(label));
    PaintCounter painted(label);

    label.TimerTick();
    QCOMPARE(painted.Delivered(), 1);

    label.TimerTick();
    QCOMPARE(label.Offset(), 129);
    QCOMPARE(label.Scroll_Step(), -2);
    QCOMPARE(painted.Delivered(), 1);
    QCOMPARE(Picture(label), ExpectedPicture(label));
}

void ScrollingLabelTest::narrowerRebuildThenWrap() {
    TScrollingLabel label;
    QVERIFY(GiveStripWidth(label, 131));
    label.setOffset(120);
    label.setScroll_Step(100);
    QSignalSpy firings(&label, &TScrollingLabel::OnZeroPos);

    // Both 120 and 100 were valid for the old strip. Rebuilding a narrower one leaves them alone,
    // so offset and step may exceed the strip width from here on.
    label.setCaption(QStringLiteral("a"));
    const int width = label.StripWidth();
    QVERIFY(width < 100);
    QCOMPARE(label.Offset(), 120);
    QCOMPARE(label.Scroll_Step(), 100);
    // Beyond the strip the picture keeps rotating: column 0 shows (120 mod width).
    QCOMPARE(Picture(label), ExpectedPicture(label));

    // 120 + 100 = 220 lies beyond the strip, so a single tick brings the offset back into range at
    // 0.
    label.TimerTick();

    QCOMPARE(label.Offset(), 0);
    QCOMPARE(firings.count(), 1);
}

void ScrollingLabelTest::zeroPosReceiverMayChangeTheCaption() {
    TScrollingLabel label;
    QVERIFY(GiveStripWidth(label, 130));
    label.setOffset(129);
    // The receiver runs inside TimerTick(), so the strip is replaced in the middle of the tick,
    // and a width read before the signal no longer holds after it.
    connect(&label, &TScrollingLabel::OnZeroPos, &label,
            [&label] { label.setCaption(QStringLiteral("nouveau texte")); });
    QVERIFY(ShowSettled(label));
    PaintCounter painted(label);

    label.TimerTick();

    QCOMPARE(label.Caption(), QStringLiteral("nouveau texte"));
    QCOMPARE(label.Offset(), 0);
    QCOMPARE(painted.Delivered(), 1);
    QCOMPARE(Picture(label), ExpectedPicture(label));
}

void ScrollingLabelTest::timerFollowsScrollAndInterval() {
    TScrollingLabel label;
    const auto *timer = label.findChild<QTimer *>(QStringLiteral("ScrollTimer"));
    QVERIFY(timer);

    label.setScroll(true);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 250);

    label.setScroll_Interval(150);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 150);

    // 0 stops the timer but leaves Scroll true, so the next non-zero interval starts it again
    // without another setScroll(true).
    label.setScroll_Interval(0);
    QVERIFY(!timer->isActive());
    QCOMPARE(label.Scroll(), true);

    label.setScroll_Interval(7);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 10);

    label.setScroll(false);
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 10);
}

void ScrollingLabelTest::intervalZeroStopsTicksAndBackResumes() {
    TScrollingLabel label;
    label.setScroll_Interval(10);
    label.setScroll(true);
    QTRY_VERIFY(label.Offset() != 0);

    label.setScroll_Interval(0);
    const int stopped = label.Offset();
    // A timer at the label's former interval times the ticks that must not come.
    QTimer yardstick;
    QSignalSpy yardstickTicks(&yardstick, &QTimer::timeout);
    yardstick.start(10);
    // Five timeouts at the old interval of 10 ms leave room for several ticks, so an unchanged
    // offset shows that they have stopped.
    QTRY_VERIFY(yardstickTicks.count() >= 5);
    QCOMPARE(label.Offset(), stopped);

    label.setScroll_Interval(150);
    QTRY_VERIFY(label.Offset() != stopped);
}

void ScrollingLabelTest::resizeRebuildsWithoutClearOrReclamp() {
    // In a window: Windows keeps a window of its own at least as wide as its title bar needs
    // (104 px under wine), more than the 60 px asked for here; the label would be resized twice.
    QWidget window;
    window.resize(160, 60);
    TScrollingLabel label(&window);
    label.resize(129, 25);
    label.setCaption(QString());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    const int width = label.StripWidth();
    QVERIFY(width >= 129);
    label.setOffset(width);
    label.setScroll_Step(width);
    PaintCounter painted(label);

    label.resize(60, 40);

    QCOMPARE(painted.Delivered(), 1);
    QVERIFY(label.StripWidth() < width);
    QCOMPARE(label.StripWidth(), ExpectedStrip(label).width());
    QCOMPARE(label.Offset(), width);
    QCOMPARE(label.Scroll_Step(), width);
    QCOMPARE(Picture(label), ExpectedPicture(label));
}

// A size given while hidden reaches the strip when the label is shown.
void ScrollingLabelTest::sizeGivenWhileHidden() {
    TScrollingLabel label;
    label.setCaption(QStringLiteral("court"));
    QVERIFY(label.StripWidth() < 100);

    label.resize(100, 25);
    QVERIFY(ShowSettled(label));

    QVERIFY(label.StripWidth() >= 100);
    QCOMPARE(Picture(label), ExpectedPicture(label));
}

void ScrollingLabelTest::tickErrorsAreReportedAndTicksGoOn_data() {
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("message");

    QTest::newRow("standard exception") << true << "Division by zero";
    QTest::newRow("anything else") << false << "Unknown exception";
}

void ScrollingLabelTest::tickErrorsAreReportedAndTicksGoOn() {
    QFETCH(bool, standard);
    TScrollingLabel label;
    QSignalSpy reports(&label, &TScrollingLabel::tickFailed);
    // A step of a full strip takes each tick from 0 to the strip width and so back to 0, which
    // fires the signal and meets the exception every time.
    label.setScroll_Step(label.StripWidth());
    connect(&label, &TScrollingLabel::OnZeroPos, &label, [standard] {
        if (standard) {
            throw std::runtime_error("Division by zero");
        }
        throw 42;
    });

    label.setScroll_Interval(10);
    label.setScroll(true);

    // A third report can come only if the timer goes on after the first two failures.
    QTRY_VERIFY(reports.count() >= 3);
    QTEST(reports.first().first().toString(), "message");
    QCOMPARE(label.Offset(), 0);
}

void ScrollingLabelTest::emptyDotStripIsHarmless() {
    TScrollingLabel label;
    // Zero width asks for no padding and the caption is empty, so the strip has no columns. An
    // offset cannot be taken modulo that width, and the step, tick and paint below have to cope
    // with it.
    label.resize(0, 25);
    label.setCaption(QString());
    label.setScreen_Mode(TScrollingLabel::SmDot);

    QCOMPARE(label.StripWidth(), 0);
    label.setScroll_Step(5);
    label.TimerTick();
    label.show();
    QCoreApplication::processEvents();
    // A visible label handles the resize at once: half of 30 asks for a text at least 15 wide,
    // giving 3 * 15 - 3 = 42 columns or more.
    label.resize(30, 25);
    QVERIFY(label.StripWidth() > 0);
}

QTEST_MAIN(ScrollingLabelTest)
#include "tst_scrollinglabel.moc"
