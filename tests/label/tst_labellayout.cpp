#include "LabelPicture.h"
#include "TScrollingLabel.h"
#include "ui_MarqueeLayout.h"

#include <QFontMetrics>
#include <QTest>

namespace {

// Records the offset at each paint of the label.
class PaintRecorder : public QObject {
    Q_OBJECT

public:
    explicit PaintRecorder(TScrollingLabel &label)
        : m_label(label) {
        label.installEventFilter(this);
    }
    const QList<int> &Offsets() const { return m_offsets; }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            m_offsets.append(m_label.Offset());
        }
        return false;
    }

private:
    TScrollingLabel &m_label;
    QList<int> m_offsets;
};

} // namespace

// A layout applies the stored values through the setters, in the order it lists them.
class LabelLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void loadingAppliesTheStoredValuesInOrder();
    void firstPaintShowsTheStoredOffset();
};

void LabelLayoutTest::loadingAppliesTheStoredValuesInOrder() {
    QWidget form;
    Ui::MarqueeLayout layout;
    layout.setupUi(&form);
    TScrollingLabel &label = *layout.ScrollingLabel1;
    const auto *timer = label.findChild<QTimer *>(QStringLiteral("ScrollTimer"));
    QFont arial8(QStringLiteral("Arial"));
    // The 8 points at 96 pixels per inch: 8 * 96 / 72 = 10.67, rounded to 11.
    arial8.setPixelSize(11);
    const int height = QFontMetrics(arial8).height();

    QCOMPARE(label.geometry(), QRect(8, 248, 129, 25));
    QCOMPARE(label.Caption(), QStringLiteral("Valutix v2 - essai de mise en page, accentué - "));
    QCOMPARE(label.TextColor(), clBlack);
    QCOMPARE(label.LedOffColor(), clMaroon);
    QCOMPARE(label.TextSize(), 8);
    // Kept only because Caption, applied before, built a strip at least 129 wide.
    QCOMPARE(label.Offset(), 102);
    QVERIFY(label.StripWidth() >= 129);
    // The caption in black Arial 8 points, its line centred in the 25 pixels.
    const QImage strip = ExpectedStrip(label);
    QCOMPARE(strip.height(), height);
    QCOMPARE(Picture(label), Placed(strip, 102, QSize(129, 25), 12 - height / 2,
                                    label.palette().color(QPalette::Button).rgb()));
    // findChild gives null when no such timer exists; this check leaves the test before the
    // pointer is used.
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 150);
    QCOMPARE(label.Scroll_Step(), 2);
    QCOMPARE(label.Screen_Mode(), TScrollingLabel::SmNormal);
    QCOMPARE(label.Version(), QStringLiteral("1.01  Équipe Valutix"));
}

void LabelLayoutTest::firstPaintShowsTheStoredOffset() {
    QWidget form;
    Ui::MarqueeLayout layout;
    layout.setupUi(&form);
    TScrollingLabel &label = *layout.ScrollingLabel1;
    label.setScroll(false);
    PaintRecorder paints(label);

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QTRY_VERIFY(!paints.Offsets().isEmpty());
    QCOMPARE(paints.Offsets().first(), 102);
    QCOMPARE(Picture(label), ExpectedPicture(label));
}

QTEST_MAIN(LabelLayoutTest)
#include "tst_labellayout.moc"
