#include "WidestText.h"

#include <QFontMetrics>
#include <QSet>
#include <QWidget>
#include <algorithm>

namespace {

int Widest(const QFont &font, int flags, const QStringList &texts) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &text : texts) {
        widest =
            std::max(widest, metrics.boundingRect(QRect(0, 0, 4000, 4000), flags, text).width());
    }
    return widest;
}

} // namespace

WidestText::WidestText(const QFont &font, const QWidget *device, int flags,
                       const QStringList &texts)
    // A widget's font carries the widget's resolution, as this copy carries the device's.
    : m_font(font, device)
    , m_dpi(device->logicalDpiY())
    , m_flags(flags)
    , m_texts(texts)
    , m_widest(std::async(std::launch::async, Widest, m_font, flags, texts).share()) {
}

WidestText::~WidestText() {
    m_widest.wait();
}

std::optional<int> WidestText::For(const QWidget *widget, int flags,
                                   const QStringList &texts) const {
    const bool measured =
        QSet<QString>(texts.begin(), texts.end()) == QSet<QString>(m_texts.begin(), m_texts.end());
    if (!measured || flags != m_flags || widget->font() != m_font ||
        widget->logicalDpiY() != m_dpi) {
        return std::nullopt;
    }
    return m_widest.get();
}
