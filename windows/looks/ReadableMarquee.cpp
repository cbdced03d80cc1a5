#include "ReadableMarquee.h"

#include "BlackWhereReadable.h"
#include "TScrollingLabel.h"

#include <QPalette>

ReadableMarquee::ReadableMarquee(TScrollingLabel *marquee)
    : PaletteFollower(marquee)
    , m_marquee(marquee)
    , m_layoutColor(marquee->TextColor()) {
    Apply();
}

void ReadableMarquee::Apply() {
    // The marquee's own palette holds its erase colour; the container's is the desktop's.
    const QPalette desktop =
        m_marquee->parentWidget() != nullptr ? m_marquee->parentWidget()->palette() : QPalette();
    const QColor background = m_marquee->BackGroundColor().Resolve(desktop);
    const bool layoutReads = BlackWhereReadable::Reads(m_layoutColor.Resolve(desktop),
                                                       clBtnText.Resolve(desktop), background);
    // A colour equal to the stored one changes nothing; another one clears the background and
    // puts the strip out of date, both in the palette of the moment. The marquee's own palette
    // change that this sends comes back here and finds the colour already set.
    m_marquee->setTextColor(layoutReads ? m_layoutColor : clBtnText);
}
