#include "LedPicture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One row of the pixels an LED covers, relative to the top-left corner of its box; dxEnd is
// exclusive.
struct LedSpan {
    int dy;
    int dxBegin;
    int dxEnd;
};

// The device pixels of one LED, found by drawing it once as a filled ellipse with a one-pixel
// outline in a box whose right and bottom edges are exclusive, at the device pixel ratio. Every
// LED is that same shape moved by whole device pixels, so it can be stamped instead of drawn.
std::vector<LedSpan> LedShape(int radius, qreal ratio) {
    const int margin = 2;
    const int side = int(std::ceil(2 * radius * ratio)) + 2 * margin;
    QImage scratch(side, side, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(ratio);
    scratch.fill(Qt::black);
    {
        QPainter painter(&scratch);
        painter.translate(margin / ratio + radius, margin / ratio + radius);
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRect(-radius, -radius, 2 * radius - 1, 2 * radius - 1));
    }
    std::vector<LedSpan> spans;
    int left = side;
    int top = side;
    for (int y = 0; y < side; ++y) {
        int x = 0;
        while (x < side) {
            if (scratch.pixel(x, y) == qRgb(0, 0, 0)) {
                ++x;
                continue;
            }
            const int begin = x;
            while (x < side && scratch.pixel(x, y) != qRgb(0, 0, 0)) {
                ++x;
            }
            spans.push_back({y, begin, x});
            left = std::min(left, begin);
            top = std::min(top, y);
        }
    }
    // Scaled, the one-pixel outline leans up and left; the box's corner anchors the shape, and
    // the box keeps the whole device pixels of the LED's own logical ones, so that neighbours
    // stay apart at any ratio.
    const int box = int(std::floor(2 * radius * ratio));
    std::vector<LedSpan> anchored;
    for (const LedSpan &span : spans) {
        const LedSpan moved{span.dy - top, span.dxBegin - left, std::min(span.dxEnd - left, box)};
        if (moved.dy < box && moved.dxBegin < moved.dxEnd) {
            anchored.push_back(moved);
        }
    }
    return anchored;
}

} // namespace

QSize LedPictureSize(QSize textStrip, int dotSize, int blankSize) {
    const int pitch = dotSize + blankSize;
    const int height = textStrip.height() * dotSize + textStrip.height() - 1;
    int width = textStrip.width() * dotSize + textStrip.width() - 1;
    width -= width % pitch;
    if (textStrip.isEmpty() || width <= 0 || height <= 0) {
        return {};
    }
    return {width, height};
}

QImage RenderLedPicture(const QImage &textStrip, QRgb textColor, QRgb ledOffColor, QRgb background,
                        int dotSize, int blankSize, qreal ratio) {
    const QSize size = LedPictureSize(textStrip.size(), dotSize, blankSize);
    if (size.isEmpty()) {
        return {};
    }
    const int width = int(std::ceil(size.width() * ratio));
    const int height = int(std::ceil(size.height() * ratio));
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull()) {
        return picture;
    }
    picture.setDevicePixelRatio(ratio);
    picture.fill(background);

    const int pitch = dotSize + blankSize;
    const int radius = dotSize / 2;
    const std::vector<LedSpan> shape = LedShape(radius, ratio);
    uchar *const bits = picture.bits();
    const qsizetype bytesPerLine = picture.bytesPerLine();
    for (int x = 0; x < textStrip.width(); ++x) {
        const int left = int(std::lround((x * pitch - radius) * ratio));
        for (int y = 0; y < textStrip.height(); ++y) {
            const int top = int(std::lround((y * pitch - radius) * ratio));
            const bool lit = ((textStrip.pixel(x, y) ^ textColor) & RGB_MASK) == 0;
            const QRgb color = lit ? textColor : ledOffColor;
            for (const LedSpan &span : shape) {
                const int row = top + span.dy;
                if (row < 0 || row >= height) {
                    continue;
                }
                auto *const line = reinterpret_cast<QRgb *>(bits + row * bytesPerLine);
                const int begin = std::max(left + span.dxBegin, 0);
                const int end = std::min(left + span.dxEnd, width);
                std::fill(line + std::min(begin, end), line + end, color | 0xFF000000u);
            }
        }
    }
    return picture;
}
