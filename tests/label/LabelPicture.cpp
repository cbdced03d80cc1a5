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

} // namespace

QImage ExpectedStrip(const TScrollingLabel &label) {
    const bool dots = label.Screen_Mode() == TScrollingLabel::SmDot;
    QFont font(label.TextFontName());
    font.setPixelSize(int(std::lround(label.TextSize() * kPixelsPerInch / 72)));
    font.setBold(label.TextStyle().testFlag(TScrollingLabel::fsBold));
    font.setItalic(label.TextStyle().testFlag(TScrollingLabel::fsItalic));
    font.setUnderline(label.TextStyle().testFlag(TScrollingLabel::fsUnderline));
    font.setStrikeOut(label.TextStyle().testFlag(TScrollingLabel::fsStrikeOut));
    if (dots) {
        font.setStyleStrategy(QFont::NoAntialias);
    }
    const QRgb text = label.TextColor().Resolve(label.palette()).rgb();
    const double minWidth = dots ? double(label.width()) / label.Dot_Size() : label.width();
    const QImage strip = RenderTextStrip(label.Caption(), font, text, Background(label), minWidth);
    if (!dots) {
        return strip;
    }
    return ReferenceLedPicture(strip, text, label.LedOffColor().Resolve(label.palette()).rgb(),
                               Background(label), label.Dot_Size(), label.Blank_Size());
}

QImage Placed(const QImage &strip, int offset, QSize size, int top, QRgb background) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(background);
    const int width = strip.width();
    for (int c = 0; c < std::min(size.width(), width); ++c) {
        const int column = ((c + offset) % width + width) % width;
        for (int y = 0; y < strip.height(); ++y) {
            if (top + y >= 0 && top + y < size.height()) {
                picture.setPixel(c, top + y, strip.pixel(column, y));
            }
        }
    }
    return picture;
}

QImage ExpectedPicture(const TScrollingLabel &label) {
    const QImage strip = ExpectedStrip(label);
    return Placed(strip, label.Offset(), label.size(), label.height() / 2 - strip.height() / 2,
                  Background(label));
}

QImage Picture(QWidget &widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage ShownStrip(TScrollingLabel &label, int stripHeight) {
    const int offset = label.Offset();
    const int top = label.height() / 2 - stripHeight / 2;
    QImage strip(label.StripWidth(), stripHeight, QImage::Format_RGB32);
    QPainter painter(&strip);
    for (int from = 0; from < label.StripWidth(); from += label.width()) {
        label.setOffset(from);
        painter.drawImage(QPoint(from, 0), Picture(label),
                          QRect(0, top, label.width(), stripHeight));
    }
    label.setOffset(offset);
    return strip;
}
