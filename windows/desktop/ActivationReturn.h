#pragma once

#include <QPointer>
#include <QWidget>

// Held for the length of a modal showing: when it ends, the window that had the activation before
// it gets it back, as the desktop does for an owned box once it closes; a window hidden meanwhile
// is left alone.
class ActivationReturn {
public:
    explicit ActivationReturn(QWidget *window);
    ~ActivationReturn();
    ActivationReturn(const ActivationReturn &) = delete;
    ActivationReturn &operator=(const ActivationReturn &) = delete;

private:
    QPointer<QWidget> m_window;
};
