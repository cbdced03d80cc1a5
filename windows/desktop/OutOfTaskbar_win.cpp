#include "OutOfTaskbar.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

OutOfTaskbar::OutOfTaskbar(QWidget *window)
    : QObject(window)
    , m_window(window) {
    window->installEventFilter(this);
}

OutOfTaskbar::~OutOfTaskbar() {
    delete m_owner;
}

bool OutOfTaskbar::eventFilter(QObject *watched, QEvent *event) {
    // Before Qt shows the native window, which it makes owned by its transient parent then.
    if (watched == m_window && event->type() == QEvent::Show && !event->spontaneous()) {
        // Made at the first showing, not at start-up. Never shown: Windows gives an owned window
        // no taskbar entry, and keeps it above its owner only, so the main window can still
        // cover it.
        if (m_owner == nullptr) {
            m_owner = new QWindow;
            m_owner->create();
        }
        m_window->windowHandle()->setTransientParent(m_owner);
    }
    return false;
}
