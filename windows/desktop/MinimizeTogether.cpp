#include "MinimizeTogether.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

MinimizeTogether::MinimizeTogether(QWidget *mainWindow, QWidget *secondary)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
    , m_secondary(secondary) {
    mainWindow->installEventFilter(this);
}

bool MinimizeTogether::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_mainWindow || event->type() != QEvent::WindowStateChange) {
        return false;
    }
    if (m_mainWindow->isMinimized()) {
        if (m_secondary->isVisible()) {
            m_hiddenWithMain = true;
            m_secondary->hide();
        }
    } else if (m_hiddenWithMain) {
        m_hiddenWithMain = false;
        // The main window, which the user restores, keeps the activation. Qt copies the attribute
        // to the native window only when it creates it; its platforms read it from this property
        // at each showing (on X11 a user time of 0, which window managers take for "do not
        // focus"; on Windows SW_SHOWNOACTIVATE rather than SW_SHOWNORMAL). A minimized window is
        // shown without activation anyway, and on Windows the property would restore it.
        QWindow *native = m_secondary->isMinimized() ? nullptr : m_secondary->windowHandle();
        m_secondary->setAttribute(Qt::WA_ShowWithoutActivating, true);
        if (native != nullptr) {
            native->setProperty("_q_showWithoutActivating", true);
        }
        m_secondary->show();
        m_secondary->setAttribute(Qt::WA_ShowWithoutActivating, false);
        if (native != nullptr) {
            native->setProperty("_q_showWithoutActivating", false);
        }
    }
    return false;
}
