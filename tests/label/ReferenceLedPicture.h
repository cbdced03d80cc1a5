#pragma once

#include <QImage>

// The LED picture drawn the straightforward way, one QPainter ellipse per strip pixel:
// what the fast renderer must match pixel for pixel.
QImage ReferenceLedPicture(const QImage &textStrip, QRgb textColor, QRgb ledOffColor,
                           QRgb background, int dotSize, int blankSize);
