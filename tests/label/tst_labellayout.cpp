#include "TScrollingLabel.h"
#include "ui_MarqueeLayout.h"

#include <QFontMetrics>
#include <QTest>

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
    const TScrollingLabel &label = *layout.ScrollingLabel1;
    const auto *timer = label.findChild<QTimer *>(QStringLiteral("ScrollTimer"));
    QFont arial8(QStringLiteral("Arial"));
    arial8.setPixelSize(11);
    const int height = QFontMetrics(arial8).height();

    QCOMPARE(label.geometry(), QRect(8, 248, 129, 25));
    QCOMPARE(label.Caption(), QStringLiteral("Valutix v2 - essai de mise en page, accentué - "));
    // The constructor's build, then Caption, TextColor, LedOffColor and TextSize.
    QCOMPARE(label.StripBuildCount(), 5);
    QCOMPARE(label.TextColor(), clBlack);
    QCOMPARE(label.LedOffColor(), clMaroon);
    QCOMPARE(label.TextSize(), 8);
    // Kept only because Caption, applied before, built a strip at least 129 wide.
    QCOMPARE(label.Offset(), 102);
    QVERIFY(label.StripWidth() >= 129);
    QCOMPARE(label.StripBitmap().height(), height);
    QCOMPARE(label.DestRect(), QRect(0, 12 - height / 2, 129, height));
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

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QImage shown = label.grab().toImage();
    const int top = label.DestRect().top();
    for (int c = 0; c < label.width(); ++c) {
        QCOMPARE(shown.pixel(c, top + 5),
                 label.StripBitmap().pixel((c + 102) % label.StripWidth(), 5));
    }
    QCOMPARE(label.StripBuildCount(), 5);
}

QTEST_MAIN(LabelLayoutTest)
#include "tst_labellayout.moc"
