#include "FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

FirstPaint::FirstPaint(QWidget *window)
    : QObject(window) {
    window->windowHandle()->installEventFilter(this);
}

bool FirstPaint::eventFilter(QObject *watched, QEvent *event) {
    // A widget window paints and flushes while it handles the event that exposes it; a queued
    // event comes once that handling is over.
    if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }
    return false;
}

bool FirstPaint::event(QEvent *event) {
    if (event->type() == QEvent::User) {
        emit painted();
        return true;
    }
    return QObject::event(event);
}
