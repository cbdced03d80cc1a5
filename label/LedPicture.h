#pragma once

#include <QImage>

// The dot-matrix picture of a text strip: one round LED per strip pixel, centred on
// (x * pitch, y * pitch) with pitch = dotSize + blankSize and radius dotSize / 2, lit in
// textColor where the strip pixel is exactly textColor, else in ledOffColor, on background.
// LEDs reaching past the picture are clipped. A null image when the picture is empty.
QImage RenderLedPicture(const QImage &textStrip, QRgb textColor, QRgb ledOffColor, QRgb background,
                        int dotSize, int blankSize);
