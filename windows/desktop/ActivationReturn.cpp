/*
 * Reactivates the window from the destructor, unless it is hidden or already destroyed, when the
 * QPointer reads null.
 */
#include "ActivationReturn.h"

ActivationReturn::ActivationReturn(QWidget *window)
    : m_window(window) {
}

ActivationReturn::~ActivationReturn() {
    if (m_window != nullptr && m_window->isVisible()) {
        m_window->activateWindow();
    }
}
