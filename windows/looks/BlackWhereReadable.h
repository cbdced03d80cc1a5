#pragma once

#include "PaletteFollower.h"

class QColor;
class QWidget;

// Keeps a label's text black, as its layout asks, wherever black reads well on the label's
// background; on a dark background, where black would all but vanish, the text takes whichever of
// black and the palette's own window text stands out more. It follows palette changes, so a
// desktop switching to a dark theme while the program runs is followed too.
class BlackWhereReadable final : public PaletteFollower {
    Q_OBJECT

public:
    // Owned by the label.
    explicit BlackWhereReadable(QWidget *label);

    // The contrast ratio of two colours as the Web Content Accessibility Guidelines define it,
    // from 1 (the same luminance) to 21 (black on white).
    static double Contrast(const QColor &first, const QColor &second);
    // Whether the colour a layout asks for stays: where it has the guidelines' contrast for body
    // text with the background, or at least as much as the palette's own text colour has.
    static bool Reads(const QColor &asked, const QColor &own, const QColor &background);

private:
    void Apply() override;

    QWidget *m_label;
};
