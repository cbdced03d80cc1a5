#pragma once

#include <QImage>
#include <QSize>

class QWidget;
class TScrollingLabel;

// What a scrolling label must draw, built without the label, and what it does draw.

// The label's strip as its properties describe it: the caption, padded, in the text face and
// colour on the background at the label's device pixel ratio, or its dot matrix drawn one
// ellipse per LED (at a ratio of 1).
QImage ExpectedStrip(const TScrollingLabel &label);

// A label of the given size showing strip rotated left by offset: the strip's columns
// (c + offset) mod its width at column c, as many as fit, its top row at top, background
// elsewhere. All in the strip's own pixels.
QImage Placed(const QImage &strip, int offset, QSize size, int top, QRgb background);

// The label's picture at its offset, in device pixels: the expected strip centred vertically
// on its background.
QImage ExpectedPicture(const TScrollingLabel &label);

// What the widget draws, in device pixels and RGB32.
QImage Picture(QWidget &widget);

// The strip as the label shows it, put together from its pictures at offsets one label width
// apart; the label must be taller than the strip is high.
QImage ShownStrip(TScrollingLabel &label, int stripHeight);
