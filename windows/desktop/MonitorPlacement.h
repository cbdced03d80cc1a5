#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where a window whose outer rectangle is `frame`, on the monitor `from`, goes on the monitor
// `to`: at the same offset from the monitor's top-left corner, pulled back left or up where it
// would cross the monitor's right or bottom edge.
QPoint PlaceOnMonitor(const QRect &frame, const QRect &from, const QRect &to);

// Moves a window that is about to be shown onto the monitor of the program's active window when
// it lies on another one; leaves it where it is otherwise, or when no window is active.
void MoveOntoActiveMonitor(QWidget *window);
