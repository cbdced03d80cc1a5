/*
 * Builds the picture a scrolling label should show from its properties, and captures the one it
 * does show. On the expected side a strip is rendered, turned by the label's offset and laid on
 * the background; on the other the widget is grabbed. Both sides end as RGB32 images in device
 * pixels, so tests can compare them directly.
 */
#include "LabelPicture.h"

#include "ReferenceLedPicture.h"
#include "TScrollingLabel.h"
#include "TextStrip.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The screen's logical resolution headless and under Xvfb.
constexpr double kPixelsPerInch = 96;

QRgb Background(const TScrollingLabel &label) {
    return label.BackGroundColor().Resolve(label.palette()).rgb();
}

// The face, style and size the label's properties name.
QFont StripFont(const TScrollingLabel &label) {
    QFont font(label.TextFontName());
    // Points are 1/72 inch: 8 points give 8 * 96 / 72 = 10.67, rounded to 11 pixels.
    font.setPixelSize(int(std::lround(label.TextSize() * kPixelsPerInch / 72)));
    font.setBold(label.TextStyle().testFlag(TScrollingLabel::fsBold));
    font.setItalic(label.TextStyle().testFlag(TScrollingLabel::fsItalic));
    font.setUnderline(label.TextStyle().testFlag(TScrollingLabel::fsUnderline));
    font.setStrikeOut(label.TextStyle().testFlag(TScrollingLabel::fsStrikeOut));
    // ReferenceLedPicture lights an LED only where a pixel equals the text colour exactly;
    // antialiased edges would be blends and stay unlit.
    if (label.Screen_Mode() == TScrollingLabel::SmDot) {
        font.setStyleStrategy(QFont::NoAntialias);
    }
    return font;
}

} // namespace

QImage ExpectedStrip(const TScrollingLabel &label) {
    const bool dots = label.Screen_Mode() == TScrollingLabel::SmDot;
    const QFont font = StripFont(label);
    const QRgb text = label.TextColor().Resolve(label.palette()).rgb();
    // In dot mode a strip pixel becomes a whole LED, so the minimum is counted in dots: a label
    // 129 wide with dot size 2 needs 64.5. The division is done in double to keep the half.
    const double minWidth = dots ? double(label.width()) / label.Dot_Size() : label.width();
    const QString caption = PadCaption(label.Caption(), QFontMetrics(font), minWidth);
    if (!dots) {
        return RenderTextStrip(caption, font, text, Background(label), label.devicePixelRatioF());
    }
    return ReferenceLedPicture(RenderTextStrip(caption, font, text, Background(label)), text,
                               label.LedOffColor().Resolve(label.palette()).rgb(),
                               Background(label), label.Dot_Size(), label.Blank_Size());
}

QImage Placed(const QImage &strip, int offset, QSize size, int top, QRgb background) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(background);
    const int width = strip.width();
    for (int c = 0; c < std::min(size.width(), width); ++c) {
        // % keeps the sign of its left operand, so width is added before the second %. With width
        // 100, offset -30 and c 0, -30 becomes column 70.
        const int column = ((c + offset) % width + width) % width;
        for (int y = 0; y < strip.height(); ++y) {
            // top is negative when the strip is higher than the picture; rows outside are skipped.
            if (top + y >= 0 && top + y < size.height()) {
                picture.setPixel(c, top + y, strip.pixel(column, y));
            }
        }
    }
    return picture;
}

QImage ExpectedPicture(const TScrollingLabel &label) {
    const QImage strip = ExpectedStrip(label);
    const qreal ratio = strip.devicePixelRatio();
    // Plain text is as high as the font's line in logical pixels; LEDs are drawn at a ratio of 1.
    const int height = ratio == 1 ? strip.height() : QFontMetrics(StripFont(label)).height();
    // Each height is halved on its own, which differs from halving the difference: 50 and 13 give
    // 25 - 6 = 19, not 18.
    const int top = label.height() / 2 - height / 2;
    return Placed(strip, int(std::lround(label.Offset() * ratio)),
                  (QSizeF(label.size()) * ratio).toSize(), int(std::lround(top * ratio)),
                  Background(label));
}

QImage Picture(QWidget &widget) {
    QImage picture = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // With the ratio at 1, painting this picture into another, as ShownStrip does, copies pixel
    // for pixel instead of shrinking it.
    picture.setDevicePixelRatio(1);
    return picture;
}

QImage ShownStrip(TScrollingLabel &label, int stripHeight) {
    const int offset = label.Offset();
    const int top = label.height() / 2 - stripHeight / 2;
    QImage strip(label.StripWidth(), stripHeight, QImage::Format_RGB32);
    QPainter painter(&strip);
    // A strip 300 wide and a label 129 wide take offsets 0, 129 and 258; the last picture runs
    // past the strip's right edge and is clipped.
    for (int from = 0; from < label.StripWidth(); from += label.width()) {
        label.setOffset(from);
        painter.drawImage(QPoint(from, 0), Picture(label),
                          QRect(0, top, label.width(), stripHeight));
    }
    // Puts back the offset the label had before the loop moved it.
    label.setOffset(offset);
    return strip;
}
