#pragma once

#include <QString>
#include <QWidget>

// A window's control, or menu action, by the name its layout gives it; null where there is none.
template <typename T = QWidget>
T *Control(const QWidget *window, const QString &name) {
    return window->findChild<T *>(name);
}
