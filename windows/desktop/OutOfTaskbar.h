#pragma once

#include <QObject>

class QWidget;

// The program has one taskbar entry, the main window's. A secondary window asks the window manager
// to leave it out through _NET_WM_STATE_SKIP_TASKBAR, written on the native window while it is
// still unmapped: Qt merges its own states into that property when it maps the window, and the
// window manager drops the property whenever the window is hidden, so the request goes out again
// before each showing by the program. Nothing happens outside X11.
class OutOfTaskbar : public QObject {
    Q_OBJECT

public:
    // Owned by the window.
    explicit OutOfTaskbar(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};
