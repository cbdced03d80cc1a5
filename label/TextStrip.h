#pragma once

#include <QFont>
#include <QImage>
#include <QString>

// The caption as one line of plain text: padded with single spaces while its width is
// below minWidth, then drawn in textColor on background, the picture exactly as wide as
// the padded text and as high as the unpadded text. A null image when that is empty.
QImage RenderTextStrip(QString text, const QFont &font, QRgb textColor, QRgb background,
                       double minWidth);
