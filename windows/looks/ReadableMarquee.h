#pragma once

#include "PaletteFollower.h"
#include "TColor.h"

class TScrollingLabel;

// Keeps the marquee's text in the colour its layout gives it (black) wherever that reads well on
// the marquee's background, by the rule of BlackWhereReadable; on a dark desktop the text takes
// the palette's own button text, drawn on the button face like the marquee. It follows palette
// changes, so a desktop switching between light and dark themes while the program runs is
// followed too. On a light desktop it changes nothing, so the strip is rendered only once.
class ReadableMarquee final : public PaletteFollower {
    Q_OBJECT

public:
    // Owned by the marquee; what the marquee's text colour is now is the one its layout gave.
    explicit ReadableMarquee(TScrollingLabel *marquee);

private:
    void Apply() override;

    TScrollingLabel *m_marquee;
    TColor m_layoutColor;
};
