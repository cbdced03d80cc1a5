#include "FirstPaint.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

FirstPaint::FirstPaint(QWidget *window)
    : QObject(window) {
    window->windowHandle()->installEventFilter(this);
}

bool FirstPaint::eventFilter(QObject *watched, QEvent *event) {
    // A widget window paints and flushes while it handles the event that exposes it; a queued
    // signal comes once that handling is over.
    if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        // The queued call's slot object is Qt's to delete once it has run.
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
        QMetaObject::invokeMethod(this, &FirstPaint::painted, Qt::QueuedConnection);
    }
    return false;
}
