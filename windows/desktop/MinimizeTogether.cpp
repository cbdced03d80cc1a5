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
        // The main window, which the user restores, keeps the activation. The widget attribute
        // reaches the native window only when Qt creates it; the window's own property is what
        // the platform reads at each showing (on X11 a user time of 0, which window managers
        // take for "do not focus").
        m_secondary->setAttribute(Qt::WA_ShowWithoutActivating, true);
        m_secondary->windowHandle()->setProperty("_q_showWithoutActivating", true);
        m_secondary->show();
        m_secondary->windowHandle()->setProperty("_q_showWithoutActivating", false);
        m_secondary->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
    return false;
}
