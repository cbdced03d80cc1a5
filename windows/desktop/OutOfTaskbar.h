#pragma once

#include <QObject>

class QWidget;
class QWindow;

// The program has one taskbar and switcher entry, the main window's; a secondary window asks to be
// left out, yet belongs to no other window of the program, so that the main window can cover it.
//
// On X11 it sets _NET_WM_STATE_SKIP_TASKBAR (and KWin's skip-switcher state) on the native window
// while it is still unmapped: Qt merges its own states into that property when it maps the window,
// and the window manager drops the property whenever the window is hidden, so the request goes out
// again before each showing by the program. On Windows, where an unowned window has an entry of its
// own, the window is owned by a hidden window that nothing else uses. Nothing happens on other
// platforms.
class OutOfTaskbar : public QObject {
    Q_OBJECT

public:
    // Owned by the window.
    explicit OutOfTaskbar(QWidget *window);
    ~OutOfTaskbar() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    // The hidden owner, where there is one.
    QWindow *m_owner = nullptr;
};
