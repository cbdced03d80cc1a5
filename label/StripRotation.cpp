#include "StripRotation.h"

#include <cstring>

void RotateStripInto(const QImage &strip, QImage &frame, int offset) {
    const int width = strip.width();
    if (width == 0 || strip.height() == 0 || frame.size() != strip.size() ||
        frame.format() != strip.format()) {
        return;
    }
    const int shift = ((offset % width) + width) % width;
    const qsizetype pixelBytes = strip.depth() / 8;
    const qsizetype headBytes = (width - shift) * pixelBytes;
    const qsizetype tailBytes = shift * pixelBytes;
    const uchar *const source = strip.constBits();
    uchar *const target = frame.bits();
    for (int y = 0; y < strip.height(); ++y) {
        const uchar *const from = source + y * strip.bytesPerLine();
        uchar *const to = target + y * frame.bytesPerLine();
        std::memcpy(to, from + tailBytes, headBytes);
        std::memcpy(to + headBytes, from, tailBytes);
    }
}
