#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

// Runs the application's loop, closes `window` from inside it, and tells whether the loop ended
// by that closing rather than by a fallback two seconds later.
inline bool LoopEndsWhenClosed(QWidget &window) {
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, qApp, &QCoreApplication::quit);
    fallback.start(2000);
    QTimer::singleShot(0, &window, &QWidget::close);
    QApplication::exec();
    return fallback.isActive();
}
