#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QString>

// The caption padded with single spaces while its width is below minWidth.
QString PadCaption(QString text, const QFontMetrics &metrics, double minWidth);

// One line of plain text in textColor on background, the picture exactly as wide as the text's
// advance and as high as the font's line, in logical pixels, and drawn at the device pixel ratio
// `ratio` (its pixel size rounded up). A null image when that is empty.
QImage RenderTextStrip(const QString &text, const QFont &font, QRgb textColor, QRgb background,
                       qreal ratio = 1);
