/*
 * An event filter on the parent widget turns palette changes into Apply calls; derived
 * constructors make the first call, once their own members exist.
 */
#include "PaletteFollower.h"

#include <QEvent>
#include <QWidget>

PaletteFollower::PaletteFollower(QWidget *widget)
    : QObject(widget)
    , m_widget(widget) {
    widget->installEventFilter(this);
}

bool PaletteFollower::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_widget && event->type() == QEvent::PaletteChange) {
        Apply();
    }
    return QObject::eventFilter(watched, event);
}
