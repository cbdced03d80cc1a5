/*
 * Paints a scrolled strip as one or two copies of its image, without building a rotated one.
 * Offset and width count the strip's own pixels, while target positions are divided by its device
 * pixel ratio.
 */
#include "StripRotation.h"

#include <QPainter>
#include <algorithm>

void DrawRotatedStrip(QPainter &painter, QPointF at, const QImage &strip, int offset, int width) {
    const int stripWidth = strip.width();
    const int height = strip.height();
    if (stripWidth == 0 || height == 0 || width <= 0) {
        return;
    }
    const qreal ratio = strip.devicePixelRatio();
    // C++ remainders keep the dividend's sign, so the second step lifts negatives: offset -3 on 10
    // columns gives 7.
    const int shift = ((offset % stripWidth) + stripWidth) % stripWidth;
    const int shown = std::min(width, stripWidth);
    // With 10 columns, shift 7 and width 10, head is 3 and the second copy draws columns 0 to 6.
    const int head = std::min(shown, stripWidth - shift);
    painter.drawImage(QRectF(at, QSizeF(head, height) / ratio), strip,
                      QRectF(shift, 0, head, height));
    if (head < shown) {
        painter.drawImage(
            QRectF(at + QPointF(head / ratio, 0), QSizeF(shown - head, height) / ratio), strip,
            QRectF(0, 0, shown - head, height));
    }
}
