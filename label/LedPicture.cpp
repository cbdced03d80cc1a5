#include "LedPicture.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

// One row of the pixels an LED covers, relative to its centre; dxEnd is exclusive.
struct LedSpan {
    int dy;
    int dxBegin;
    int dxEnd;
};

// The pixels of one LED, found by drawing it once as a filled ellipse with a one-pixel
// outline in a box whose right and bottom edges are exclusive. Every LED is that same
// shape moved by whole pixels, so it can be stamped instead of drawn.
std::vector<LedSpan> LedShape(int radius) {
    const int margin = 2;
    const int centre = radius + margin;
    QImage scratch(2 * centre, 2 * centre, QImage::Format_RGB32);
    scratch.fill(Qt::black);
    {
        QPainter painter(&scratch);
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(Qt::white);
        painter.drawEllipse(
            QRect(centre - radius, centre - radius, 2 * radius - 1, 2 * radius - 1));
    }
    std::vector<LedSpan> spans;
    for (int y = 0; y < scratch.height(); ++y) {
        int x = 0;
        while (x < scratch.width()) {
            if (scratch.pixel(x, y) == qRgb(0, 0, 0)) {
                ++x;
                continue;
            }
            const int begin = x;
            while (x < scratch.width() && scratch.pixel(x, y) != qRgb(0, 0, 0)) {
                ++x;
            }
            spans.push_back({y - centre, begin - centre, x - centre});
        }
    }
    return spans;
}

} // namespace

QImage RenderLedPicture(const QImage &textStrip, QRgb textColor, QRgb ledOffColor, QRgb background,
                        int dotSize, int blankSize) {
    const int stripWidth = textStrip.width();
    const int stripHeight = textStrip.height();
    const int pitch = dotSize + blankSize;
    const int height = stripHeight * dotSize + stripHeight - 1;
    int width = stripWidth * dotSize + stripWidth - 1;
    width -= width % pitch;
    if (stripWidth <= 0 || stripHeight <= 0 || width <= 0 || height <= 0) {
        return {};
    }
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull()) {
        return picture;
    }
    picture.fill(background);

    const std::vector<LedSpan> shape = LedShape(dotSize / 2);
    uchar *const bits = picture.bits();
    const qsizetype bytesPerLine = picture.bytesPerLine();
    for (int x = 0; x < stripWidth; ++x) {
        for (int y = 0; y < stripHeight; ++y) {
            const bool lit = ((textStrip.pixel(x, y) ^ textColor) & RGB_MASK) == 0;
            const QRgb color = lit ? textColor : ledOffColor;
            for (const LedSpan &span : shape) {
                const int row = y * pitch + span.dy;
                if (row < 0 || row >= height) {
                    continue;
                }
                auto *const line = reinterpret_cast<QRgb *>(bits + row * bytesPerLine);
                const int begin = std::max(x * pitch + span.dxBegin, 0);
                const int end = std::min(x * pitch + span.dxEnd, width);
                std::fill(line + std::min(begin, end), line + end, color | 0xFF000000u);
            }
        }
    }
    return picture;
}
