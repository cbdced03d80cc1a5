#pragma once

#include <QImage>

// Copies strip into frame, a picture of the same size and format, rotated left by offset:
// frame column c shows strip column (c + offset) mod the width. Allocates nothing.
void RotateStripInto(const QImage &strip, QImage &frame, int offset);
