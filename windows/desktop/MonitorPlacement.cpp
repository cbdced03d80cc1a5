/*
 * Carries a window's offset over from one monitor to another and clamps it to the target's edges.
 */
#include "MonitorPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QPoint PlaceOnMonitor(const QRect &frame, const QRect &from, const QRect &to) {
    QPoint place = to.topLeft() + (frame.topLeft() - from.topLeft());
    // Pulled back, but never past the monitor's own left or top edge.
    place.setX(std::max(to.left(), std::min(place.x(), to.right() + 1 - frame.width())));
    // QRect::bottom() is top + height - 1, hence the + 1: on a monitor from y 0 to 1079, a frame
    // 400 high wanted at 900 goes to 1080 - 400 = 680.
    place.setY(std::max(to.top(), std::min(place.y(), to.bottom() + 1 - frame.height())));
    return place;
}

void MoveOntoActiveMonitor(QWidget *window) {
    const QWidget *active = QApplication::activeWindow();
    if (active == nullptr || active == window) {
        return;
    }
    const QRect frame = window->frameGeometry();
    const QScreen *from = QGuiApplication::screenAt(frame.center());
    // A window whose centre lies off every screen may still have its corner on one.
    if (from == nullptr) {
        from = QGuiApplication::screenAt(frame.topLeft());
    }
    const QScreen *to = QGuiApplication::screenAt(active->frameGeometry().center());
    if (from == nullptr || to == nullptr || from == to) {
        return;
    }
    window->move(PlaceOnMonitor(frame, from->geometry(), to->geometry()));
}
