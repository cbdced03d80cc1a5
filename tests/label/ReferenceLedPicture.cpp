#include "ReferenceLedPicture.h"

#include <QPainter>

QImage ReferenceLedPicture(const QImage &textStrip, QRgb textColor, QRgb ledOffColor,
                           QRgb background, int dotSize, int blankSize) {
    const int w = textStrip.width();
    const int h = textStrip.height();
    const int pitch = dotSize + blankSize;
    const int r = dotSize / 2;
    const int height = h * dotSize + h - 1;
    int width = w * dotSize + w - 1;
    while (width % pitch != 0) {
        --width;
    }
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(background);
    QPainter painter(&picture);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const QColor color = textStrip.pixel(x, y) == textColor ? textColor : ledOffColor;
            painter.setPen(QPen(color, 1));
            painter.setBrush(color);
            const int x1 = x * pitch - r;
            const int y1 = y * pitch - r;
            const int x2 = x * pitch + r;
            const int y2 = y * pitch + r;
            painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
        }
    }
    return picture;
}
