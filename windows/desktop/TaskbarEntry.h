#pragma once

class QWidget;

// The program has one taskbar entry, the main window's. A secondary window asks the window manager
// to leave it out through _NET_WM_STATE_SKIP_TASKBAR, written on the native window while it is
// still unmapped: Qt merges its own states into that property when it maps the window, and the
// window manager drops the property whenever the window is hidden, so the request goes out again
// before each showing. Nothing happens outside X11.
void LeaveOutOfTaskbar(QWidget *window);
