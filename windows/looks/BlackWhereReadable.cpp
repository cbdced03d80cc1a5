#include "BlackWhereReadable.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// The guidelines' level AA for body text: black keeps reading well down to mid-grey backgrounds.
constexpr double kReadable = 4.5;

double Luminance(const QColor &color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

BlackWhereReadable::BlackWhereReadable(QWidget *label)
    : PaletteFollower(label)
    , m_label(label) {
    Apply();
}

double BlackWhereReadable::Contrast(const QColor &first, const QColor &second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool BlackWhereReadable::Reads(const QColor &asked, const QColor &own, const QColor &background) {
    return Contrast(asked, background) >= kReadable ||
           Contrast(asked, background) >= Contrast(own, background);
}

void BlackWhereReadable::Apply() {
    // The label's own palette holds the colour chosen last; the container's is the desktop's.
    const QPalette desktop =
        m_label->parentWidget() != nullptr ? m_label->parentWidget()->palette() : QPalette();
    const QColor background = desktop.color(QPalette::Window);
    const QColor own = desktop.color(QPalette::WindowText);
    const QColor black(Qt::black);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, Reads(black, own, background) ? black : own);
    // The change event this sends comes back here once; equal palettes send none.
    m_label->setPalette(palette);
}
