/*
 * Prepares a caption for scrolling: PadCaption widens the text with spaces, and RenderTextStrip
 * draws it as one line in an image. Both measure with horizontalAdvance, so the padded width is
 * the drawn width.
 */
#include "TextStrip.h"

#include <QPainter>
#include <cmath>

QString PadCaption(QString text, const QFontMetrics &metrics, double minWidth) {
    int width = metrics.horizontalAdvance(text);
    // The result may overshoot: text 50 wide with spaces of 4 and a minimum of 60 ends at 62.
    while (width < minWidth) {
        text += QLatin1Char(' ');
        const int padded = metrics.horizontalAdvance(text);
        // A face whose space has no advance would never reach the target.
        if (padded == width) {
            break;
        }
        width = padded;
    }
    return text;
}

QImage RenderTextStrip(const QString &text, const QFont &font, QRgb textColor, QRgb background,
                       qreal ratio) {
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    if (width <= 0 || height <= 0) {
        return {};
    }
    QImage strip(int(std::ceil(width * ratio)), int(std::ceil(height * ratio)),
                 QImage::Format_RGB32);
    // QImage is null when its pixels can't be allocated, and a painter can't draw on it.
    if (strip.isNull()) {
        return strip;
    }
    // Set before the painter opens, so that the font and coordinates below stay in logical pixels.
    strip.setDevicePixelRatio(ratio);
    strip.fill(background);
    QPainter painter(&strip);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(textColor));
    // drawText takes the baseline, so the ascent puts the line's top at row 0.
    painter.drawText(0, metrics.ascent(), text);
    return strip;
}
