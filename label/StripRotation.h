#pragma once

#include <QImage>
#include <QPointF>

class QPainter;

// Draws strip rotated left by offset of its pixel columns, at most width of them, with the
// top-left corner at `at`: drawn column c shows strip column (c + offset) mod the strip's width.
// Two copies straight from the strip, the second only where the rotation wraps; a strip with a
// device pixel ratio lands pixel for pixel on a device of that ratio. Allocates nothing.
void DrawRotatedStrip(QPainter &painter, QPointF at, const QImage &strip, int offset, int width);
