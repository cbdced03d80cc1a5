#include "TextStrip.h"

#include <QFontMetrics>
#include <QPainter>

QImage RenderTextStrip(QString text, const QFont &font, QRgb textColor, QRgb background,
                       double minWidth) {
    const QFontMetrics metrics(font);
    const int height = metrics.height();
    int width = metrics.horizontalAdvance(text);
    while (width < minWidth) {
        text += QLatin1Char(' ');
        const int padded = metrics.horizontalAdvance(text);
        // A face whose space has no advance would never reach the target.
        if (padded == width) {
            break;
        }
        width = padded;
    }
    if (width <= 0 || height <= 0) {
        return {};
    }
    QImage strip(width, height, QImage::Format_RGB32);
    if (strip.isNull()) {
        return strip;
    }
    strip.fill(background);
    QPainter painter(&strip);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(textColor));
    painter.drawText(0, metrics.ascent(), text);
    return strip;
}
