#pragma once

#include <QImage>
#include <QSize>

// The size in logical pixels of the dot-matrix picture of a text strip of the given size.
QSize LedPictureSize(QSize textStrip, int dotSize, int blankSize);

// The dot-matrix picture of a text strip: one round LED per strip pixel, in the box from
// (x * pitch - r, y * pitch - r) to (x * pitch + r, y * pitch + r) with pitch = dotSize +
// blankSize and r = dotSize / 2, lit in textColor where the strip pixel is exactly textColor,
// else in ledOffColor, on background. LEDs reaching past the picture are clipped. Drawn at the
// device pixel ratio `ratio`, where the LEDs are rounder. A null image when the picture is empty.
QImage RenderLedPicture(const QImage &textStrip, QRgb textColor, QRgb ledOffColor, QRgb background,
                        int dotSize, int blankSize, qreal ratio = 1);
