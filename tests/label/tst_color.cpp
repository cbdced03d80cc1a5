#include "TColor.h"

#include <QTest>

class ColorTest : public QObject {
    Q_OBJECT

private slots:
    void rgbHasRedInTheLowByte();
    void fromName_data();
    void fromName();
    void fromValue_data();
    void fromValue();
    void systemColorsFollowThePalette();
};

void ColorTest::rgbHasRedInTheLowByte() {
    // Red 1 lands in the lowest byte and blue 3 in the third, the reverse of Qt's QRgb. Likewise
    // 0x000080 is a dark red.
    QCOMPARE(TColor::Rgb(0x01, 0x02, 0x03).Value(), 0x030201u);
    QCOMPARE(clMaroon.Value(), 0x000080u);
    QCOMPARE(clSilver, TColor::Rgb(192, 192, 192));
    QCOMPARE(clBlack.Value(), 0u);
}

void ColorTest::fromName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<TColor>("color");

    QTest::newRow("clBlack") << "clBlack" << true << clBlack;
    QTest::newRow("clMaroon") << "clMaroon" << true << clMaroon;
    QTest::newRow("clSilver") << "clSilver" << true << clSilver;
    QTest::newRow("clBtnFace") << "clBtnFace" << true << clBtnFace;
    QTest::newRow("clBtnText") << "clBtnText" << true << clBtnText;
    QTest::newRow("clWindowText") << "clWindowText" << true << clWindowText;
    QTest::newRow("names ignore case") << "CLBLACK" << true << clBlack;
    QTest::newRow("hex value") << "$00000080" << true << clMaroon;
    QTest::newRow("short hex value") << "$FF" << true << TColor::Rgb(255, 0, 0);
    QTest::newRow("one hex digit") << "$F" << true << TColor::Rgb(15, 0, 0);
    QTest::newRow("hex system colour") << "$8000000F" << true << clBtnFace;
    QTest::newRow("unknown system colour") << "$80000001" << false << TColor();
    QTest::newRow("high byte set") << "$01000000" << false << TColor();
    QTest::newRow("too many digits") << "$000000000" << false << TColor();
    QTest::newRow("no digits") << "$" << false << TColor();
    QTest::newRow("not hex") << "$00G00000" << false << TColor();
    QTest::newRow("unknown name") << "clPink" << false << TColor();
    QTest::newRow("empty") << "" << false << TColor();
}

void ColorTest::fromName() {
    QFETCH(QString, name);
    QFETCH(bool, valid);

    const std::optional<TColor> color = TColor::FromName(name);

    // A mismatch leaves the function here, so *color is reached only when there is a colour.
    QCOMPARE(color.has_value(), valid);
    if (valid) {
        QTEST(*color, "color");
    }
}

void ColorTest::fromValue_data() {
    QTest::addColumn<quint32>("value");
    QTest::addColumn<bool>("valid");

    QTest::newRow("rgb") << 0x00FFFFFFu << true;
    QTest::newRow("button face") << 0x8000000Fu << true;
    QTest::newRow("button text") << 0x80000012u << true;
    QTest::newRow("window text") << 0x80000008u << true;
    QTest::newRow("other system colour") << 0x80000005u << false;
    QTest::newRow("other high byte") << 0x02000000u << false;
}

void ColorTest::fromValue() {
    QFETCH(quint32, value);

    const std::optional<TColor> color = TColor::FromValue(value);

    QTEST(color.has_value(), "valid");
    if (color) {
        // A system colour must give back its own number, not the colour it resolves to.
        QCOMPARE(color->Value(), value);
    }
}

void ColorTest::systemColorsFollowThePalette() {
    // Nine different components, so that a mixed-up palette role or channel shows. The last
    // comparison expects a fixed colour to ignore the palette.
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    palette.setColor(QPalette::ButtonText, QColor(4, 5, 6));
    palette.setColor(QPalette::WindowText, QColor(7, 8, 9));

    QCOMPARE(clBtnFace.Resolve(palette), QColor(1, 2, 3));
    QCOMPARE(clBtnText.Resolve(palette), QColor(4, 5, 6));
    QCOMPARE(clWindowText.Resolve(palette), QColor(7, 8, 9));
    QCOMPARE(TColor::Rgb(10, 20, 30).Resolve(palette), QColor(10, 20, 30));
}

QTEST_MAIN(ColorTest)
#include "tst_color.moc"
